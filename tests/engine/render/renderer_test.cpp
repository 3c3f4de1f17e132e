// Drawing into an offscreen software renderer: rects, rotated and mirrored SVG sprites, tint
// and alpha, text, letterbox, world sprites under the camera, masks, groups, debug outlines,
// missing and refused sprite names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "offscreen.h"

using eng::Affine;
using eng::Color;
using eng::Rect;
using nlohmann::json;
using rendertest::Near;
using rendertest::Offscreen;
using rendertest::Rgba;

namespace {

// A filled rect of its colour, for whole-frame tests.
class Box : public eng::Graphic {
 public:
  // The inherited alpha is multiplied into a copy of the colour. Writing it to the member would
  // fade the box further with each frame.
  void Draw(eng::Renderer& r, const Affine& toCanvas, float alpha) override {
    Color c = color;
    c.a *= alpha;
    r.DrawRect(toCanvas, LocalRect(), c);
  }
  // These names are the keys that scene data may set; the tests' json has to spell them the same
  // way.
  static void Describe(eng::TypeBuilder<Box>& t) {
    t.Field<Color>("color", &Box::color).Field<int>("sortingOrder", &Box::sortingOrder);
  }
};
// Registers the class so that a component of type "Box" in the scene data can be created.
CASEWORK_COMPONENT(Box);

// The margin of 20 lets a faintly touched pixel still count as black. NotBlack needs just one
// channel at 20 or more.
bool IsBlack(Rgba p) { return p.r < 20 && p.g < 20 && p.b < 20; }
bool NotBlack(Rgba p) { return !IsBlack(p); }

// Rotation is in degrees, counter-clockwise, and the scale is the same on both axes.
Affine At(float x, float y, float rotation = 0, float scale = 1) { return Affine::From({x, y}, {scale, scale}, rotation); }

class RendererTest : public ::testing::Test {
 protected:
  Offscreen screen{960, 540};  // half the canvas: one screen pixel is two canvas pixels
  // This refers to the renderer owned by screen, so it must be declared after it.
  eng::Renderer& r = screen.renderer();
  void SetUp() override { screen.Clear(); }
};

TEST_F(RendererTest, DrawsARectWhereTheCanvasPutsIt) {
  // The rect is given around its own origin, so it covers canvas x from 150 to 250 and y from 75
  // to 125. The probes at (245, 120) and (260, 100) sit just inside and just outside.
  r.DrawRect(At(200, 100), {-50, -25, 100, 50}, {1, 0, 0, 1});
  EXPECT_TRUE(Near(screen.CanvasPixel({200, 100}), 255, 0, 0));
  EXPECT_TRUE(Near(screen.CanvasPixel({245, 120}), 255, 0, 0));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({260, 100})));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({200, 135})));
  // Screen position: canvas (200, 100) is right of and above the centre.
  EXPECT_TRUE(Near(screen.Pixel(480 + 100, 270 - 50), 255, 0, 0));
  // Half the rect's area in screen pixels (100x50 canvas at scale 0.5).
  EXPECT_NEAR(screen.Count(0, 0, 960, 540, NotBlack), 50 * 25, 60);
}

TEST_F(RendererTest, TintAlphaBlendsOverWhatIsThere) {
  r.DrawRect(At(0, 0), {-100, -100, 200, 200}, {1, 1, 1, 1});
  r.DrawRect(At(0, 0), {-50, -50, 100, 100}, {1, 0, 0, 0.5f});
  // Half red over white keeps red at 255 and brings green and blue to 255 x 0.5, about 128.
  EXPECT_TRUE(Near(screen.CanvasPixel({0, 0}), 255, 128, 128, 12));
  EXPECT_TRUE(Near(screen.CanvasPixel({80, 0}), 255, 255, 255, 12));
  r.DrawRect(At(0, 0), {-50, -50, 100, 100}, {0, 0, 0, 0});  // fully clear: no change
  EXPECT_TRUE(Near(screen.CanvasPixel({0, 0}), 255, 128, 128, 12));
}

