// Frame fingerprints: steady while nothing visible changes, different for every kind of visible
// change, and taking one draws nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "offscreen.h"

using eng::Color;
using nlohmann::json;
using rendertest::Offscreen;

namespace {

// A label drawn through the renderer's text path.
class Caption : public eng::Graphic {
 public:
  std::string text = "Hello";
  // The group's alpha is multiplied into the colour handed to DrawText, which is how a fading
  // CanvasGroup affects this label.
  void Draw(eng::Renderer& r, const eng::Affine& toCanvas, float alpha) override {
    eng::TextStyle style;
    style.fontSize = 30;
    Color c = color;
    c.a *= alpha;
    r.DrawText(this, text, style, toCanvas, LocalRect(), c);
  }
  static void Describe(eng::TypeBuilder<Caption>& t) { t.Field("text", &Caption::text); }
};
CASEWORK_COMPONENT(Caption);

// Holds one small scene and the renderer that fingerprints it. The screen has to be declared
// before r, which is a reference to the renderer inside it.
class FrameFingerprintTest : public ::testing::Test {
 public:  // the cases' lambdas reach in
  Offscreen screen{480, 270};
  eng::Renderer& r = screen.renderer();
  eng::World world;

  // Runs before each test and is also called again for every case in the table below, so it must
  // work on a world that already holds a scene. References to objects taken before a reload must
  // not be used after it.
  void SetUp() override {
    json cam = {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}}}}};
    json sprite = {{"name", "Square"}, {"position", {1, 0}}, {"size", {1, 1}},
                   {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Sample/Square"}}}}};
    json hidden = {{"name", "Hidden"}, {"size", {1, 1}},
                   {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Sample/TwoTone"}}}}};
    // The CanvasGroup is there so that a test can fade the caption through its parent.
    json ui = {{"name", "UI"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}, {{"type", "CanvasGroup"}}}},
               {"children", json::array({{{"name", "Caption"}, {"size", {400, 80}},
                                          {"components", {{{"type", "Caption"}}}}}})}};
    world.LoadSceneFromData("T", {{"objects", {cam, sprite, hidden, ui}}});
    // Makes the sprite fully transparent while its object stays active, so it is in the scene but
    // cannot be seen.
    world.Find("Hidden")->GetComponent<eng::SpriteRenderer>()->color = Color::Clear();
  }
  // Looks the camera up anew on each call, so changes to it since the last fingerprint are taken
  // into account.
  uint64_t Fingerprint() { return r.Fingerprint(world, eng::CurrentCamera(world)); }
  // Dereferences without a check, so it may only be used while the scene has an active object of
  // that name with a SpriteRenderer.
  eng::SpriteRenderer& Square() { return *world.Find("Square")->GetComponent<eng::SpriteRenderer>(); }
};

TEST_F(FrameFingerprintTest, SteadyWhileNothingChangesAndDrawsNothing) {
  const uint64_t first = Fingerprint();
  EXPECT_EQ(Fingerprint(), first);
  // Not one pixel may differ from black after two fingerprints.
  EXPECT_EQ(screen.Count(0, 0, 480, 270, [](rendertest::Rgba p) { return p.r + p.g + p.b > 0; }), 0);
  // Drawing the frame for real leaves the fingerprint as it was.
  r.DrawWorld(world, eng::CurrentCamera(world));
  // Shows that the same scene does leave bright pixels once drawn, which gives the zero count
  // above its meaning.
  EXPECT_GT(screen.Count(0, 0, 480, 270, [](rendertest::Rgba p) { return p.g > 200; }), 100);
  // Whatever the renderer prepared or kept while drawing must not enter the fingerprint.
  EXPECT_EQ(Fingerprint(), first);
}

TEST_F(FrameFingerprintTest, EveryVisibleChangeChangesIt) {
  struct Case {
    const char* what;
    // Receives the fixture as an argument, so the lambdas capture nothing and look up their
    // objects in the scene loaded for their own case.
    std::function<void(FrameFingerprintTest&)> change;
  };
  // Several changes are deliberately slight: a move of 0.01 units, one colour channel halved, and
  // "Hello" turned into "Hallo", which has the same length, so comparing lengths would not notice
  // it.
  const Case cases[] = {
      {"moved", [](FrameFingerprintTest& t) { t.world.Find("Square")->transform.position.x += 0.01f; }},
      {"rotated", [](FrameFingerprintTest& t) { t.world.Find("Square")->transform.rotation = 3; }},
      {"tinted", [](FrameFingerprintTest& t) { t.Square().color = {1, 0.5f, 1, 1}; }},
      {"other sprite", [](FrameFingerprintTest& t) { t.Square().sprite = "Sprites/Sample/TwoTone"; }},
      {"mirrored", [](FrameFingerprintTest& t) { t.Square().flipX = true; }},
      {"grown past its raster", [](FrameFingerprintTest& t) { t.world.Find("Square")->transform.scale = {4, 4}; }},
      {"hidden", [](FrameFingerprintTest& t) { t.world.Find("Square")->SetActive(false); }},
      {"group faded",
       [](FrameFingerprintTest& t) { t.world.Find("UI")->GetComponent<eng::CanvasGroup>()->alpha = 0.5f; }},
      {"new text",
       [](FrameFingerprintTest& t) { t.world.Find("UI/Caption")->GetComponent<Caption>()->text = "Hallo"; }},
      {"camera background",
       [](FrameFingerprintTest& t) { eng::CurrentCameraComponent(t.world)->backgroundColor = {0, 0, 0.5f, 1}; }},
      {"clear colour", [](FrameFingerprintTest& t) { t.r.SetClearColor({0.1f, 0, 0, 1}); }},
      {"window size", [](FrameFingerprintTest& t) { t.r.SetViewport(eng::Viewport{640, 270}); }},
  };
  for (const Case& c : cases) {
    SetUp();  // a fresh scene and renderer settings for each change
    // The clear colour and the viewport belong to the renderer, not to the world, so reloading the
    // scene does not reset them.
    r.SetClearColor(Color::Black());
    r.SetViewport(eng::Viewport{480, 270});
    // Taken again for each case, so every change is compared with its own starting state and not
    // with the result of an earlier case.
    const uint64_t before = Fingerprint();
    c.change(*this);
    EXPECT_NE(Fingerprint(), before) << c.what;
  }
}

TEST_F(FrameFingerprintTest, ChangesNobodyCanSeeLeaveItAlone) {
  const uint64_t before = Fingerprint();
  world.Find("Hidden")->transform.position.x += 2;  // fully transparent
  // A name is never drawn. The rename comes last because the object can no longer be found as
  // "Square" afterwards.
  world.Find("Square")->name = "Renamed";
  // One comparison covers both changes, so a failure does not tell which of them was noticed.
  EXPECT_EQ(Fingerprint(), before);
}

}  // namespace
