// World colliders: box, circle and polygon shapes under moved, rotated and scaled parents.
#include "engine/input/colliders.h"

#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace {

using eng::Vec2;

enum class Shape { Box, BoxFromRect, Circle, Triangle };

struct Case {
  const char* name;
  Shape shape;
  Vec2 parentPos;
  // In degrees, counter-clockwise: 90 takes the child from (1, 0) to (0, 1).
  float parentRotation;
  Vec2 parentScale;
  Vec2 point;  // world
  bool inside;
};

// The collider sits on a child at local (1, 0) of the parent, offset by (0, 0.5).
// Box: 2 x 1 around the offset. BoxFromRect: the object's rect, 2 x 1 with pivot at the bottom
// left. Circle: radius 0.5. Triangle: (0,0), (1,0), (0,1) from the offset.
const Case kCases[] = {
    {"box centre", Shape::Box, {0, 0}, 0, {1, 1}, {1, 0.5f}, true},
    {"box right edge inside", Shape::Box, {0, 0}, 0, {1, 1}, {1.95f, 0.5f}, true},
    {"box beyond its right", Shape::Box, {0, 0}, 0, {1, 1}, {2.1f, 0.5f}, false},
    {"box above", Shape::Box, {0, 0}, 0, {1, 1}, {1, 1.1f}, false},
    {"box, parent moved", Shape::Box, {10, -3}, 0, {1, 1}, {11, -2.5f}, true},
    // Rotated 90 degrees: the child sits at (0, 1), the box is 1 wide and 2 high around (-0.5, 1).
    {"box, parent rotated: long axis vertical", Shape::Box, {0, 0}, 90, {1, 1}, {-0.5f, 1.9f}, true},
    {"box, parent rotated: no longer wide", Shape::Box, {0, 0}, 90, {1, 1}, {0.5f, 1}, false},
    // Scaled by 3: the child sits at (3, 0), the box is 6 x 3 around (3, 1.5).
    {"box, parent scaled", Shape::Box, {0, 0}, 0, {3, 3}, {5.9f, 2.9f}, true},
    {"box, parent scaled, outside", Shape::Box, {0, 0}, 0, {3, 3}, {6.1f, 1.5f}, false},
    {"box, parent scaled to nothing", Shape::Box, {0, 0}, 0, {0, 1}, {0, 0.5f}, false},
    {"box from rect, inside", Shape::BoxFromRect, {0, 0}, 0, {1, 1}, {2.9f, 0.9f}, true},
    {"box from rect, left of pivot", Shape::BoxFromRect, {0, 0}, 0, {1, 1}, {0.9f, 0.5f}, false},
    {"circle centre", Shape::Circle, {0, 0}, 0, {1, 1}, {1, 0.5f}, true},
    {"circle rim", Shape::Circle, {0, 0}, 0, {1, 1}, {1.45f, 0.5f}, true},
    {"circle box corner", Shape::Circle, {0, 0}, 0, {1, 1}, {1.45f, 0.95f}, false},
    {"circle, squashed parent: wide", Shape::Circle, {0, 0}, 0, {2, 1}, {2.9f, 0.5f}, true},
    {"circle, squashed parent: not tall", Shape::Circle, {0, 0}, 0, {2, 1}, {2, 1.1f}, false},
    {"triangle inside", Shape::Triangle, {0, 0}, 0, {1, 1}, {1.2f, 0.7f}, true},
    {"triangle past the diagonal", Shape::Triangle, {0, 0}, 0, {1, 1}, {1.6f, 1.1f}, false},
    {"triangle, parent rotated 180", Shape::Triangle, {0, 0}, 180, {1, 1}, {-1.2f, -0.7f}, true},
    {"triangle, parent rotated 180, old place", Shape::Triangle, {0, 0}, 180, {1, 1}, {1.2f, 0.7f}, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Failures then show the case name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ColliderCase : public ::testing::TestWithParam<Case> {};

// A point is inside when undoing the parent's move, rotation and scale, then the child's position
// and the offset, lands it in the plain shape. For the moved box, (11, -2.5) less (10, -3) is (1,
// 0.5), less (1, 0) and (0, 0.5) is the box centre.
TEST_P(ColliderCase, OverlapPoint) {
  const Case& c = GetParam();
  eng::World world;
  eng::GameObject& parent = world.CreateObject("Parent");
  parent.transform.position = c.parentPos;
  parent.transform.rotation = c.parentRotation;
  // One case scales x to 0, which cannot be undone. The collider must then answer false, even for
  // (0, 0.5), where its centre falls.
  parent.transform.scale = c.parentScale;
  eng::GameObject& child = world.CreateObject("Child", &parent);
  child.transform.position = {1, 0};
  eng::Collider2D* collider = nullptr;
  switch (c.shape) {
    case Shape::Box: {
      auto& b = child.AddComponent<eng::BoxCollider2D>();
      // Under an unscaled parent this covers x from 0 to 2 and y from 0 to 1, hence 1.95 inside,
      // 2.1 outside and a height of 1.1 outside.
      b.size = {2, 1};
      collider = &b;
      break;
    }
    case Shape::BoxFromRect: {
      // The collider's own size is left unset so that it falls back to the object's rect. With the
      // pivot at the bottom left, the rect runs from (1, 0) to (3, 1): 2.9 is inside and 0.9 is
      // not.
      child.transform.size = {2, 1};
      child.transform.pivot = {0, 0};
      collider = &child.AddComponent<eng::BoxCollider2D>();
      break;
    }
    // The default radius of 0.5 is used. The point (1.45, 0.95) lies within the circle's bounding
    // box but about 0.64 from its centre, so it is out. With the parent scaled by (2, 1) the
    // circle becomes an ellipse around (2, 0.5), 1 to each side and 0.5 up and down.
    case Shape::Circle: collider = &child.AddComponent<eng::CircleCollider2D>(); break;
    case Shape::Triangle: {
      auto& p = child.AddComponent<eng::PolygonCollider2D>();
      // The diagonal is where x + y = 1. The point (1.2, 0.7) becomes (0.2, 0.2) in the triangle's
      // space and is inside; (1.6, 1.1) becomes (0.6, 0.6) and is past it. A half turn of the
      // parent moves the first one to (-1.2, -0.7).
      p.points = {{0, 0}, {1, 0}, {0, 1}};
      collider = &p;
      break;
    }
  }
  // The rect is already placed by its pivot, so the numbers of those cases assume no offset.
  collider->offset = c.shape == Shape::BoxFromRect ? Vec2{0, 0} : Vec2{0, 0.5f};
  EXPECT_EQ(collider->OverlapPoint(c.point), c.inside) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderCase, ::testing::ValuesIn(kCases));

TEST(Colliders, PolygonWithTooFewPointsContainsNothing) {
  eng::World world;
  auto& p = world.CreateObject("Line").AddComponent<eng::PolygonCollider2D>();
  p.points = {{0, 0}, {1, 1}};
  // The point lies right on the line between the two corners, and still counts as outside because
  // two points enclose no area.
  EXPECT_FALSE(p.OverlapPoint({0.5f, 0.5f}));
}

TEST(Colliders, ConcavePolygonLeavesItsNotchOut) {
  eng::World world;
  auto& p = world.CreateObject("U").AddComponent<eng::PolygonCollider2D>();
  // A U three units wide, with a notch from x 1 to 2 above y 1. The point (1.5, 2) is in the
  // notch, where a test against the convex hull or the bounding box would wrongly accept it; the
  // other two are in the left arm and the base.
  p.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  EXPECT_TRUE(p.OverlapPoint({0.5f, 2}));
  EXPECT_FALSE(p.OverlapPoint({1.5f, 2}));
  EXPECT_TRUE(p.OverlapPoint({1.5f, 0.5f}));
}

TEST(Colliders, ShapesComeFromSceneData) {
  eng::World world;
  // In these nested braces the JSON library makes an object of a list whose elements are all pairs
  // starting with a string, and an array of the others. So "offset" becomes a key and {1, 2} its
  // array.
  const nlohmann::json data = {
      {"name", "Door"},
      {"components",
       {{{"type", "BoxCollider2D"}, {"offset", {1, 2}}, {"size", {3, 4}}},
        {{"type", "CircleCollider2D"}, {"radius", 2}},
        {{"type", "PolygonCollider2D"}, {"points", {{0, 0}, {1, 0}, {0, 1}}}}}}};
  eng::GameObject* o = world.Instantiate(data, nullptr, "test");
  // An assertion that ends the test here keeps the lines below from using a null pointer.
  ASSERT_NE(o, nullptr);
  const auto* box = o->GetComponent<eng::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->offset, (Vec2{1, 2}));
  EXPECT_EQ(box->size, (Vec2{3, 4}));
  EXPECT_FLOAT_EQ(o->GetComponent<eng::CircleCollider2D>()->radius, 2);
  EXPECT_EQ(o->GetComponent<eng::PolygonCollider2D>()->points.size(), 3u);
}

}  // namespace
