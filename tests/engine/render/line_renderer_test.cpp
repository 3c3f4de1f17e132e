// The line renderer: world-space and local points under the camera, its width in world units,
// a taper from start to end width, and nothing drawn for fewer than two points.
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "offscreen.h"

using nlohmann::json;
using rendertest::Near;
using rendertest::Offscreen;
using rendertest::Rgba;

namespace {

bool IsBlack(Rgba p) { return p.r < 20 && p.g < 20 && p.b < 20; }

class LineRender : public ::testing::Test {
 protected:
  Offscreen screen{960, 540};
  eng::World world;

  // A camera at x = 1 and one line object at `position`, scaled by 2.
  eng::LineRenderer& Load(json line, json position = {5, 5}) {
    json cam = {{"name", "Main Camera"}, {"position", {1, 0}}, {"components", {{{"type", "Camera"}}}}};
    line["type"] = "LineRenderer";
    line["color"] = "#ff0000";
    json obj = {{"name", "Line"}, {"position", position}, {"scale", {2, 2}}, {"components", json::array({line})}};
    world.LoadSceneFromData("T", {{"objects", {cam, obj}}});
    return *world.Find("Line")->GetComponent<eng::LineRenderer>();
  }
  void Draw() {
    screen.Clear();
    screen.renderer().DrawWorld(world, eng::CurrentCamera(world));
  }
  // Canvas pixel at a world point under the camera at x = 1.
  Rgba At(float wx, float wy) { return screen.CanvasPixel({(wx - 1) * 100, wy * 100}); }
};

TEST_F(LineRender, WorldPointsIgnoreTheObjectsTransform) {
  Load({{"points", {{0, 0}, {3, 0}, {3, 2}}}, {"startWidth", 0.2}, {"endWidth", 0.2}});
  Draw();
  EXPECT_TRUE(Near(At(0.5f, 0), 255, 0, 0));
  EXPECT_TRUE(Near(At(2, 0), 255, 0, 0));
  EXPECT_TRUE(Near(At(3, 1), 255, 0, 0));  // the second segment, up from the corner
  EXPECT_TRUE(IsBlack(At(2, 0.3f))) << "0.2 wide: nothing 0.3 off the line";
  EXPECT_TRUE(IsBlack(At(6, 5)));
}

TEST_F(LineRender, LocalPointsFollowTheObject) {
  Load({{"points", {{0, 0}, {1, 0}}}, {"startWidth", 0.1}, {"endWidth", 0.1}, {"useWorldSpace", false}}, {1, 2});
  Draw();
  // Scaled by 2 from (1, 2): the line runs to world (3, 2).
  EXPECT_TRUE(Near(At(2.5f, 2), 255, 0, 0));
  EXPECT_TRUE(IsBlack(At(0.5f, 0)));
}

TEST_F(LineRender, TapersFromStartToEndWidth) {
  Load({{"points", {{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}}}, {"startWidth", 0.04}, {"endWidth", 0.8}});
  Draw();
  EXPECT_TRUE(Near(At(2.5f, 0.25f), 255, 0, 0)) << "thick near the end";
  EXPECT_TRUE(IsBlack(At(-2.5f, 0.25f))) << "thin near the start";
  EXPECT_TRUE(Near(At(-2.5f, 0), 255, 0, 0));
}

TEST_F(LineRender, FewerThanTwoPointsDrawNothingAndPointsCanGrow) {
  eng::LineRenderer& line = Load({{"startWidth", 0.2}, {"endWidth", 0.2}});
  line.AddPosition({0, 0});
  Draw();
  EXPECT_TRUE(IsBlack(At(0, 0)));
  line.AddPosition({2, 0});
  EXPECT_EQ(line.positionCount(), 2);
  Draw();
  EXPECT_TRUE(Near(At(1, 0), 255, 0, 0));
  line.Clear();
  Draw();
  EXPECT_TRUE(IsBlack(At(1, 0)));
}

}  // namespace
