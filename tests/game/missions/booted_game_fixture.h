#pragma once
// A headless engine booted into one room with a fresh store and frames stepped by hand: what
// the case tests share. A test names its first room; AfterBoot runs before the first frames.
#include <SDL.h>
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
#include "game/inventory/items_manager.h"
#include "game/inventory/grid_item.h"
#include "game/scene/base_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace missiontest {

class BootedGameTest : public ::testing::Test {
 protected:
  virtual const char* FirstScene() const = 0;
  virtual void AfterBoot() {}
  virtual int FramesAfterBoot() const { return 3; }

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "casework_case_XXXXXX").string();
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
    AfterBoot();
    Frames(FramesAfterBoot());
  }
  void TearDown() override {
    engine_.reset();
    game::RoomLinks::Reset();
    game::SceneHooks::Reset();
    game::General::ResetTransientFlags();
    game::Prefs::Bind(nullptr);
    game::BindGameEngine(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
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
  // An object under a container, active or not.
  eng::GameObject* Child(const char* container, const char* name) {
    eng::GameObject* c = world().Find(container);
    return c ? c->Find(name) : nullptr;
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
  bool Holds(const char* item) { return game::ItemsManager::ContainsItem(item); }

  // A room of the case, three frames in (its Start and restore have run).
  void Load(const char* scene) {
    world().LoadScene(scene);
    Frames(3);
  }
  // The scene script of the active room, by its class name.
  template <class T>
  T* Room(const char* className) {
    T* room = Find<T>(className);
    EXPECT_NE(room, nullptr) << className;
    return room;
  }
  std::string LastShout() { return game::HUD::Instance()->dialogController->lastShoutKey; }
  std::string LastDialog() { return game::HUD::Instance()->dialogController->lastDialogKey(); }
  // Whatever the presenter shows ends, as a tap on empty space.
  void Dismiss() {
    game::HUD::Instance()->ClickEmpty();
    Frames(1);
  }
  // The Escape key pressed and let go, as the player's keyboard sends it.
  void Escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    Frames(1);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    Frames(2);
  }
  // Mission-scoped flags of the current case.
  bool Flag(const char* key) { return game::Tools::GetPrefBool(key); }
  void SetFlag(const char* key, bool value = true) { game::Tools::SetPrefBool(key, value); }

  std::filesystem::path dir_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace missiontest
