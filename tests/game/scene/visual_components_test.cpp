// The small visual components: the canvas group fader, the label shadow, the random skeleton
// start, the flickering light, the gradient over vertices, the see-through pixels of Pixmap and
// the atlas lookups of SpriteHelper.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/raycast.h"
#include "engine/render/graphic.h"
#include "engine/ui/text.h"
#include "game/scene/canvas_group_fader.h"
#include "game/scene/gradient_effect.h"
#include "game/scene/pixmap.h"
#include "game/scene/scene_effects.h"
#include "game/scene/sprite_helper.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/scene_visual_fixture.h"

namespace scenetest {
namespace {

using nlohmann::json;

// Checks small visual components by building a scene from JSON, stepping frames and reading the
// component's public state. Where timing matters, the expected values follow from a frame of 1/30
// s. The fader, light and skeleton tests watch values change over frames, while the gradient and
// pixmap tests mostly call the component directly with vertices or points. The gradient arithmetic
// is also checked without any scene, through the static ApplyGradient. The sprite lookups depend
// on the global "CurrentMission" setting, which their test sets before the calls that use it.
class VisualComponentsTest : public SceneVisualFixture {};

// The speed is the time for the whole way from 0 to 1, so a step is (1/30) / speed. At 0.5 a step
// is 1/15: 15 steps, one of them inside the call, leave 14 frames. At the default 0.25 a step is
// about 0.133, so 7.5 steps round up to 8 and leave 7 frames. Starting from 0.5 at speed 0.5 also
// needs 7.5 steps, because the shorter way takes less time.
TEST_F(VisualComponentsTest, CanvasGroupFaderStepsByFrameTimeOverSpeed) {
  struct Case {
    const char* what;
    bool in;
    float start;
    float speed;  // < 0: the default form
    int frames;   // frames after the call until the end value and the callback
  };
  const Case cases[] = {
      {"in, 0.5 s", true, 0, 0.5f, 14},      // 15 steps of 1/30 s, the first within the call
      {"out, 0.5 s", false, 1, 0.5f, 14},
      {"in, default 0.25 s", true, 0, -1, 7},  // 8 steps
      {"out from halfway, 0.5 s", false, 0.5f, 0.5f, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json panel = UiImage("Panel");
    panel["components"].push_back({{"type", "CanvasGroup"}, {"alpha", c.start}});
    panel["components"].push_back({{"type", "CanvasGroupFader"}});
    Build(json::array({CanvasWith(json::array({panel}))}));
    Frames(1);
    auto* fader = Get("Panel").GetComponent<game::CanvasGroupFader>();
    auto* group = Get("Panel").GetComponent<eng::CanvasGroup>();
    int ran = 0;
    auto done = [&ran] { ++ran; };
    if (c.in) {
      // A negative speed in the table leaves the argument out, so that the default value of the
      // fader is what gets tested.
      c.speed < 0 ? fader->FadeIn(done) : fader->FadeIn(done, c.speed);
    } else {
      c.speed < 0 ? fader->FadeOut(done) : fader->FadeOut(done, c.speed);
    }
    const float target = c.in ? 1.f : 0.f;
    Frames(c.frames - 1);
    EXPECT_NE(group->alpha, target);
    EXPECT_EQ(ran, 0);
    // Goes one frame past the end, which shows that the alpha is held at the target without
    // overshooting and that the callback is not repeated.
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha, target);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(fader->fading());
  }
}

TEST_F(VisualComponentsTest, CanvasGroupFaderSpeedZeroAndReplacement) {
  json panel = UiImage("Panel");
  panel["components"].push_back({{"type", "CanvasGroup"}, {"alpha", 0}});
  panel["components"].push_back({{"type", "CanvasGroupFader"}});
  Build(json::array({CanvasWith(json::array({panel}))}));
  Frames(1);
  auto* fader = Get("Panel").GetComponent<game::CanvasGroupFader>();
  auto* group = Get("Panel").GetComponent<eng::CanvasGroup>();
  int in = 0, out = 0;
  // Speed 0 sets the end value and runs the callback within the call, before any frame is stepped.
  fader->FadeIn([&in] { ++in; }, 0);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(in, 1) << "at once";
  fader->FadeOut([&out] { ++out; }, 1);
  // One step inside the call and three frames take the alpha from 1 down to about 0.867, so the
  // fade-in starts from a half-done fade.
  Frames(3);
  fader->FadeIn([&in] { ++in; }, 0.5f);  // replaces the fade-out
  // Longer than the 1 s of the fade-out, so its callback would have run by now if the fade-in had
  // not replaced it.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(out, 0) << "a replaced fade never ends";
  EXPECT_EQ(in, 2);
}

TEST_F(VisualComponentsTest, UpdateShadowCopiesTheBaseText) {
  json base = {{"name", "BaseText"}, {"components", {{{"type", "Text"}, {"text", "Monday"}}}}};
  // The component sits on the parent and takes its text from the child "BaseText". The parent
  // starts with "old" so that the copy is visible.
  json label = {{"name", "Shadow"},
                {"components", {{{"type", "Text"}, {"text", "old"}}, {{"type", "UpdateShadow"}}}},
                {"children", json::array({base})}};
  Build(json::array({CanvasWith(json::array({label}))}));
  Frames(1);
  EXPECT_EQ(Get("Shadow").GetComponent<eng::Text>()->text, "Monday");
}

TEST_F(VisualComponentsTest, SkeletonRandomInitStartsLoopingAtARandomPoint) {
  json props = json::array();
  for (int i = 0; i < 4; ++i) {
    // Each object starts with "still", so finding "sway" on track 0 proves that SkeletonRandomInit
    // replaced the animation.
    props.push_back({{"name", "Plant" + std::to_string(i)},
                     {"components",
                      {{{"type", "SkeletonAnimation"}, {"skeleton", "Prop"}, {"animation", "still"}},
                       {{"type", "SkeletonRandomInit"}, {"animationName", "sway"}}}}});
  }
  Build(props);
  Frames(1);
  std::vector<float> times;
  for (int i = 0; i < 4; ++i) {
    auto* sk = Get("Plant" + std::to_string(i)).GetComponent<eng::SkeletonAnimation>();
    eng::TrackEntryPtr entry = sk->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(sk->CurrentAnimationName(0), "sway");
    EXPECT_TRUE(entry->loop);
    EXPECT_GE(entry->trackTime(), 0.f);
    // The random start lies below 2 s, and the extra 0.1 leaves room for the time that the one
    // stepped frame may add.
    EXPECT_LT(entry->trackTime(), 2.f + 0.1f);
    times.push_back(entry->trackTime());
  }
  // Objects set up in the same frame must still differ, which fails if they share one start time.
  EXPECT_NE(times[0], times[1]);
  EXPECT_NE(times[1], times[2]);
}

TEST_F(VisualComponentsTest, FlickeringLightIsAMovingAverageOfItsDraws) {
  struct Case {
    float lo, hi;
    int smoothing;
  };
  const Case cases[] = {{0.2f, 0.9f, 4}, {0.5f, 0.5f, 3}, {0.1f, 1.f, 1}, {0.3f, 0.6f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.smoothing);
    json light = WorldSprite("Light");
    light["components"].push_back({{"type", "FlickeringLight"},
                                   {"minIntensity", c.lo},
                                   {"maxIntensity", c.hi},
                                   {"smoothing", c.smoothing},
                                   {"color", "#ffcc88"}});
    Build(json::array({light}));
    // No frame is stepped between Build and the loop, unlike in the other tests: the first frame
    // already makes a draw, and an extra one would upset the queue sizes expected below.
    auto* flicker = Get("Light").GetComponent<game::FlickeringLight>();
    auto* graphic = Get("Light").GetComponent<eng::Graphic>();
    // A smoothing of 0 still keeps one draw, so the average always has something to divide by.
    const size_t window = static_cast<size_t>(std::max(1, c.smoothing));
    for (int f = 1; f <= 10; ++f) {
      Frames(1);
      // The queue grows by one draw a frame until it is full: with smoothing 4 the sizes are 1, 2,
      // 3, 4 and then 4 up to frame 10.
      ASSERT_EQ(flicker->smoothQueue.size(), std::min<size_t>(static_cast<size_t>(f), window));
      const float sum = std::accumulate(flicker->smoothQueue.begin(), flicker->smoothQueue.end(), 0.f);
      for (float v : flicker->smoothQueue) {
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
      }
      // The light shows through alpha alone, as the mean of the queue: draws of 0.4 and 0.6 would
      // give 0.5.
      EXPECT_NEAR(graphic->color.a, sum / static_cast<float>(flicker->smoothQueue.size()), 1e-4f);
      EXPECT_FLOAT_EQ(graphic->color.r, 1.f) << "the base colour stays";
      EXPECT_FLOAT_EQ(graphic->color.g, 0xcc / 255.f);
    }
    if (c.lo == c.hi) {
      EXPECT_FLOAT_EQ(graphic->color.a, c.lo);
    }
  }
}

TEST(GradientEffectMesh, GradientOverVertices) {
  using game::Color32;
  using game::GradientEffect;
  using game::UIVertex;
  const Color32 white{255, 255, 255, 255}, black{0, 0, 0, 255}, red{200, 0, 0, 100};
  struct Case {
    const char* what;
    GradientEffect::Type type;
    float offset;
    Color32 start, end;
    std::vector<eng::Vec2> points;
    std::vector<Color32> expected;
  };
  using T = GradientEffect::Type;
  // Each vertex gets t = (coordinate - smallest) / (largest - smallest) - offset, clamped to 0..1.
  // Horizontal runs from start to end, vertical from end to start. Halfway from 255 to 0 is 127.5,
  // cut to 127. With offset 0.25 the middle has t 0.25, giving 191.25 and so 191, and the last has
  // 0.75, giving 63. If all coordinates are equal, t is 0 with no division by a zero span, which
  // in the vertical case means the end colour.
  const Case cases[] = {
      {"horizontal: start at the smallest x", T::Horizontal, 0, white, black,
       {{0, 0}, {50, 10}, {100, 0}},
       {{255, 255, 255, 255}, {127, 127, 127, 255}, {0, 0, 0, 255}}},
      {"vertical: end colour at the smallest y", T::Vertical, 0, white, black,
       {{0, -10}, {0, 10}, {5, 0}},
       {{0, 0, 0, 255}, {255, 255, 255, 255}, {127, 127, 127, 255}}},
      {"offset shifts and clamps", T::Horizontal, 0.25f, white, black,
       {{0, 0}, {50, 0}, {100, 0}},
       {{255, 255, 255, 255}, {191, 191, 191, 255}, {63, 63, 63, 255}}},
      {"a negative offset clamps at the end", T::Horizontal, -0.5f, white, black,
       {{0, 0}, {100, 0}},
       {{127, 127, 127, 255}, {0, 0, 0, 255}}},
      {"every channel, alpha too", T::Horizontal, 0, red, white,
       {{0, 0}, {10, 0}},
       {{200, 0, 0, 100}, {255, 255, 255, 255}}},
      {"one coordinate: all at the start", T::Vertical, 0, white, black,
       {{0, 3}, {9, 3}},
       {{0, 0, 0, 255}, {0, 0, 0, 255}}},
      {"empty", T::Vertical, 0, white, black, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UIVertex> v;
    // The vertices start with a colour that no row expects, which shows that the gradient replaces
    // it instead of tinting it.
    for (eng::Vec2 p : c.points) v.push_back({p, {1, 2, 3, 4}});
    GradientEffect::ApplyGradient(v, c.type, c.offset, c.start, c.end);
    // Must stop the test on a mismatch, because the loop below indexes both vectors by the same i.
    ASSERT_EQ(v.size(), c.expected.size());
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].color, c.expected[i]) << i << ": " << int(v[i].color.r) << "," << int(v[i].color.g) << ","
                                           << int(v[i].color.b) << "," << int(v[i].color.a);
    }
  }
}

