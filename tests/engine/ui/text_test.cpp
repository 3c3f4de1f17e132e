// The Text component: fields from scene data, drawing inside its rect, bitmaps kept across
// colour changes, preferred size, and group alpha.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/font_cache.h"
#include "engine/ui/text.h"
#include "tests/engine/render/offscreen.h"

using eng::Text;
using nlohmann::json;
using rendertest::Rgba;

namespace {

// Loads small scenes with one label, renders them off screen and judges the result by counting lit
// pixels. TextTest holds the screen and the world: Make loads a scene and returns its label, Draw
// clears and renders, and LitIn counts within a canvas rectangle, with this predicate deciding
// what counts as lit. Some tests skip drawing and ask the component for its style, preferred size
// or layout. The last test needs no scene, but changes a static text scale that it has to restore.
bool Lit(Rgba p) { return p.r > 40 || p.g > 40 || p.b > 40; }

class TextTest : public ::testing::Test {
 protected:
  rendertest::Offscreen screen{960, 540};
  eng::World world;

  // Puts a "Label" with the given fields under a canvas object "UI". Each call loads the scene
  // again and looks the label up by name, so continue with the newest reference, not one from an
  // earlier call.
  Text& Make(json fields, json size = {400, 100}, json group = nullptr) {
    fields["type"] = "Text";
    json comps = {{{"type", "Canvas"}}};
    // Null means no CanvasGroup at all. An alpha of 0.0 is not null and does add a group, which
    // the fade test needs.
    if (!group.is_null()) comps.push_back({{"type", "CanvasGroup"}, {"alpha", group}});
    // json::array is spelled out because a single json value in braces can be taken as a copy of
    // that value instead of an array holding it.
    json ui = {{"name", "UI"}, {"layer", "ui"}, {"components", comps},
               {"children", {{{"name", "Label"}, {"size", size}, {"components", json::array({fields})}}}}};
    world.LoadSceneFromData("T", {{"objects", json::array({ui})}});
    return *world.Find("Label")->GetComponent<Text>();
  }
  void Draw() {
    screen.Clear();
    screen.renderer().DrawWorld(world, {});
  }
  // Lit pixels inside the canvas rect [x0,x1] x [y0,y1].
  int LitIn(float x0, float y0, float x1, float y1) {
    const auto& v = screen.renderer().viewport();
    // Canvas y grows upwards and screen y downwards, so the top left corner on screen comes from
    // (x0, y1) and the bottom right from (x1, y0).
    const eng::Vec2 a = v.CanvasToScreen({x0, y1}), b = v.CanvasToScreen({x1, y0});
    return screen.Count(int(a.x), int(a.y), int(b.x), int(b.y), Lit);
  }
};

TEST_F(TextTest, FieldsComeFromSceneData) {
  // The capture has to exist before Make, since unknown or unreadable fields would be reported
  // while the scene loads.
  eng::log::Capture log;
  Text& t = Make({{"text", "Hi"}, {"font", "Fonts/Roboto-Regular"}, {"fontSize", 40}, {"color", "#102030"},
                  {"bold", true}, {"italic", true}, {"alignment", "MiddleRight"}, {"wrap", false},
                  {"lineSpacing", 1.5}, {"richText", false}, {"autoShrink", true}, {"minFontSize", 12}});
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << log.text();
  const eng::TextStyle s = t.Style();
  EXPECT_EQ(t.text, "Hi");
  EXPECT_EQ(s.font, "Fonts/Roboto-Regular");
  EXPECT_EQ(s.fontSize, 40);
  EXPECT_TRUE(s.bold && s.italic);
  EXPECT_EQ(s.alignment, eng::TextAlignment::MiddleRight);
  EXPECT_FALSE(s.wrap);
  EXPECT_EQ(s.lineSpacing, 1.5f);
  EXPECT_FALSE(s.richText);
  EXPECT_TRUE(s.autoShrink);
  EXPECT_EQ(s.minFontSize, 12);
  EXPECT_FALSE(t.raycastTarget);  // texts let pointers through by default

  // An unknown alignment leaves the default, UpperLeft, and is logged under the field's name.
  Text& bad = Make({{"alignment", "Sideways"}});
  EXPECT_EQ(bad.alignment, eng::TextAlignment::UpperLeft);
  EXPECT_TRUE(log.Contains("alignment")) << log.text();
}

TEST_F(TextTest, DrawsInsideItsRectWhereItIsAligned) {
  Text& t = Make({{"text", "Left"}, {"fontSize", 40}, {"alignment", "MiddleLeft"}});
  Draw();
  // The label is 400 x 100 around the canvas centre, so its rectangle runs from -200 to 200.
  // Left-aligned text has to show in the first quarter and leave the right half empty.
  EXPECT_GT(LitIn(-200, -50, -100, 50), 50);
  EXPECT_EQ(LitIn(0, -50, 200, 50), 0);
  // The field is changed on the live component, with no reload, so the next draw has to pick up
  // the new alignment.
  t.alignment = eng::TextAlignment::MiddleRight;
  Draw();
  EXPECT_EQ(LitIn(-200, -50, -100, 50), 0);
  EXPECT_GT(LitIn(100, -50, 200, 50), 50);
  // Nothing outside the rect at all.
  EXPECT_EQ(screen.Count(0, 0, 960, 540, Lit), LitIn(-200, -50, 200, 50));
}

TEST_F(TextTest, ColourAndFadesReuseTheBitmapButNewTextDoesNot) {
  Text& t = Make({{"text", "Hello"}, {"fontSize", 40}});
  auto& r = screen.renderer();
  Draw();
  // Counts are compared with the one after the first draw, so the test does not depend on how many
  // bitmaps that draw needed.
  const int first = r.textRasterizations();
  // Neither a new colour nor a new alpha may rasterize again, in either of two draws. A new string
  // and a new weight each cost exactly one more bitmap.
  t.color = {1, 0, 0, 0.4f};
  Draw();
  Draw();
  EXPECT_EQ(r.textRasterizations(), first);
  t.text = "Hello!";
  Draw();
  EXPECT_EQ(r.textRasterizations(), first + 1);
  t.bold = true;
  Draw();
  EXPECT_EQ(r.textRasterizations(), first + 2);
}

TEST_F(TextTest, GroupAlphaFadesTheText) {
  Make({{"text", "Faded"}, {"fontSize", 40}}, {400, 100}, 0.0);
  Draw();
  EXPECT_EQ(screen.Count(0, 0, 960, 540, Lit), 0);
  Make({{"text", "Faded"}, {"fontSize", 40}}, {400, 100}, 0.5);
  Draw();
  int brightest = 0;
  // Count serves here only to visit the pixels: the lambda notes the strongest red and returns
  // false, so the count itself is not used. Half of 255 is about 128, and the bounds 100 and 150
  // leave room for blending.
  screen.Count(0, 0, 960, 540, [&](Rgba p) {
    brightest = std::max(brightest, p.r);
    return false;
  });
  EXPECT_GT(brightest, 100);
  EXPECT_LT(brightest, 150);
}

TEST_F(TextTest, PreferredSizeWrapsToTheRectWidth) {
  eng::FontCache& fonts = screen.renderer().fonts();
  // The rectangle is only 10 high, yet the preferred height has to exceed 90, more than three
  // lines at size 30. The width limits the wrapping; the height of the rectangle does not limit
  // the answer.
  Text& t = Make({{"text", "one two three four five six seven"}, {"fontSize", 30}}, {150, 10});
  const eng::Vec2 narrow = t.PreferredSize(fonts);
  EXPECT_LE(narrow.x, 150);
  EXPECT_GT(narrow.y, 3 * 30);
  // With 2000 px of width the same words fit on one line, so the height falls below 60, two lines
  // at size 30.
  world.Find("Label")->transform.size = {2000, 10};
  const eng::Vec2 wide = t.PreferredSize(fonts);
  EXPECT_GT(wide.x, 150);
  EXPECT_LT(wide.y, 60);
  EXPECT_EQ(t.Layout(fonts).lines.size(), 1u);
}

}  // namespace

