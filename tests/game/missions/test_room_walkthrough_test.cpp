// The test room played by its play script through the real input path, headless: items picked
// up, combined, used on a drawer, the room left and entered again, the game restarted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/boot/boot.h"
#include "game/context/game_engine.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/storage/prefs.h"

namespace {

namespace fs = std::filesystem;

// Plays a script file against the booted test room and passes if the script returns 0. The game
// adds its own verbs to the script, and a restart asked for by the script boots the same engine
// again with the same options. The engine lives in an inner block, so it is gone before the shared
// links are cleared and its save directory is removed.
TEST(TestRoomWalkthrough, PlaysThroughAndResumes) {
  std::string pattern = (fs::temp_directory_path() / "casework_room_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path save = pattern;
  // Starts as a failure, so that success has to come from the script.
  int rc = 1;
  std::string out;
  {
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.dataOverlays = {fs::path(CASEWORK_TEST_DIR) / "fixtures" / "room" / "data"};
    c.saveDir = save;
    c.headless = true;
    eng::log::SetQuiet(true);
    eng::Engine engine(c);
    game::SoundsManager::SetApplicationQuitting(false);
    const game::BootOptions boot{.firstScene = "TestRoom"};
    game::Boot(engine, boot);
    eng::PlayScript script(engine);
    script.SetRestart([&] { game::Restart(engine, boot); });
    game::AddPlayScriptVerbs(script);
    // The script's output is held back and printed with the result if the run fails.
    testing::internal::CaptureStdout();
    rc = script.RunFile(fs::path(CASEWORK_TEST_DIR) / "walkthroughs" / "room" / "test_room.script");
    out = testing::internal::GetCapturedStdout();
  }
  game::RoomLinks::Reset();
  game::SceneHooks::Reset();
  game::Prefs::Bind(nullptr);
  game::BindGameEngine(nullptr);
  std::error_code ec;
  fs::remove_all(save, ec);

  EXPECT_EQ(rc, 0) << out;
}

}  // namespace