TEST_F(VisualComponentsTest, GradientEffectActsOnlyWhileActiveAndReadsItsData) {
  json panel = UiImage("Panel");
  // The two colours use the two accepted forms: hex text with alpha, where 80 is 128, and an array
  // of four bytes.
  panel["components"].push_back({{"type", "GradientEffect"},
                                  {"GradientType", "Horizontal"},
                                  {"StartColor", "#ff000080"},
                                  {"EndColor", {0, 0, 255, 255}}});
  Build(json::array({CanvasWith(json::array({panel}))}));
  Frames(1);
  auto* effect = Get("Panel").GetComponent<game::GradientEffect>();
  EXPECT_EQ(effect->GradientType, game::GradientEffect::Type::Horizontal);
  EXPECT_EQ(effect->StartColor, (game::Color32{255, 0, 0, 128}));
  std::vector<game::UIVertex> v{{{0, 0}, {}}, {{1, 0}, {}}};
  effect->ModifyMesh(v);
  EXPECT_EQ(v[1].color, (game::Color32{0, 0, 255, 255}));
  effect->SetEnabled(false);
  // A fresh mesh is needed here, since v already holds gradient colours and could not show that
  // nothing was written.
  std::vector<game::UIVertex> w{{{0, 0}, {}}, {{1, 0}, {}}};
  effect->ModifyMesh(w);
  EXPECT_EQ(w[1].color, game::Color32{}) << "untouched while disabled";
}

