/*
 * Scrolls a content object inside a view by drag, wheel or a normalized position. Shifts are
 * worked out in the view's local space and handed to MoveContent, which converts them to the space
 * the content's position is stored in. Drag and wheel then call Clamp, which closes gaps at the
 * edges of the enabled axes. A drag works from the two starting points saved when it began.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace eng {

CASEWORK_COMPONENT(ScrollRect);

namespace {

Rect OwnRect(const GameObject& o) {
  const Transform& t = o.transform;
  return {-t.pivot.x * t.size.x, -t.pivot.y * t.size.y, t.size.x, t.size.y};
}

// A zero determinant, as from a scale of 0 on one axis, leaves no inverse to map through.
bool Invertible(const Affine& m) { return m.a * m.d - m.b * m.c != 0; }

// A vector (not a point) through the linear part of `m`.
Vec2 MapVector(const Affine& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

Affine ParentToWorld(const GameObject& o) { return o.parent() ? o.parent()->LocalToWorld() : Affine{}; }

}  // namespace

GameObject* ScrollRect::Content() const { return content.empty() ? nullptr : gameObject().Find(content); }

// Takes the content's four corners into view space and boxes them, so scaled or rotated content
// still gives an upright rect.
Rect ScrollRect::ContentBounds(const GameObject& c) const {
  const Affine m = gameObject().LocalToWorld().Inverse() * c.LocalToWorld();
  const Rect r = OwnRect(c);
  const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The content's position is relative to its parent, so the shift goes from view space to world
// space and from there into the parent's space.
void ScrollRect::MoveContent(GameObject& c, Vec2 delta) {
  const Affine parent = ParentToWorld(c);
  if (!Invertible(parent)) return;
  const Vec2 worldDelta = MapVector(gameObject().LocalToWorld(), delta);
  c.transform.position += MapVector(parent.Inverse(), worldDelta);
}

void ScrollRect::Clamp() {
  GameObject* c = Content();
  if (!c || !Invertible(gameObject().LocalToWorld()) || !Invertible(c->LocalToWorld())) return;
  const Rect view = OwnRect(gameObject());
  const Rect b = ContentBounds(*c);
  Vec2 fix;
  if (vertical) {
    const float viewTop = view.y + view.h, top = b.y + b.h;
    // The top is tested first, so short content rests there. With a view from 0 to 100 and content
    // from -250 to 50, the top is 50 too low and fix.y is 50.
    if (b.h <= view.h || top < viewTop) fix.y = viewTop - top;
    else if (b.y > view.y) fix.y = view.y - b.y;
  }
  if (horizontal) {
    const float viewRight = view.x + view.w, right = b.x + b.w;
    if (b.w <= view.w || b.x > view.x) fix.x = view.x - b.x;
    else if (right < viewRight) fix.x = viewRight - right;
  }
  if (fix != Vec2{}) MoveContent(*c, fix);
}

float ScrollRect::verticalNormalizedPosition() const {
  const GameObject* c = Content();
  if (!c) return 1;
  const Rect view = OwnRect(gameObject());
  const Rect b = ContentBounds(*c);
  const float range = b.h - view.h;
  if (range <= 0) return 1;
  // With a view 100 high and content 300 high the range is 200; a content bottom 50 below the
  // view's gives 0.25.
  return std::clamp((view.y - b.y) / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  GameObject* c = Content();
  if (!c || !std::isfinite(n)) return;
  const Rect view = OwnRect(gameObject());
  const Rect b = ContentBounds(*c);
  const float range = b.h - view.h;
  if (range <= 0) return Clamp();
  // The getter's inverse: 0.25 of a range of 200 puts the content's bottom 50 below the view's.
  const float bottom = view.y - std::clamp(n, 0.f, 1.f) * range;
  MoveContent(*c, {0, bottom - b.y});
}

float ScrollRect::horizontalNormalizedPosition() const {
  const GameObject* c = Content();
  if (!c) return 0;
  const Rect view = OwnRect(gameObject());
  const Rect b = ContentBounds(*c);
  const float range = b.w - view.w;
  if (range <= 0) return 0;
  return std::clamp((view.x - b.x) / range, 0.f, 1.f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
  GameObject* c = Content();
  if (!c || !std::isfinite(n)) return;
  const Rect view = OwnRect(gameObject());
  const Rect b = ContentBounds(*c);
  const float range = b.w - view.w;
  if (range <= 0) return Clamp();
  const float left = view.x - std::clamp(n, 0.f, 1.f) * range;
  MoveContent(*c, {left - b.x, 0});
}

void ScrollRect::Start() { Clamp(); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  GameObject* c = Content();
  if (e.button != PointerButton::Left || !c) return;
  dragging_ = true;
  // From the press, so the content stays under the finger once the drag threshold is passed.
  pointerStart_ = e.LocalPressPosition(gameObject());
  contentStart_ = c->transform.position;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  GameObject* c = Content();
  if (!dragging_ || e.button != PointerButton::Left || !c) return;
  Vec2 d = e.LocalPosition(gameObject()) - pointerStart_;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  // The whole pointer travel is applied to the saved start each time, so clamping loses nothing:
  // after a drag 30 past an edge, the pointer must come back 30 before the content moves.
  c->transform.position = contentStart_;
  MoveContent(*c, d);
  Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
  GameObject* c = Content();
  if (!c || !isActiveAndEnabled()) return;
  // Wheel away from the user shows what lies above (or, for a row, to the left).
  Vec2 d;
  if (vertical) d.y = -e.scrollDelta.y * scrollSensitivity;
  // The vertical wheel drives a row only while the vertical axis is off; otherwise one notch would
  // move the content diagonally.
  if (horizontal) d.x = (-e.scrollDelta.x + (vertical ? 0 : e.scrollDelta.y)) * scrollSensitivity;
  if (d == Vec2{}) return;
  MoveContent(*c, d);
  Clamp();
}

}  // namespace eng
