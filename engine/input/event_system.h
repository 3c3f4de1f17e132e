#pragma once
// The pointer event system. Each frame, after input, every pointer sample is hit-tested (UI
// top-most first, then world colliders) and turned into events on the opt-in interfaces of
// pointer_handlers.h:
//   enter/exit   as the object under a pointer changes, on it and its parents (the mouse while
//                over the window, a finger while down; a lifted finger exits everything)
//   down         on the first object from the hit upward with a down handler
//   up           on release, to the first up handler from the pressed hit upward
//   click        on release, when the click handler found from the hit under the pointer is the
//                one found at the press, and the pointer never moved past the drag threshold
//   begin-drag, drag, end-drag
//                once the pointer moves past the drag threshold, to the first object from the
//                pressed hit upward with a drag handler; drop goes to the object under the
//                pointer when a drag is released
//   scroll       the mouse wheel, on the object under the mouse
// Release order: up, click, drop, end-drag, then exit for a finger.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/viewport.h"

namespace eng {

class Input;
class World;
struct PointerSample;

class EventSystem {
 public:
  static constexpr int kDefaultDragThreshold = 10;
  static constexpr double kDoubleClickSeconds = 0.3;

  void Process(World& world, Input& input, const Viewport& viewport, const CameraView& camera);

  // The object a press at `screen` would hit (UI first), or nullptr.
  GameObject* ObjectUnder(const World& world, Vec2 screen, const Viewport& viewport, const CameraView& camera) const;
  // Every object under the point, top-most first.
  std::vector<GameObject*> ObjectsUnder(const World& world, Vec2 screen, const Viewport& viewport,
                                        const CameraView& camera) const;
  bool IsPointerOverUI(const World& world, Vec2 screen, const Viewport& viewport, const CameraView& camera) const;
  // As of the last Process: the pointer (mouse by default) is over a UI object. A finger counts
  // on the frame it lifts too.
  bool IsPointerOverUI(int64_t pointerId = kMousePointerId) const;
  // The pointer is down and moved past the drag threshold.
  bool IsDragging(int64_t pointerId) const;
  bool AnyPointerDragging() const;

  // Pixels on a 1080-pixel-high screen; scaled with the screen like the canvas.
  int dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  // Forgets every pointer without sending anything (e.g. after the world was cleared). From a
  // handler, takes effect when the frame's events are done.
  void Reset();

 private:
  struct Pointer {
    int64_t id = kMousePointerId;
    bool touch = false;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    bool placed = false;     // position is known
    bool pressed = false;
    bool dragging = false;
    bool ended = false;      // a lifted finger, kept until the next frame for queries
    bool updated = false;    // had a sample this frame
    ObjectHandle current;    // top-most hit now
    bool overUI = false;
    ObjectHandle pressHit;   // top-most hit at the press
    ObjectHandle press;      // took the down (or would take the click)
    ObjectHandle clickTarget;
    ObjectHandle drag;
    std::vector<ObjectHandle> hovered;  // the hit and its parents, child first
    ObjectHandle lastClick;
    double lastClickTime = -1e9;
    int clickCount = 0;
  };
  struct Frame;

  Pointer& Get(int64_t id, bool touch, PointerButton button);
  void Sample(Frame& f, const PointerSample& s);
  void MoveTo(Frame& f, Pointer& p, Vec2 screen, bool hovers);
  void UpdateHover(Frame& f, Pointer& p, GameObject* hit);
  void Press(Frame& f, Pointer& p);
  void Drag(Frame& f, Pointer& p);
  void Release(Frame& f, Pointer& p, bool cancelled);
  void Scroll(Frame& f, Vec2 wheel);
  PointerEventData Data(const Frame& f, const Pointer& p) const;

  std::map<int64_t, Pointer> pointers_;
  int dragThreshold_ = kDefaultDragThreshold;
  bool processing_ = false;
  bool resetPending_ = false;
};

}  // namespace eng
