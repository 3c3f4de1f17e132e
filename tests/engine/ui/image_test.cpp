// The Image component: solid rects, sprites stretched or fitted, partial fills, missing
// sprites, and its fields from scene data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/ui/image.h"
#include "tests/engine/render/offscreen.h"

using eng::Image;
using nlohmann::json;
using rendertest::Near;
using rendertest::Rgba;

namespace {

// The margin of 20 allows for small rounding differences in the pixels read back from the black
// background.
bool IsBlack(Rgba p) { return p.r < 20 && p.g < 20 && p.b < 20; }

class ImageTest : public ::testing::Test {
 protected:
  rendertest::Offscreen screen{960, 540};
  eng::World world;

  // Builds a canvas with one child, "Pic", and loads it as a scene. `fields` is taken by value so
  // that the type can be added to it. Each call loads the scene afresh, so use the returned
  // reference only until the next Make.
  Image& Make(json fields, json size = {200, 100}) {
    fields["type"] = "Image";
    json ui = {{"name", "UI"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}},
               {"children", {{{"name", "Pic"}, {"size", size}, {"components", json::array({fields})}}}}};
    world.LoadSceneFromData("T", {{"objects", json::array({ui})}});
    return *world.Find("Pic")->GetComponent<Image>();
  }
  void Draw() { screen.renderer().DrawWorld(world, {}); }
  Rgba At(float x, float y) { return screen.CanvasPixel({x, y}); }
};

TEST_F(ImageTest, WithoutASpriteItIsASolidRectOfItsColour) {
  Make({{"color", "#ff8000"}});
  Draw();
  // Hex 80 is 128. The default 200 x 100 picture is centred on the origin and spans x -100 to 100
  // and y -50 to 50, so the first two points lie inside it and the last two just outside.
  EXPECT_TRUE(Near(At(0, 0), 255, 128, 0, 8));
  EXPECT_TRUE(Near(At(95, 45), 255, 128, 0, 8));
  EXPECT_TRUE(IsBlack(At(110, 0)));
  EXPECT_TRUE(IsBlack(At(0, 60)));
}

// Left corners red, right corners blue: a horizontal blend.
class LeftRedRightBlue : public eng::Component, public eng::IQuadColorModifier {
 public:
  void ModifyQuadColors(const eng::Vec2 corners[4], eng::Color colors[4]) override {
    // The sign of x tells left from right only because the picture is centred on 0.
    for (int i = 0; i < 4; ++i) colors[i] = corners[i].x < 0 ? eng::Color{1, 0, 0, 1} : eng::Color{0, 0, 1, 1};
  }
};

TEST_F(ImageTest, ACornerColourModifierBesideItBlendsItsQuad) {
  Make({{"color", "#ffffff"}});
  auto& modifier = world.Find("Pic")->AddComponent<LeftRedRightBlue>();
  Draw();
  // At x -95 the blend is 5 / 200 = 2.5% blue, about 6 of 255, which the tolerance of 20 covers.
  // In the middle both colours are at half, near 128.
  EXPECT_TRUE(Near(At(-95, 0), 255, 0, 0, 20));
  EXPECT_TRUE(Near(At(95, 0), 0, 0, 255, 20));
  EXPECT_TRUE(Near(At(0, 0), 128, 0, 128, 30)) << "blended between";
  modifier.SetEnabled(false);
  Draw();
  EXPECT_TRUE(Near(At(-95, 0), 255, 255, 255, 8)) << "a disabled modifier leaves the colour";
}

TEST_F(ImageTest, StretchesOrFitsItsSprite) {
  // The sprite is twice as wide as it is high, so a square rect tells stretching from fitting.
  Image& img = Make({{"sprite", "Sprites/Sample/TwoTone"}}, {200, 200});
  Draw();
  EXPECT_TRUE(Near(At(-50, 80), 255, 0, 0));  // stretched over the whole square
  EXPECT_TRUE(Near(At(50, -80), 0, 0, 255));
  img.preserveAspect = true;
  Draw();
  // Fitted, the picture covers only y -50 to 50. The point at 80 falls in the empty band above it,
  // while 40 is still inside.
  EXPECT_TRUE(IsBlack(At(-50, 80)));  // 200x100 centred in the square
  EXPECT_TRUE(Near(At(-50, 40), 255, 0, 0));
  EXPECT_TRUE(Near(At(50, -40), 0, 0, 255));
}

