// A window is drawn and presented only when its frame changed, or when the window asks for
// its pixels again.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
#define CASEWORK_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASEWORK_LEAK_CHECKED 1
#endif
#endif
#ifdef CASEWORK_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

// SDL's offscreen driver gives a real window without a display, for this test only.
class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef CASEWORK_LEAK_CHECKED
    // The offscreen driver's GL libraries keep what they allocate and are unloaded before the
    // leak checker can name them, so no suppression reaches them: what this test's window
    // allocates is not counted. Our own code is leak-checked by every other test.
    __lsan_disable();
#endif
    if (const char* v = getenv("SDL_VIDEODRIVER")) saved_ = v;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string pattern = (fs::temp_directory_path() / "casework_present_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    save_ = pattern;
  }
  void TearDown() override {
#ifdef CASEWORK_LEAK_CHECKED
    __lsan_enable();
#endif
    if (saved_.empty()) unsetenv("SDL_VIDEODRIVER");
    else setenv("SDL_VIDEODRIVER", saved_.c_str(), 1);
    std::error_code ec;
    fs::remove_all(save_, ec);
  }
  eng::EngineConfig Config() const {
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.saveDir = save_;
    c.windowWidth = 320;
    c.windowHeight = 180;
    return c;
  }

 private:
  std::string saved_;
  fs::path save_;
};

TEST_F(OffscreenWindow, PresentsOnlyFramesThatChanged) {
  eng::Engine engine(Config());
  if (!engine.windowed()) GTEST_SKIP() << "no offscreen window here: " << SDL_GetError();
  nlohmann::json square = {{"name", "Square"}, {"size", {1, 1}},
                           {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Sample/Square"}}}}};
  engine.world().LoadSceneFromData("T", {{"objects", nlohmann::json::array({square})}});

  EXPECT_TRUE(engine.Frame(1.f / 60)) << "the first frame is always drawn";
  EXPECT_FALSE(engine.Frame(1.f / 60));
  EXPECT_FALSE(engine.Frame(1.f / 60));
  engine.world().Find("Square")->transform.position.x = 1;
  EXPECT_TRUE(engine.Frame(1.f / 60)) << "a moved sprite";
  EXPECT_FALSE(engine.Frame(1.f / 60));

  // The window lost its pixels (uncovered, resized): drawn again though nothing moved.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(engine.window());
  ASSERT_EQ(SDL_PushEvent(&exposed), 1);
  EXPECT_TRUE(engine.Frame(1.f / 60));
  EXPECT_FALSE(engine.Frame(1.f / 60));
  EXPECT_EQ(engine.framesPresented(), 3u);
  EXPECT_EQ(engine.framesUnchanged(), 4u);
}

TEST_F(OffscreenWindow, ADebugViewDrawsEveryFrame) {
  eng::EngineConfig c = Config();
  c.debugDraw = true;
  eng::Engine engine(c);
  if (!engine.windowed()) GTEST_SKIP() << "no offscreen window here: " << SDL_GetError();
  engine.world().LoadSceneFromData("T", {{"objects", nlohmann::json::array()}});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(engine.Frame(1.f / 60));
}

}  // namespace
