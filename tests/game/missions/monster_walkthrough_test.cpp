// The Monster case's play scripts (tests/walkthroughs/monster_*.script) played headless from
// "MonsterDoors" with a fresh store, every game verb present, through the real input path.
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
#include "game/hud/hud_script_verbs.h"
#include "game/inventory/grid_manager.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"
#include "game/storage/prefs.h"

namespace {

namespace fs = std::filesystem;

class MonsterWalkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(MonsterWalkthrough, Plays) {
  std::string pattern = (fs::temp_directory_path() / "casework_monster_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path save = pattern;
  int rc = 1;
  std::string out;
  {
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.saveDir = save;
    c.headless = true;
    eng::log::SetQuiet(true);
    eng::Engine engine(c);
    game::SoundsManager::SetApplicationQuitting(false);
    const game::BootOptions boot{.firstScene = "MonsterDoors"};
    game::Boot(engine, boot);
    // Until the HUD's links fill it: the item in hand is the grid's selection.
    if (!game::SceneHooks::hooks().selectedItem) {
      game::SceneHooks::hooks().selectedItem = [](game::GridManager& grid) { return grid.selectedItem; };
    }
    eng::PlayScript script(engine);
    script.SetRestart([&] { game::Restart(engine, boot); });
    // The scripts' screenshots go with the store, unless a folder is named to look at them.
    const char* shots = std::getenv("CASEWORK_SHOTS_DIR");
    script.SetShotsDir(shots && *shots ? fs::path(shots) : save);
    game::AddPlayScriptVerbs(script);
    game::AddHudVerbs(script);
    testing::internal::CaptureStdout();
    rc = script.RunFile(fs::path(CASEWORK_TEST_DIR) / "walkthroughs" / (std::string(GetParam()) + ".script"));
    out = testing::internal::GetCapturedStdout();
  }
  game::RoomLinks::Reset();
  game::SceneHooks::Reset();
  game::General::ResetTransientFlags();
  game::Prefs::Bind(nullptr);
  game::BindGameEngine(nullptr);
  std::error_code ec;
  fs::remove_all(save, ec);
  EXPECT_EQ(rc, 0) << out;
}

INSTANTIATE_TEST_SUITE_P(Scripts, MonsterWalkthrough,
                         ::testing::Values("monster_tutorial_order", "monster_scare_first", "monster_resume_trap"));

}  // namespace
