#pragma once
// 2D colliders: the tappable shapes of world objects. Shapes are in the object's local space
// (world units before its and its parents' position, scale and rotation), moved by `offset`.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace eng {

class Collider2D : public Component {
 public:
  Vec2 offset;

  // Is the world point inside? False for an object scaled to nothing.
  bool OverlapPoint(Vec2 worldPoint) const;
  virtual bool ContainsLocal(Vec2 localPoint) const = 0;
  // The outline in local space (debug drawing); circles as a polygon.
  virtual std::vector<Vec2> LocalOutline() const = 0;
};

// A box of `size` around `offset`; a zero size takes the object's rect (transform size and pivot),
// so a collider on a sprite matches the sprite without repeating its size.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{0, 0};

  Rect LocalRect() const;
  bool ContainsLocal(Vec2 localPoint) const override;
  std::vector<Vec2> LocalOutline() const override;

  static void Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Field<Vec2>("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
  }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  bool ContainsLocal(Vec2 localPoint) const override;
  std::vector<Vec2> LocalOutline() const override;

  static void Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Field<Vec2>("offset", &CircleCollider2D::offset).Field("radius", &CircleCollider2D::radius);
  }
};

// A closed polygon, even-odd filled; fewer than three points contain nothing.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

  bool ContainsLocal(Vec2 localPoint) const override;
  std::vector<Vec2> LocalOutline() const override;

  static void Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Field<Vec2>("offset", &PolygonCollider2D::offset).Field("points", &PolygonCollider2D::points);
  }
};

}  // namespace eng