namespace {

// Large text: every label grows by the scale; one that would no longer fit shrinks, but never
// below the size it was made for, so what fitted before still fits.
TEST(TextScale, LargeTextGrowsEveryLabelAndShrinksNoneBelowItsOwnSize) {
  struct Case {
    const char* what;
    bool autoShrink;
    float minFontSize;
    float expectedMin;
  };
  // At scale 1.2 a 40 label becomes 48. The fixed label now shrinks too, with 40 as its floor, and
  // its unused minimum of 10 is ignored. The shrinking label keeps its own floor of 16, which is
  // not scaled.
  const Case cases[] = {{"a fixed label", false, 10, 40}, {"a shrinking label", true, 16, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text t;
    t.fontSize = 40;
    t.autoShrink = c.autoShrink;
    t.minFontSize = c.minFontSize;
    EXPECT_FLOAT_EQ(t.Style().fontSize, 40) << "normal size: as made";
    EXPECT_EQ(t.Style().autoShrink, c.autoShrink);
    // textScale is shared by all texts. It goes back to 1 as soon as the style is read, so the
    // checks below, the next case and later tests see the normal size.
    Text::textScale = 1.2f;
    const eng::TextStyle large = t.Style();
    Text::textScale = 1;
    EXPECT_FLOAT_EQ(large.fontSize, 48);
    EXPECT_TRUE(large.autoShrink);
    EXPECT_FLOAT_EQ(large.minFontSize, c.expectedMin);
  }
}

}  // namespace
