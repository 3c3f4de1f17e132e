/*
 * Tests whether a world point lies inside a box, circle or polygon collider. OverlapPoint carries
 * the point into the object's local space and hands it to the shape's ContainsLocal, so the shape
 * tests never deal with position, rotation or scale. LocalOutline gives the same shape as points
 * in that space.
 */
#include "engine/input/colliders.h"

#include <cmath>
#include <numbers>

#include "engine/core/object.h"

namespace eng {

CASEWORK_COMPONENT(BoxCollider2D);
CASEWORK_COMPONENT(CircleCollider2D);
CASEWORK_COMPONENT(PolygonCollider2D);

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  const Affine m = gameObject().LocalToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;
  return ContainsLocal(m.Inverse().Apply(worldPoint));
}

Rect BoxCollider2D::LocalRect() const {
  Vec2 s = size;
  Vec2 origin = offset - s * 0.5f;
  // One non-positive side drops the whole size: {2, 0} takes both sides from the transform. With
  // transform size {4, 2} and pivot {0.5, 0.5} the origin is offset minus {2, 1}.
  if (s.x <= 0 || s.y <= 0) {
    const Transform& t = gameObject().transform;
    s = t.size;
    origin = offset - Vec2{t.pivot.x * s.x, t.pivot.y * s.y};
  }
  return {origin.x, origin.y, s.x, s.y};
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const { return LocalRect().Contains(p); }

std::vector<Vec2> BoxCollider2D::LocalOutline() const {
  const Rect r = LocalRect();
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
  const Vec2 d = p - offset;
  return d.x * d.x + d.y * d.y <= radius * radius;
}

std::vector<Vec2> CircleCollider2D::LocalOutline() const {
  constexpr int kSegments = 32;
  std::vector<Vec2> out;
  out.reserve(kSegments);
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    out.push_back(offset + Vec2{std::cos(a), std::sin(a)} * radius);
  }
  return out;
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
  const size_t n = points.size();
  if (n < 3) return false;
  const Vec2 q = p - offset;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[i], b = points[j];
    // An edge counts only when its ends lie on different sides of q.y, which skips horizontal
    // edges and so keeps the divisor below from being zero.
    if ((a.y > q.y) != (b.y > q.y)) {
      const float x = a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (q.x < x) inside = !inside;
    }
  }
  return inside;
}

std::vector<Vec2> PolygonCollider2D::LocalOutline() const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  for (const Vec2& p : points) out.push_back(p + offset);
  return out;
}

}  // namespace eng