TEST_F(VisualComponentsTest, GradientEffectColoursTheCornersItsImageDraws) {
  json panel = UiImage("Panel");
  // No GradientType is given, so the vertical default applies: red at the top corners and
  // half-transparent blue at the bottom ones.
  panel["components"].push_back({{"type", "GradientEffect"}, {"StartColor", "#ff0000ff"}, {"EndColor", "#0000ff80"}});
  Build(json::array({CanvasWith(json::array({panel}))}));
  Frames(1);
  auto* effect = Get("Panel").GetComponent<game::GradientEffect>();
  // Top-left, top-right, bottom-right, bottom-left: vertical runs from the end colour at the bottom.
  const eng::Vec2 corners[4] = {{-50, 50}, {50, 50}, {50, -50}, {-50, -50}};
  eng::Color colors[4] = {eng::Color::White(), eng::Color::White(), eng::Color::White(), eng::Color::White()};
  effect->ModifyQuadColors(corners, colors);
  EXPECT_FLOAT_EQ(colors[0].r, 1);
  EXPECT_FLOAT_EQ(colors[1].b, 0);
  EXPECT_FLOAT_EQ(colors[2].b, 1);
  EXPECT_NEAR(colors[3].a, 128 / 255.f, 1e-6);
}

TEST_F(VisualComponentsTest, GradientEffectRefusesBadColoursAndKeepsItsDefaults) {
  // Covers text that is too short, a channel above 255, a missing channel, a value of the wrong
  // type, and numbers far outside the range of an int, which must be refused before they are
  // converted.
  for (json bad : {json("#12"), json({0, 0, 300, 255}), json({1, 2, 3}), json(5), json({2.5e90, 0, 0, 255}),
                   json({0, -1e300, 0, 0}), json({0, "red", 0, 0})}) {
    SCOPED_TRACE(bad.dump());
    // Has to exist before Build, because the component reads its data and logs during that call.
    eng::log::Capture log;
    Build({{{"name", "G"}, {"components", {{{"type", "GradientEffect"}, {"StartColor", bad}, {"GradientType", "Diagonal"}}}}}});
    auto* effect = Get("G").GetComponent<game::GradientEffect>();
    EXPECT_EQ(effect->StartColor, (game::Color32{255, 255, 255, 255}));
    EXPECT_EQ(effect->GradientType, game::GradientEffect::Type::Vertical);
    // One warning is for the colour and one for the unknown "Diagonal", so a bad value in one
    // field does not stop the next from being read.
    EXPECT_EQ(log.Count(eng::log::Level::Warning), 2);
  }
}