TEST_F(RendererTest, DrawsAnSvgSpriteStretchedToItsRect) {
  // The sprite's own size is 200x100, so this rect stretches it to twice that; its left half is
  // red and its right half blue.
  r.DrawSprite("Sprites/Sample/TwoTone", At(0, 0), {-200, -100, 400, 200}, Color::White());
  EXPECT_TRUE(Near(screen.CanvasPixel({-100, 0}), 255, 0, 0));
  EXPECT_TRUE(Near(screen.CanvasPixel({100, 0}), 0, 0, 255));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({0, 120})));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({230, 0})));
  // The size reported is the sprite's natural one, whatever size it was last drawn at.
  EXPECT_EQ(r.SpriteSize("Sprites/Sample/TwoTone"), (eng::Vec2{200, 100}));
  EXPECT_TRUE(r.HasSprite("Sprites/Sample/TwoTone"));
}

TEST_F(RendererTest, RotatesScalesAndMirrorsSprites) {
  // A quarter turn counter-clockwise: the sprite's right half (blue) points up.
  r.DrawSprite("Sprites/Sample/TwoTone", At(0, 0, 90), {-200, -100, 400, 200}, Color::White());
  // After the turn the 400x200 rect covers x from -100 to 100 and y from -200 to 200. That is why
  // (150, 0), inside the unturned rect, must now be black, and (0, 215) lies just past the end.
  EXPECT_TRUE(Near(screen.CanvasPixel({0, 120}), 0, 0, 255));
  EXPECT_TRUE(Near(screen.CanvasPixel({0, -120}), 255, 0, 0));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({150, 0})));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({0, 215})));

  screen.Clear();
  // Mirrored by its texture rect, scaled by the transform, tinted half transparent.
  r.DrawSpriteRegion("Sprites/Sample/TwoTone", At(0, 0, 0, 2), {-100, -50, 200, 100}, {1, 0, -1, 1},
                     {1, 1, 1, 0.5f});
  // The region starts at the right edge and has a width of -1, so it is read from right to left
  // and blue lands on the left. Scale 2 makes the 200-wide rect reach from -200 to 200, and half
  // alpha over black gives 128.
  EXPECT_TRUE(Near(screen.CanvasPixel({-150, 0}), 0, 0, 128, 15));
  EXPECT_TRUE(Near(screen.CanvasPixel({150, 0}), 128, 0, 0, 15));
}

TEST_F(RendererTest, RasterisesSvgsNearTheDrawnSizeAndReusesThem) {
  auto& sprites = r.sprites();
  // The test compares differences in this counter, so rasters made before this point do not
  // matter.
  const int start = sprites.rasterizations();
  const char* name = "Sprites/Sample/Badge";
  // The sides are doubled because two canvas pixels make one screen pixel: side 100 is a rect of
  // 200, which is 100 pixels on screen.
  for (float side : {100.f, 110.f, 125.f}) r.DrawSprite(name, At(0, 0), {0, 0, side * 2, side * 2}, Color::White());
  // The natural size, then one step up serves all three draws.
  const int afterSmall = sprites.rasterizations();
  EXPECT_LE(afterSmall - start, 2);
  r.DrawSprite(name, At(0, 0), {0, 0, 1600, 1600}, Color::White());  // eight times bigger on screen
  // 1600 canvas pixels are 800 on screen, too large for the rasters made so far, so exactly one
  // more is needed.
  EXPECT_EQ(sprites.rasterizations(), afterSmall + 1);
  for (float side : {100.f, 125.f}) r.DrawSprite(name, At(0, 0), {0, 0, side * 2, side * 2}, Color::White());
  // Going back to small sizes adds nothing: the count stays where the large draw left it.
  EXPECT_EQ(sprites.rasterizations(), afterSmall + 1);
}

