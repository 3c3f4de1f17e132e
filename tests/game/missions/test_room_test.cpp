// The test room over the real HUD, headless, through its handlers (no input): both items picked
// up, merged in the grid, the result used on a drawer, the room left and entered again, the game
// restarted; every step survives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/boot/boot.h"
#include "game/context/game_engine.h"
#include "game/hud/hud.h"
#include "game/hud/hud_links.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/items_manager.h"
#include "game/scene/base_manager_hooks.h"
#include "game/scene/interactable.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"
#include "tests/game/missions/test_room.h"

namespace roomtest {
namespace {

namespace fs = std::filesystem;
namespace Tools = game::Tools;

// Boots the engine on a temporary save directory with the test scenes laid over the real data, and
// plays the room by calling handlers by name or directly. Progress is checked in three places that
// must agree: the objects shown, the items held and the stored flags. Leaving the room and
// restarting the game then show which of it is rebuilt from the store. Restart uses the same boot
// options as the first start, so the game comes back up with the same settings.
class TestRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_testroom_XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so it needs the string's own buffer; the
    // finished path is read from there afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.dataOverlays = {fs::path(CASEWORK_TEST_DIR) / "fixtures" / "room" / "data"};
    c.saveDir = dir_;
    c.headless = true;
    eng::log::SetQuiet(true);
    engine_ = std::make_unique<eng::Engine>(c);
    // This flag and the ones reset below are shared by the whole process, so an earlier test may
    // have left them changed.
    game::SoundsManager::SetApplicationQuitting(false);
    game::General::ResetTransientFlags();
    // The links and hooks go in before Boot, which is given the room that will need them.
    game::InstallHudLinks();
    game::InstallBaseManagerHooks();
    game::Boot(*engine_, boot_);
  }
  void TearDown() override {
    // The engine goes first, while the links and bindings it may use still stand. The shared ones
    // are cleared after it, and the save directory goes last.
    engine_.reset();
    game::RoomLinks::Reset();
    game::SceneHooks::Reset();
    game::Prefs::Bind(nullptr);
    game::BindGameEngine(nullptr);
    std::error_code ec;
    // With an error code given, a failed removal does not throw out of the teardown.
    fs::remove_all(dir_, ec);
  }
  void Seconds(float s) {
    // Thirty frames a second, the fraction dropped: 3.5 seconds are 105 frames.
    for (int i = 0; i < static_cast<int>(s * 30); ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  void Call(const char* binding) {
    const auto r = eng::InvokeBinding(engine_->world(), binding);
    // A failed assertion returns from this helper alone. The test is marked as failed but carries
    // on after the call.
    ASSERT_TRUE(r.ok) << binding << ": " << r.error;
  }
  // The object below the room's containers, active or not.
  eng::GameObject* Below(const char* container, const char* name) {
    eng::GameObject* c = engine_->world().Find(container);
    return c ? c->Find(name) : nullptr;
  }
  bool Shown(const char* container, const char* name) {
    eng::GameObject* o = Below(container, name);
    return o && o->activeInHierarchy();
  }
  game::GridManager* Grid() {
    game::HUD* hud = game::HUD::Existing();
    return hud ? hud->gridManager : nullptr;
  }
  // Run once after coming back through the door and once after a restart, so both ways in must
  // lead to the same state. The mission is named outright in some of the reads, which shows under
  // which mission the values were stored.
  void ExpectTheRoomAsLeft(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(engine_->world().activeSceneName(), "TestRoom");
    EXPECT_FALSE(Shown("Items", "Rubber"));
    EXPECT_FALSE(Shown("Items", "RollingPin"));
    EXPECT_TRUE(Shown("SceneElements", "PlungerDrawer"));
    EXPECT_TRUE(game::ItemsManager::GetItems().empty());
    EXPECT_TRUE(Tools::GetPrefBool("Dog", "PlumberUsed", false));
    EXPECT_TRUE(Tools::ContainsProgressPref("PlumberUsed"));
    EXPECT_EQ(Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "TestRoom");
    EXPECT_EQ(Tools::GetPrefString("LastScenePlayedGlobalDog", ""), "TestRoom");
  }

  fs::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  game::BootOptions boot_{.firstScene = "TestRoom"};
};

TEST_F(TestRoomTest, PlayedThroughItSurvivesLeavingAndRestarting) {
  Seconds(1);
  ASSERT_NE(game::HUD::Existing(), nullptr) << "the room asks for the HUD";
  ASSERT_NE(Grid(), nullptr);
  EXPECT_EQ(Tools::GetCurrentMission(), "Dog");
  EXPECT_TRUE(Shown("Items", "Rubber"));
  EXPECT_FALSE(Shown("SceneElements", "PlungerDrawer"));

  Call("TestRoomManager.PickUpRubber");
  // Gives the item time to fly to the briefcase before the next one is picked up.
  Seconds(3.5f);
  Call("TestRoomManager.PickUpRollingPin");
  Seconds(3.5f);
  EXPECT_TRUE(game::ItemsManager::ContainsItem("Rubber"));
  EXPECT_TRUE(game::ItemsManager::ContainsItem("RollingPin"));
  EXPECT_FALSE(Shown("Items", "Rubber")) << "it flew to the briefcase";
  EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Rubber"));

  game::GridManager* grid = Grid();
  // Merges the two in the grid, away from the room. The flag this sets is the one that keeps both
  // items off the room's shelves later.
  ASSERT_TRUE(grid->DoCombination(grid->GetGridItem("Rubber"), grid->GetGridItem("RollingPin")));
  EXPECT_EQ(game::ItemsManager::GetItems(), game::StringList{"Plunger"});
  EXPECT_TRUE(Tools::GetPrefBool("RolllingPinUsed"));

  auto* room = engine_->world().FindComponent<TestRoomManager>();
  ASSERT_NE(room, nullptr);
  eng::GameObject* drawer = engine_->world().Find("Drawer2");
  ASSERT_NE(drawer, nullptr);
  // Goes through the general entry for using an item on an object, not straight to the room's
  // DoCombination.
  room->CombineItems(grid->GetGridItem("Plunger"), drawer->GetComponent<game::Interactable>());
  // The item is gone and the flag is set at once; the picture on the drawer is given a second to
  // fade in.
  EXPECT_TRUE(game::ItemsManager::GetItems().empty());
  EXPECT_TRUE(Tools::GetPrefBool("PlumberUsed"));
  Seconds(1);
  EXPECT_TRUE(Shown("SceneElements", "PlungerDrawer"));

  Call("TestRoomManager.ClickDoor");
  Seconds(2);
  EXPECT_EQ(engine_->world().activeSceneName(), "TestHall");
  // The hall has become the last scene played, so the check after the return proves that the room
  // recorded itself anew.
  EXPECT_EQ(Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "TestHall");
  Call("TestHallManager.ClickDoor");
  Seconds(2);
  ExpectTheRoomAsLeft("entered again");

  game::Restart(*engine_, boot_);
  Seconds(1);
  ExpectTheRoomAsLeft("after a restart");
}

TEST_F(TestRoomTest, AnItemPickedUpAndNotUsedStaysHeldAndHidden) {
  Seconds(1);
  Call("TestRoomManager.PickUpRubber");
  Seconds(3.5f);
  // Restarted with the item held but not merged: the saved inventory alone has to keep it hidden.
  game::Restart(*engine_, boot_);
  Seconds(1);
  EXPECT_TRUE(game::ItemsManager::ContainsItem("Rubber"));
  ASSERT_NE(Grid(), nullptr);
  EXPECT_NE(Grid()->GetGridItem("Rubber"), nullptr) << "the grid is rebuilt from the saved list";
  EXPECT_FALSE(Shown("Items", "Rubber"));
  // The other item still lies there, so picking up one does not hide both.
  EXPECT_TRUE(Shown("Items", "RollingPin"));
}

}  // namespace
}  // namespace roomtest
