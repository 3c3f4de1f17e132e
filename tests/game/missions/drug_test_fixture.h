#pragma once
// A headless engine booted into a Drug room, stepped by hand, with a fresh store: what the Drug
// room tests share (the street, hospital and university tests, and the office, party and
// panel tests).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/inventory/items_manager.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/booted_game_fixture.h"

namespace drugtest {

class DrugTest : public missiontest::BootedGameTest {
 protected:
  const char* FirstScene() const override { return "DrugDoors"; }

  // Whether the mission's progress list has the step.
  bool HasStep(const char* key) { return game::Tools::ContainsProgressPref(key); }
  // An object of the room by name, wherever it sits, active or not.
  eng::GameObject* FindObjectNamed(const char* name) {
    for (const auto& root : world().sceneRoots()) {
      if (root->name == name) return root.get();
      if (eng::GameObject* below = root->FindDeep(name)) return below;
    }
    return nullptr;
  }
  std::string Scene() { return std::string(world().activeSceneName()); }
};

}  // namespace drugtest