TEST_F(RendererTest, MissingSpriteDrawsNothingAndWarnsOncePerName) {
  // The capture has to be alive before the first draw, since the warning for a name comes once and
  // would otherwise be missed.
  eng::log::Capture log;
  for (int i = 0; i < 3; ++i) r.DrawSprite("Sprites/Sample/Nope", At(0, 0), {-100, -100, 200, 200}, Color::White());
  r.DrawSprite("Sprites/Sample/AlsoNope", At(0, 0), {-100, -100, 200, 200}, Color::White());
  EXPECT_EQ(screen.Count(0, 0, 960, 540, NotBlack), 0);
  // Three draws of one name and one of another give two warnings, not four.
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 2) << log.text();
  EXPECT_TRUE(log.Contains("Sprites/Sample/Nope"));
  EXPECT_FALSE(r.HasSprite("Sprites/Sample/Nope"));
  // A caller that lays out by the sprite's size gets zero for a missing one, not an error.
  EXPECT_EQ(r.SpriteSize("Sprites/Sample/Nope"), (eng::Vec2{0, 0}));
}

TEST_F(RendererTest, RefusesSpriteNamesThatLeaveTheDataFolder) {
  // The names cover steps to a parent folder at the start and in the middle, an absolute path,
  // backslashes, and an empty path segment. The last two are refused for their form even though
  // they do not climb out of the folder.
  for (const char* name : {"../data/Sprites/Sample/Square", "Sprites/../../etc/passwd", "/etc/passwd",
                           "Sprites\\Sample\\Square", "Sprites//Sample/Square"}) {
    // A fresh capture for each name, so that the message for an earlier name cannot satisfy the
    // check for this one.
    eng::log::Capture log;
    r.DrawSprite(name, At(0, 0), {-100, -100, 200, 200}, Color::White());
    EXPECT_FALSE(r.HasSprite(name)) << name;
    EXPECT_TRUE(log.Contains("Refused")) << name << ": " << log.text();
  }
  EXPECT_EQ(screen.Count(0, 0, 960, 540, NotBlack), 0);
}

TEST_F(RendererTest, DrawsTextInsideItsBoxAndKeepsTheBitmap) {
  eng::TextStyle style;
  style.fontSize = 48;
  const Rect box{-300, -60, 600, 120};
  // Its address stands for the owner of the text. The same address goes into each call below,
  // which lets the renderer tell a redraw from a new text.
  int owner = 0;
  r.DrawText(&owner, "Hello, <b>world</b>", style, At(0, 0), box, Color::White());
  // Glyph pixels inside the box's top-left area, nothing outside the box.
  const eng::Vec2 tl = r.viewport().CanvasToScreen({box.x, box.y + box.h});
  // Canvas y points up and screen y down, so the top edge is y + h and becomes the smaller screen
  // row. The box maps to screen x from 330 to 630 and y from 240 to 300.
  const eng::Vec2 br = r.viewport().CanvasToScreen({box.x + box.w, box.y});
  const int inside = screen.Count(int(tl.x), int(tl.y), int(br.x), int(br.y), NotBlack);
  EXPECT_GT(inside, 300);
  // The count over the whole screen equals the count inside the box, which proves that no glyph
  // pixel fell outside it.
  EXPECT_EQ(screen.Count(0, 0, 960, 540, NotBlack), inside);
  EXPECT_EQ(r.textRasterizations(), 1);
  // Colour and alpha are applied when drawing: no new bitmap.
  r.DrawText(&owner, "Hello, <b>world</b>", style, At(0, 0), box, {1, 0, 0, 0.5f});
  EXPECT_EQ(r.textRasterizations(), 1);
  // New text, or a new size on screen, makes a new one.
  r.DrawText(&owner, "Goodbye", style, At(0, 0), box, Color::White());
  EXPECT_EQ(r.textRasterizations(), 2);
  // The text and style are unchanged, but scale 2 doubles the size on screen, and the old bitmap
  // would have to be stretched.
  r.DrawText(&owner, "Goodbye", style, At(0, 0, 0, 2), box, Color::White());
  EXPECT_EQ(r.textRasterizations(), 3);
}

TEST_F(RendererTest, TextOfEveryScriptShowsPixels) {
  eng::TextStyle style;
  style.fontSize = 40;
  style.alignment = eng::TextAlignment::MiddleCenter;
  const char* texts[] = {"Ёжик", "열쇠", "カギ", "钥匙", "¿Qué?"};
  for (const char* text : texts) {
    screen.Clear();
    // The string's own address serves as the owner, so each text is a separate entry.
    r.DrawText(text, text, style, At(0, 0), {-200, -50, 400, 100}, Color::White());
    // The window is the 400x100 canvas box on screen: 200x50 pixels around the centre at (480,
    // 270).
    EXPECT_GT(screen.Count(380, 245, 580, 295, NotBlack), 40) << text;
  }
}

