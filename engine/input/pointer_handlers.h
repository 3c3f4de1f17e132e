#pragma once
// Opt-in pointer interfaces. A component that inherits one receives that event; an event goes
// to the first object from the hit object upward that has an active, enabled component with
// the interface, and to every such component on that object.
//
//   class Door : public eng::Component, public eng::IPointerClickHandler {
//     void OnPointerClick(const eng::PointerEventData& e) override;
//   };
#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace eng {

class GameObject;

struct PointerEventData {
  int64_t pointerId = kMousePointerId;  // -1..-3 mouse buttons, else the finger id
  bool touch = false;
  PointerButton button = PointerButton::Left;  // touches count as the left button
  Vec2 position;        // screen pixels, y down
  Vec2 delta;           // screen pixels since the pointer's previous event
  Vec2 pressPosition;   // screen pixels where it went down
  Vec2 canvasPosition;  // reference canvas pixels, y up
  Vec2 canvasDelta;
  Vec2 worldPosition;   // world units under the camera
  Vec2 pressCanvasPosition;
  Vec2 pressWorldPosition;
  Vec2 scrollDelta;     // wheel notches (scroll events only)
  bool dragging = false;  // moved past the drag threshold since it went down
  int clickCount = 0;     // 1 for a single click, 2 for a double click...
  GameObject* pointerPress = nullptr;    // the object that took the press
  GameObject* pointerCurrent = nullptr;  // the object under the pointer now (top-most hit)
  GameObject* pointerDrag = nullptr;     // the object that takes the drag
  bool overUI = false;                   // pointerCurrent is a UI object

  // The pointer in `object`'s local space (canvas pixels for UI, world units for the world).
  Vec2 LocalPosition(const GameObject& object) const;
  // Where the pointer went down, in `object`'s local space.
  Vec2 LocalPressPosition(const GameObject& object) const;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Released over the object (or a child) that took the press, and not dragged.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// A drag goes to the first object from the press upward with an IDragHandler; that object also
// gets the begin and end of the drag when it has these.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// A drag was released over this object.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEventData& e) = 0;
};

// The mouse wheel turned over this object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace eng
