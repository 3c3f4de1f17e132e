#pragma once
// A headless engine over the game's data with this folder's fixture scenes and panels on top,
// a fresh save store bound to Tools, the HUD's links installed, and the room "HudRoom" loaded.
// Frames are stepped by hand; input arrives as SDL events, as a player's would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_seams.h"
#include "game/hud/menu_controller.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/localization/localization_manager.h"
#include "game/scene/room_links.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace hudtest {

namespace fs = std::filesystem;

class HudFixture : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_hud_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.dataOverlays = {FixtureData()};
    c.saveDir = dir_;
    c.headless = true;
    engine_ = std::make_unique<eng::Engine>(c);
    game::SoundsManager::SetApplicationQuitting(false);
    game::BindGameEngine(engine_.get());
    game::Prefs::Bind(&engine_->prefs());
    game::LocalizationSettings settings;
    settings.dataRoot = FixtureData();
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    game::InstallHudLinks();
    game::Tools::SetPrefGlobalString("CurrentMission", Mission());
    ASSERT_TRUE(world().LoadScene(FirstScene()));
  }

  void TearDown() override {
    if (!engine_) return;  // skipped before the engine was made
    world().Clear();
    engine_->tweens().KillAll();
    engine_.reset();
    game::General::ResetTransientFlags();
    game::HUD::FadingIn = game::HUD::FadingOut = game::HUD::FadingScene = false;
    game::RoomLinks::Reset();
    game::HudSeams::Reset();
    game::LocalizationManager::DropInstance();
    game::LocalizationManager::Configure({});
    game::Prefs::Bind(nullptr);
    game::Prefs::ClearCache();
    game::BindGameEngine(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  virtual const char* Mission() const { return "Dog"; }
  virtual const char* FirstScene() const { return "HudRoom"; }

  static fs::path FixtureData() { return fs::path(CASEWORK_TEST_DIR) / "game" / "hud" / "data"; }
  eng::World& world() { return engine_->world(); }
  eng::Engine& engine() { return *engine_; }
  double now() const { return engine_->time().time; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  // Frames until `seconds` of game time have passed (at least one frame).
  void Advance(double seconds) {
    const double until = now() + seconds - 1e-6;
    do {
      engine_->Frame(eng::kSimulatedFrame);
    } while (now() < until);
  }

  // The HUD, built on first use.
  game::HUD& Hud() {
    game::HUD* hud = game::HUD::Instance();
    EXPECT_NE(hud, nullptr);
    return *hud;
  }

  // A key pressed in one frame and released in the next, as the play scripts do.
  void Key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    SDL_PushEvent(&e);
    Frames(1);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Frames(1);
  }

  // `fingers` fingers down together at the screen's middle, lifted a frame later.
  void Touch(int fingers) {
    SDL_Event e{};
    for (int phase = 0; phase < 2; ++phase) {
      for (int f = 0; f < fingers; ++f) {
        e = {};
        e.type = phase == 0 ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = f + 1;
        e.tfinger.x = 0.4f + 0.1f * static_cast<float>(f);
        e.tfinger.y = 0.5f;
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
      }
      Frames(1);
    }
  }

  eng::GameObject* Part(const char* name) { return Hud().gameObject().FindDeep(name); }

  fs::path dir_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace hudtest