class WorldRender : public RendererTest {
 protected:
  eng::World world;
  // World objects use world units, so the size of 1 is 100 canvas pixels under the default camera.
  json Sprite(const std::string& name, const std::string& sprite, json position, int order = 0) {
    return {{"name", name}, {"position", position}, {"size", {1, 1}},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", order}}}}};
  }
  json UiBox(const std::string& name, json position, json size, Color c, json extra = json::object()) {
    json o = {{"name", name}, {"position", position}, {"size", size},
              {"components", {{{"type", "Box"}, {"color", c}}}}};
    // The extra keys are merged last, so they replace a key of the same name set above.
    o.update(extra);
    return o;
  }
};

TEST_F(WorldRender, WorldSpritesFollowTheCameraAndSortingOrder) {
  json cam = {{"name", "Main Camera"}, {"position", {1, 0}}, {"components", {{{"type", "Camera"}}}}};
  // Over is listed first but has the higher sorting order, so a renderer that went by list order
  // would put it underneath.
  world.LoadSceneFromData("T", {{"objects", {cam, Sprite("Over", "Sprites/Sample/Square", {2, 0}, 5),
                                             Sprite("Under", "Sprites/Sample/TwoTone", {2.2, 0}, 1)}}});
  r.DrawWorld(world, eng::CurrentCamera(world));
  // Camera at x = 1: world x = 2 is 100 canvas pixels right of centre.
  EXPECT_TRUE(Near(screen.CanvasPixel({100, 0}), 0, 255, 0));      // green square on top
  // Seen from the camera, Over covers canvas x from 50 to 150 and Under from 70 to 170, so at 165
  // only Under is there.
  EXPECT_TRUE(Near(screen.CanvasPixel({165, 0}), 0, 0, 255));      // blue half sticks out
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({0, 0})));
  // The flip must not move the square off its place. With order 0 against 1 it now lies below, and
  // x = 100 falls in the left, red half of Under, which runs from 70 to 120.
  world.Find("Over")->GetComponent<eng::SpriteRenderer>()->flipX = true;
  world.Find("Over")->GetComponent<eng::SpriteRenderer>()->sortingOrder = 0;
  r.DrawWorld(world, eng::CurrentCamera(world));
  EXPECT_TRUE(Near(screen.CanvasPixel({100, 0}), 255, 0, 0));      // now under the red half
}

TEST_F(WorldRender, UiCanvasesDrawOverTheWorldWithGroupAlphaAndMasks) {
  json ui = {{"name", "UI"}, {"layer", "ui"},
             {"components", {{{"type", "Canvas"}}, {{"type", "CanvasGroup"}, {"alpha", 0.5}}}},
             {"children", {UiBox("Faded", {-300, 0}, {100, 100}, Color::White()),
                           {{"name", "Mask"}, {"position", {300, 0}}, {"size", {100, 100}},
                            {"components", {{{"type", "RectMask"}}}},
                            {"children", json::array({UiBox("Clipped", {0, 0}, {400, 400}, {1, 0, 0, 1})})}}}}};
  json backdrop = {{"name", "Backdrop"}, {"size", {0.4, 0.4}}, {"components", {{{"type", "Box"}, {"color", "#0000ff"}}}}};
  world.LoadSceneFromData("T", {{"objects", {ui, backdrop}}});
  // No camera is in the scene, so the default view is used and the backdrop, without a position,
  // appears at the canvas centre.
  r.DrawWorld(world, eng::CurrentCamera(world));
  EXPECT_TRUE(Near(screen.CanvasPixel({-300, 0}), 128, 128, 128, 12));
  // The child is 400 wide but its mask covers x from 250 to 350 and y from -50 to 50. The group's
  // alpha of 0.5 passes through the mask to the child: 255 becomes 128.
  EXPECT_TRUE(Near(screen.CanvasPixel({300, 0}), 128, 0, 0, 12));
  EXPECT_TRUE(Near(screen.CanvasPixel({340, 40}), 128, 0, 0, 12));
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({300, 70})));   // outside the mask
  EXPECT_TRUE(IsBlack(screen.CanvasPixel({370, 0})));
  EXPECT_TRUE(Near(screen.CanvasPixel({0, 0}), 0, 0, 255));  // the world under it
}

