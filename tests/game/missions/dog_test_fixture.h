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

namespace dogtest {

namespace fs = std::filesystem;
using game::DogKitchenManager;

class DogTest : public ::testing::Test {
 protected:
  virtual const char* FirstScene() const { return "DogKitchen"; }
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_dog_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.saveDir = dir_;
    c.headless = true;
    eng::log::SetQuiet(true);
    engine_ = std::make_unique<eng::Engine>(c);
    game::SoundsManager::SetApplicationQuitting(false);
    game::General::ResetTransientFlags();
    game::Boot(*engine_, {.firstScene = FirstScene()});
    Frames(3);
  }
  void TearDown() override {
    engine_.reset();
    game::RoomLinks::Reset();
    game::SceneHooks::Reset();
    game::General::ResetTransientFlags();
    game::Prefs::Bind(nullptr);
    game::BindGameEngine(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 30.f + 0.5f)); }
  eng::World& world() { return engine_->world(); }
  template <class T>
  T* Find(const char* name) {
    eng::GameObject* o = world().Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  DogKitchenManager* Kitchen() { return Find<DogKitchenManager>("DogKitchenManager"); }
  void Load(const char* scene) {
    world().LoadScene(scene);
    Frames(3);
  }
  // The item in hand used on the scene object `target` (found anywhere, active).
  void Use(game::BaseManager& room, const std::string& item, const std::string& target) {
    eng::GameObject& slotObject = world().CreateObject("TestSlot");
    auto& slot = slotObject.AddComponent<game::GridItem>();
    slot.itemName = item;
    eng::GameObject* t = world().Find(target);
    ASSERT_NE(t, nullptr) << target;
    room.CombineItems(&slot, t->GetComponent<game::Interactable>());
    world().Destroy(&slotObject);
    Frames(1);
  }
  // Into the inventory as the HUD keeps it (slot and stored list), quietly.
  void Hold(const char* item) { game::HUD::Instance()->AddItem(item, false, false, false, false); }
  std::string LastShout() { return game::HUD::Instance()->dialogController->lastShoutKey; }
  eng::GameObject* Child(const char* container, const char* name) {
    eng::GameObject* c = world().Find(container);
    return c ? c->Find(name) : nullptr;
  }

  fs::path dir_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace dogtest
