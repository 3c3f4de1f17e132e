#pragma once
// A headless engine booted into a War room, stepped by hand, with a fresh store: what the War
// room tests share.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/inventory/items_manager.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/booted_game_fixture.h"

namespace wartest {

class WarTest : public missiontest::BootedGameTest {
 protected:
  const char* FirstScene() const override { return "WarDoors"; }

  // The briefcase filled to its 15 slots with stand-ins.
  void FillBriefcase() {
    for (int i = 0; game::ItemsManager::GetItems().size() < game::ItemsManager::MAX; ++i) {
      Hold(("Filler" + std::to_string(i)).c_str());
    }
  }
  void EmptyBriefcase() {
    for (const std::string& item : game::ItemsManager::GetItems()) game::HUD::Instance()->RemoveItem(item);
  }
  bool Locked() { return game::General::ActionsInactive; }
  // Frames until input is free again (at most `seconds`); true when it is.
  bool UntilUnlocked(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30) && Locked(); ++i) Frames(1);
    return !Locked();
  }
  std::string Scene() { return std::string(world().activeSceneName()); }
};

}  // namespace wartest
