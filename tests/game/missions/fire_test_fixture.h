#pragma once
// A headless engine booted into a Fire room, stepped by hand, with a fresh store: what the Fire
// room and panel tests share.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/inventory/items_manager.h"
#include "game/missions/fire/fire_base_manager.h"
#include "game/scene/panel_checks.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/booted_game_fixture.h"

namespace firetest {

class FireTest : public missiontest::BootedGameTest {
 protected:
  const char* FirstScene() const override { return "FireLiving"; }
  game::FireBaseManager* Room() { return world().FindComponent<game::FireBaseManager>(); }
  // A panel from its prefab, shown as its openers show it.
  template <class T>
  T* Open(const char* name) {
    eng::GameObject* panel = game::PanelChecks::OpenPanel(std::string("Prefabs/Fire/") + name, name);
    Frames(1);
    return panel ? panel->GetComponent<T>() : nullptr;
  }
  static bool Held(const char* item) { return game::ItemsManager::ContainsItem(item); }
  static void Set(const char* flag) { game::Tools::SetPrefBool(flag, true); }
  static bool Is(const char* flag) { return game::Tools::GetPrefBool(flag); }
};

}  // namespace firetest