TEST_F(VisualComponentsTest, PixmapLetsTapsThroughSeeThroughPixels) {
  json picture = UiImage("Picture", {0, 0}, {100, 100});
  // The image is the first component that UiImage creates, and its sprite is what Pixmap looks
  // into.
  picture["components"][0]["sprite"] = "Sprites/Test/RightHalf";
  picture["components"].push_back({{"type", "Pixmap"}});
  json plain = UiImage("Plain", {300, 0}, {100, 100});
  plain["components"].push_back({{"type", "Pixmap"}});
  Build(json::array({CanvasWith({picture, plain})}));
  Frames(1);
  auto* pixmap = Get("Picture").GetComponent<game::Pixmap>();
  EXPECT_TRUE(pixmap->PassesThrough({-25, 0})) << "left half: clear";
  EXPECT_FALSE(pixmap->PassesThrough({25, 0})) << "right half: drawn";
  EXPECT_FALSE(pixmap->PassesThrough({49, 49}));
  EXPECT_TRUE(pixmap->PassesThrough({80, 0})) << "outside the picture";
  // The point is relative to the picture's own centre. "Plain" stands at x = 300, so {0, 0} taken
  // as a canvas point would lie outside it and pass through.
  EXPECT_FALSE(Get("Plain").GetComponent<game::Pixmap>()->PassesThrough({0, 0})) << "a plain rect stays tappable";
}

