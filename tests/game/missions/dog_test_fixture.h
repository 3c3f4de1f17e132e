#pragma once
// A headless engine booted into a Dog room, stepped by hand, with a fresh store: what the Dog
// room and panel tests share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/boot/boot.h"
#include "game/context/game_engine.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/inventory/grid_item.h"
#include "game/missions/dog/dog_kitchen_manager.h"
#include "game/scene/base_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"
#include "game/storage/prefs.h"
#include "tests/game/missions/booted_game_fixture.h"

namespace dogtest {

namespace fs = std::filesystem;
using game::DogKitchenManager;

class DogTest : public missiontest::BootedGameTest {
 protected:
  const char* FirstScene() const override { return "DogKitchen"; }
  DogKitchenManager* Kitchen() { return Find<DogKitchenManager>("DogKitchenManager"); }
};

}  // namespace dogtest
