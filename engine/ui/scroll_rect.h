#pragma once
// A scroll view: dragging inside the object's rect (the view) moves the object named by
// `content` (a path below it) along the enabled axes, kept so that the content covers the view;
// content smaller than the view sits at its top (vertical) or left (horizontal). The mouse
// wheel scrolls too. Put a RectMask on the view to clip what lies outside it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace eng {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  std::string content = "Content";
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 60;  // canvas pixels per wheel notch

  GameObject* Content() const;
  // 0 at the bottom, 1 at the top; 1 when there is nothing to scroll.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);
  // 0 at the left, 1 at the right; 0 when there is nothing to scroll.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float n);
  // Moves the content back so that it covers the view (after code changed its size).
  void Clamp();
  bool isDragging() const { return dragging_; }

  void Start() override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;
  void OnDisable() override { dragging_ = false; }

  static void Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  }

 private:
  Rect ContentBounds(const GameObject& c) const;  // in this object's local space
  // Moves the content by `delta`, given in this object's local space.
  void MoveContent(GameObject& c, Vec2 delta);

  bool dragging_ = false;
  Vec2 pointerStart_;  // this object's local space
  Vec2 contentStart_;  // the content's position when the drag began
};

}  // namespace eng