TEST_F(ImageTest, DrawnRectFitsInsideAndCentres) {
  Image& img = Make({{"preserveAspect", true}}, {200, 100});
  struct Case {
    eng::Vec2 sprite;
    eng::Rect expected;
  };
  // The scale is the smaller of 200 / width and 100 / height. For 400 x 100 that is min(0.5, 1) =
  // 0.5, giving 200 x 50 with y from -25. A size of zero has no aspect to keep and would divide by
  // zero, so it gets the whole rect.
  const Case cases[] = {
      {{100, 100}, {-50, -50, 100, 100}},   // square in a wide rect
      {{400, 100}, {-100, -25, 200, 50}},   // wider than the rect
      {{200, 100}, {-100, -50, 200, 100}},  // same aspect
      {{0, 0}, {-100, -50, 200, 100}},      // unknown size: the whole rect
  };
  for (const Case& c : cases) {
    const eng::Rect r = img.DrawnRect(c.sprite);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.w, c.expected.w);
    EXPECT_FLOAT_EQ(r.h, c.expected.h);
  }
}

TEST_F(ImageTest, FillShowsPartOfTheImageFromItsOrigin) {
  struct Case {
    const char* method;
    float amount;
    bool fromEnd;
    eng::Vec2 shown, hidden;
  };
  // An amount of 0.25 shows x -100 to -50, so -80 is drawn and -20 is not. Vertical fills start at
  // the low y side, and fromEnd starts from the opposite edge.
  const Case cases[] = {
      {"horizontal", 0.5f, false, {-50, 0}, {50, 0}},
      {"horizontal", 0.5f, true, {50, 0}, {-50, 0}},
      {"horizontal", 0.25f, false, {-80, 0}, {-20, 0}},
      {"vertical", 0.5f, false, {0, -25}, {0, 25}},
      {"vertical", 0.5f, true, {0, 25}, {0, -25}},
  };
  for (const Case& c : cases) {
    Make({{"color", "#ffffff"}, {"fillMethod", c.method}, {"fillAmount", c.amount}, {"fillFromEnd", c.fromEnd}});
    Draw();
    EXPECT_TRUE(Near(At(c.shown.x, c.shown.y), 255, 255, 255)) << c.method << c.amount << c.fromEnd;
    EXPECT_TRUE(IsBlack(At(c.hidden.x, c.hidden.y))) << c.method << c.amount << c.fromEnd;
  }
  // The picture is cut, not squeezed: the red left half of the sprite stays where it was.
  Make({{"sprite", "Sprites/Sample/TwoTone"}, {"fillMethod", "horizontal"}, {"fillAmount", 0.75}});
  Draw();
  // At 0.75 the visible part ends at x 50: the sprite's colours still change at x 0, so 30 is
  // blue, and 80 is cut off.
  EXPECT_TRUE(Near(At(-50, 0), 255, 0, 0));
  EXPECT_TRUE(Near(At(30, 0), 0, 0, 255));
  EXPECT_TRUE(IsBlack(At(80, 0)));
  Make({{"color", "#ffffff"}, {"fillMethod", "horizontal"}, {"fillAmount", 0}});
  Draw();
  // A fill of zero must leave no pixel at all, not even a thin line, so the whole screen is
  // counted.
  EXPECT_EQ(screen.Count(0, 0, 960, 540, [](Rgba p) { return !IsBlack(p); }), 0);
}

TEST_F(ImageTest, AMissingSpriteDrawsNothingNotARect) {
  eng::log::Capture log;
  // White is set so that a plain rect drawn in place of the sprite would show up in the count.
  Make({{"sprite", "Sprites/Sample/Absent"}, {"color", "#ffffff"}});
  Draw();
  // The second frame must not log again: one warning for each missing sprite, not one for each
  // frame.
  Draw();
  EXPECT_EQ(screen.Count(0, 0, 960, 540, [](Rgba p) { return !IsBlack(p); }), 0);
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1) << log.text();
}

TEST_F(ImageTest, FieldsComeFromSceneData) {
  eng::log::Capture log;
  Image& img = Make({{"sprite", "Sprites/Sample/Square"}, {"color", "#00ff0080"}, {"preserveAspect", true},
                     {"raycastTarget", false}, {"fillMethod", "vertical"}, {"fillAmount", 0.3}, {"fillFromEnd", true}});
  // Capturing began before the load, so a field that was refused or unknown would show up in the
  // warning count below.
  EXPECT_EQ(img.sprite, "Sprites/Sample/Square");
  // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(img.color.a, 128 / 255.f, 1e-3f);
  EXPECT_TRUE(img.preserveAspect);
  EXPECT_FALSE(img.raycastTarget);
  EXPECT_EQ(img.fillMethod, eng::FillMethod::Vertical);
  EXPECT_FLOAT_EQ(img.fillAmount, 0.3f);
  EXPECT_TRUE(img.fillFromEnd);
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << log.text();
  // An unknown method name falls back to None, which is no fill at all, and the warning names the
  // field. This load comes after the check for zero warnings because it adds one.
  Image& bad = Make({{"fillMethod", "radial"}});
  EXPECT_EQ(bad.fillMethod, eng::FillMethod::None);
  EXPECT_TRUE(log.Contains("fillMethod")) << log.text();
  EXPECT_TRUE(Make({}).raycastTarget);  // pictures catch pointers unless told not to
}

}  // namespace