TEST_F(VisualComponentsTest, ARaycastGoesThroughAPixmapsClearPixelsToWhatLiesBeneath) {
  json below = UiImage("Below", {0, 0}, {100, 100});
  json picture = UiImage("Picture", {0, 0}, {100, 100});
  picture["components"][0]["sprite"] = "Sprites/Test/RightHalf";
  picture["components"].push_back({{"type", "Pixmap"}});
  Build(json::array({CanvasWith({below, picture})}));
  Frames(1);
  // Names the front object hit at a canvas point. The point is converted to screen coordinates
  // first, since that is what RaycastAll takes.
  auto topAt = [this](eng::Vec2 canvas) -> std::string {
    const auto hits = eng::RaycastAll(world(), engine().viewport().CanvasToScreen(canvas), engine().viewport(),
                                      engine().camera());
    return hits.empty() ? std::string("nothing") : hits.front().object->name;
  };
  EXPECT_EQ(topAt({-25, 0}), "Below") << "clear half of the picture";
  EXPECT_EQ(topAt({25, 0}), "Picture") << "drawn half";
  // Same point as in the first check, so the changed answer comes from the disabled component
  // alone.
  Get("Picture").GetComponent<game::Pixmap>()->SetEnabled(false);
  EXPECT_EQ(topAt({-25, 0}), "Picture") << "a switched-off filter leaves the whole rect";
}

TEST_F(VisualComponentsTest, SpriteHelperFindsPicturesInAtlases) {
  game::Tools::SetPrefGlobalString("CurrentMission", "Dog");
  // The mission is put before the atlas name to form the folder: "Dog" and "Items" give
  // "DogItems". A picture that is not there gives an empty string, and the generic lookup below
  // uses "Common" with no mission.
  EXPECT_EQ(game::SpriteHelper::GetSpriteInAtlas("Items", "Plunger"), "Sprites/Items/DogItems/Plunger");
  EXPECT_EQ(game::SpriteHelper::GetSpriteInAtlas("Items", "Rake"), "");
  EXPECT_EQ(game::SpriteHelper::GetGenericSpriteInAtlas("Inventory", "view"), "Sprites/Common/Inventory/view");
  EXPECT_EQ(game::SpriteHelper::GetSpriteInAtlasFullURL("Sprites/Items/DogItems", "Plunger"),
            "Sprites/Items/DogItems/Plunger");
  game::Tools::SetPrefGlobalString("CurrentMission", "Fire");
  EXPECT_EQ(game::SpriteHelper::GetSpriteInAtlas("Items", "Plunger"), "") << "another mission's atlas";
  // A name has to be a plain file name. "DogItems/Plunger" below "Sprites/Items" would spell the
  // path of a picture that was found above, yet it is refused because of its separator.
  for (const char* bad : {"../Plunger", "DogItems/Plunger", "", ".."}) {
    EXPECT_EQ(game::SpriteHelper::GetSpriteInAtlasFullURL("Sprites/Items", bad), "") << bad;
  }
}

}  // namespace
}  // namespace scenetest