TEST_F(WorldRender, LetterboxBarsKeepTheClearColour) {
  // At this width the 16:9 canvas is 270 pixels high and fills rows 105 to 375; rows 5 and 474 are
  // well inside the bars.
  Offscreen tall(480, 480);  // square screen: bars above and below the 16:9 canvas
  tall.renderer().SetClearColor({0, 0, 1, 1});
  // The box is far larger than the canvas, so it would paint over the bars if drawing were not
  // clipped to the canvas.
  json ui = {{"name", "UI"}, {"layer", "ui"}, {"children", json::array({UiBox("Full", {0, 0}, {4000, 4000}, Color::White())})}};
  world.LoadSceneFromData("T", {{"objects", json::array({ui})}});
  tall.renderer().DrawWorld(world, {});
  EXPECT_TRUE(Near(tall.Pixel(240, 5), 0, 0, 255));
  EXPECT_TRUE(Near(tall.Pixel(240, 474), 0, 0, 255));
  EXPECT_TRUE(Near(tall.Pixel(240, 240), 255, 255, 255));
  EXPECT_TRUE(Near(tall.Pixel(2, 240), 255, 255, 255));  // the canvas spans the full width
}

TEST_F(WorldRender, DebugDrawOutlinesAndLabelsEveryGraphic) {
  json ui = {{"name", "UI"}, {"layer", "ui"}, {"children", json::array({UiBox("Panel", {0, 0}, {400, 200}, Color::Clear())})}};
  world.LoadSceneFromData("T", {{"objects", json::array({ui})}});
  r.DrawWorld(world, {});
  // This fixes the starting point: whatever shows up after the switch below comes from the debug
  // drawing.
  EXPECT_EQ(screen.Count(0, 0, 960, 540, NotBlack), 0);  // an invisible box
  r.SetDebugDraw(true);
  r.DrawWorld(world, {});
  // The outline runs along the rect's edges: 200x100 screen pixels.
  EXPECT_GT(screen.Count(380, 219, 581, 222, NotBlack), 150);
  // The left edge is 100 pixels long and starts at column 380. Asking for 80 in a strip three
  // columns wide allows for a pixel of rounding.
  EXPECT_GT(screen.Count(379, 220, 382, 321, NotBlack), 80);
  // The label sits just inside the top-left corner.
  EXPECT_GT(screen.Count(382, 222, 430, 235, NotBlack), 10);
}

TEST(Camera, CurrentCameraIsTheFirstActiveOneOrTheDefault) {
  eng::World w;
  // A world with no scene loaded has no camera at all and still yields a usable view.
  EXPECT_EQ(eng::CurrentCamera(w).orthographicSize, 5.4f);
  // The inactive camera comes first in the scene, so the result depends on skipping it and not on
  // the order.
  json off = {{"name", "Off"}, {"active", false}, {"position", {9, 9}},
              {"components", {{{"type", "Camera"}, {"orthographicSize", 3}}}}};
  json on = {{"name", "On"}, {"position", {1, 2}}, {"components", {{{"type", "Camera"}, {"orthographicSize", 2.5}}}}};
  w.LoadSceneFromData("T", {{"objects", {off, on}}});
  eng::CameraView v = eng::CurrentCamera(w);
  EXPECT_EQ(v.position, (eng::Vec2{1, 2}));
  EXPECT_EQ(v.orthographicSize, 2.5f);
  eng::log::Capture log;
  // A size of zero cannot be used as a view height, so the default is returned and the log names
  // the field.
  w.Find("On")->GetComponent<eng::Camera>()->orthographicSize = 0;
  EXPECT_EQ(eng::CurrentCamera(w).orthographicSize, 5.4f);
  EXPECT_TRUE(log.Contains("orthographicSize"));
}

}  // namespace
