// The first frame of a scene: one switched to at a frame's end is drawn only after its
// components have started, so what their Start sets up (labels, layouts) is in that frame.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"

namespace {

namespace fs = std::filesystem;

// A probe graphic counts its draws in two static counters, split by whether its own Start has
// already run. The tests write small JSON scenes into a fresh temporary directory, point a
// headless engine at it and trigger one draw. The counters are static because scene loading
// creates the probe, so the tests have no instance to ask. They must be zeroed after the scene is
// loaded and before the draw being measured.
class StartProbe : public eng::Graphic {
 public:
  static inline int drawsBeforeStart = 0;
  static inline int drawsAfterStart = 0;
  void Start() override { started_ = true; }
  void Draw(eng::Renderer&, const eng::Affine&, float) override { ++(started_ ? drawsAfterStart : drawsBeforeStart); }

 private:
  bool started_ = false;
};

class SwitchOnUpdate : public eng::Component {
 public:
  void Update() override { world().LoadScene("Second"); }
};

// The scene JSON in the tests names these classes in its "type" fields, so the strings there must
// change with the class names.
CASEWORK_COMPONENT(StartProbe);
CASEWORK_COMPONENT(SwitchOnUpdate);

// The parent directory is made first because ofstream does not create directories. The temporary
// stream closes at the end of its statement, so the text is on disk before an engine reads it.
void Write(const fs::path& file, const char* text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(FirstFrame, ASceneSwitchedToAtAFramesEndIsDrawnAfterItsStart) {
  std::string pattern = (fs::temp_directory_path() / "casework_first_frame_XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and dir may be
  // taken from pattern only after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  Write(dir / "Scenes" / "First.json", R"({"objects": [{"name": "Switch", "components": [{"type": "SwitchOnUpdate"}]}]})");
  Write(dir / "Scenes" / "Second.json", R"({"objects": [{"name": "UI", "layer": "ui",
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Probe", "size": [100, 100], "components": [{"type": "StartProbe"}]}]}]})");
  {
    eng::EngineConfig c;
    c.dataRoot = dir;
    c.saveDir = dir / "save";
    c.headless = true;
    c.renderAll = true;
    eng::Engine engine(c);
    ASSERT_TRUE(engine.world().LoadScene("First"));
    StartProbe::drawsBeforeStart = StartProbe::drawsAfterStart = 0;
    engine.Frame(eng::kSimulatedFrame);  // First asks for Second: switched at this frame's end
    ASSERT_EQ(engine.world().activeSceneName(), "Second");
    EXPECT_EQ(StartProbe::drawsBeforeStart, 0);
    // Exactly one draw is expected: 0 would mean the new scene missed the frame that switched to
    // it.
    EXPECT_EQ(StartProbe::drawsAfterStart, 1);
  }
  // The engine's block has closed, so it is destroyed before its data and save directories go. The
  // error_code overload keeps a failed cleanup from throwing.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

TEST(FirstFrame, AScreenshotBeforeAnyFrameShowsTheSceneStarted) {
  std::string pattern = (fs::temp_directory_path() / "casework_first_shot_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  Write(dir / "Scenes" / "Second.json", R"({"objects": [{"name": "UI", "layer": "ui",
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Probe", "size": [100, 100], "components": [{"type": "StartProbe"}]}]}]})");
  {
    eng::EngineConfig c;
    c.dataRoot = dir;
    c.saveDir = dir / "save";
    c.headless = true;
    eng::Engine engine(c);
    ASSERT_TRUE(engine.world().LoadScene("Second"));
    // No Frame runs in this test, so the probe's Start has to come from LoadScene or from
    // Screenshot itself.
    StartProbe::drawsBeforeStart = StartProbe::drawsAfterStart = 0;
    ASSERT_TRUE(engine.Screenshot(dir / "shot.png"));
    EXPECT_EQ(StartProbe::drawsBeforeStart, 0);
    EXPECT_EQ(StartProbe::drawsAfterStart, 1);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
