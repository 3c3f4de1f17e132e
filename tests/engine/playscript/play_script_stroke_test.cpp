// The stroke verb: one unlifted press through world points, in small steps a frame each, seen
// by a component reading the raw world pointer; and its argument errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/world_pointer.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"

namespace {

// Writes down the world pointer of every frame.
class StrokeProbe : public eng::Component {
 public:
  struct Seen {
    bool pressed, held, released;
    eng::Vec2 world;
  };
  // Static because the engine creates the component from scene data and the tests hold no pointer
  // to it. The list outlives each test, so the fixture has to clear it.
  static inline std::vector<Seen> seen;
  void Update() override {
    const eng::WorldPointer p = eng::ReadWorldPointer(engine().input(), engine().viewport(), engine().camera());
    // Idle frames are left out, so after one stroke the first entry is the press and the last is
    // the release.
    if (p.pressed || p.held || p.released) seen.push_back({p.pressed, p.held, p.released, p.world});
  }
  static void Describe(eng::TypeBuilder<StrokeProbe>&) {}
};
// The scene data below asks for this component by its name as a string, so the type has to be
// registered under it.
CASEWORK_COMPONENT(StrokeProbe);

// A headless engine with a small scene: a camera, and a probe that records what the stroke verb
// does to the world pointer.
class PlayScriptStroke : public ::testing::Test {
 protected:
  PlayScriptStroke() {
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("playscript_stroke_" + std::to_string(::getpid()));
    eng::EngineConfig config;
    config.dataRoot = dir;
    config.saveDir = dir;
    config.headless = true;
    engine_ = std::make_unique<eng::Engine>(config);
    script_ = std::make_unique<eng::PlayScript>(*engine_);
    // The camera stands off the origin at x = 1, so a stroke that ignored its position would land
    // one unit away from the points it was given.
    nlohmann::json cam = {{"name", "Main Camera"}, {"position", {1, 0}}, {"components", {{{"type", "Camera"}}}}};
    nlohmann::json probe = {{"name", "Probe"}, {"components", {{{"type", "StrokeProbe"}}}}};
    engine_->world().LoadSceneFromData("T", {{"objects", {cam, probe}}});
    StrokeProbe::seen.clear();
  }
  int Run(const std::string& text) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int result = script_->RunText(text, "t.script");
    ::testing::internal::GetCapturedStdout();
    // Kept for the tests' checks and failure messages. Each Run overwrites it, so look at it
    // before the next one.
    err_ = ::testing::internal::GetCapturedStderr();
    return result;
  }
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::PlayScript> script_;
  std::string err_;
};

TEST_F(PlayScriptStroke, PressesMovesInSmallStepsAndReleasesAtTheLastPoint) {
  // Three points make two legs, 4 units to the right and then 2.5 up, with the corner at (2, -1).
  ASSERT_EQ(Run("stroke -2 -1 2 -1 2 1.5\n"), eng::PlayScript::kPassed) << err_;
  const auto& s = StrokeProbe::seen;
  // Stops the test here if too little was recorded, since front() and back() on an empty list are
  // undefined.
  ASSERT_GE(s.size(), 3u);
  EXPECT_TRUE(s.front().pressed);
  EXPECT_NEAR(s.front().world.x, -2, 0.02);
  EXPECT_NEAR(s.front().world.y, -1, 0.02);
  EXPECT_TRUE(s.back().released);
  EXPECT_NEAR(s.back().world.x, 2, 0.02);
  EXPECT_NEAR(s.back().world.y, 1.5, 0.02);
  bool passedCorner = false;
  for (size_t i = 1; i < s.size(); ++i) {
    // Also holds across the corner, where the direction changes. The extra 0.02 is the same
    // tolerance the position checks use.
    EXPECT_LE((s[i].world - s[i - 1].world).Length(), eng::PlayScript::kStrokeStep + 0.02f) << "step " << i;
    // The loop starts after the press and this leaves out the release, so every frame between them
    // must be held with no second press or lift.
    if (i + 1 < s.size()) {
      EXPECT_TRUE(s[i].held && !s[i].pressed && !s[i].released) << "step " << i;
    }
    if ((s[i].world - eng::Vec2{2, -1}).Length() < 0.02f) passedCorner = true;
  }
  EXPECT_TRUE(passedCorner) << "every given point is visited";
}

TEST_F(PlayScriptStroke, RefusesMalformedPoints) {
  // In turn: no numbers, a single point, an odd count, a word in place of a number, and nan, which
  // C's number parsing accepts but which is no usable coordinate.
  for (const char* text : {"stroke\n", "stroke 0 0\n", "stroke 0 0 1\n", "stroke 0 0 one 1\n", "stroke 0 0 1 nan\n"}) {
    SCOPED_TRACE(text);
    script_ = std::make_unique<eng::PlayScript>(*engine_);
    EXPECT_EQ(Run(text), eng::PlayScript::kFailed);
    EXPECT_NE(err_.find("stroke takes X1 Y1 X2 Y2"), std::string::npos) << err_;
  }
  // The list is not cleared between rows, so this one check covers all of the runs above.
  EXPECT_TRUE(StrokeProbe::seen.empty()) << "nothing was pressed";
}

TEST_F(PlayScriptStroke, AStrokeLongerThanTheScriptsTimeIsRefusedUnplayed) {
  // The second row's second leg is 6e38 long, beyond the largest float of about 3.4e38, and must
  // still be refused like any overlong stroke. The third row is refused for its time and not for
  // its number of steps.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"stroke 0 0 1e30 1e30\n", "more than 5000 steps"},
      {"stroke 0 0 3e38 0 -3e38 0\n", "more than 5000 steps"},
      {"limit 1\nstroke 0 0 100 0\n", "time limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    script_ = std::make_unique<eng::PlayScript>(*engine_);
    EXPECT_EQ(Run(c.text), eng::PlayScript::kFailed);
    EXPECT_NE(err_.find(c.message), std::string::npos) << err_;
  }
  // Not even the first press was recorded, so the length is checked before the pointer goes down.
  EXPECT_TRUE(StrokeProbe::seen.empty());
}

}  // namespace
