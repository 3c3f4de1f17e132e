/*
 * Ties one engine to the life of one test. SetUp points the game's static state (preferences,
 * localization, HUD links, flow hooks) at a new engine whose saves go to a temporary directory,
 * and TearDown takes that state back, since statics outlive the fixture. A test usually stores its
 * preferences first, then calls Load, then steps time with Frames, Seconds or UntilScene and looks
 * objects up by name. Game time moves only through these helpers and Click, so an effect that
 * needs a frame must be given one before it is checked.
 */
#pragma once
// A headless engine over the game's data and a fresh save store, with the flow's platform
// calls (web pages, quitting) recorded instead of made. Frames are stepped by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/flow/confirm_modal.h"
#include "game/flow/flow_links.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_seams.h"
#include "game/hud/menu_controller.h"
#include "game/localization/localization_manager.h"
#include "game/scene/room_links.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace flowtest {

namespace fs = std::filesystem;

class FlowFixture : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_flow_XXXXXX").string();
    // mkdtemp creates the directory and writes its unique suffix over the six X's in the buffer,
    // so dir_ can be copied from pattern only afterwards. On failure the assertion leaves SetUp
    // with engine_ still null.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.saveDir = dir_;
    c.headless = true;
    engine_ = std::make_unique<eng::Engine>(c);
    game::SoundsManager::SetApplicationQuitting(false);
    game::BindGameEngine(engine_.get());
    game::Prefs::Bind(&engine_->prefs());
    game::LocalizationSettings settings;
    settings.dataRoot = CASEWORK_DATA_DIR;
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    game::InstallHudLinks();
    // Both hooks hold a pointer to this fixture and must not be called once it is gone. The
    // address is copied into a std::string, so the record does not depend on the caller's view.
    game::FlowLinks::hooks().openUrl = [this](std::string_view url) { opened.emplace_back(url); };
    game::FlowLinks::hooks().quit = [this] { ++quits; };
  }

  void TearDown() override {
    // Null when SetUp stopped before making the engine; nothing was bound then.
    if (!engine_) return;
    // Objects are destroyed while the engine and the bindings are still in place, so code that
    // runs on destruction can reach them. The static flags are reset after this, which also
    // overwrites what the destruction may have set.
    world().Clear();
    engine_->tweens().KillAll();
    engine_.reset();
    game::General::ResetTransientFlags();
    game::HUD::FadingIn = game::HUD::FadingOut = game::HUD::FadingScene = false;
    game::GenericUIModal::Showing = game::MissionModal::Showing = false;
    game::RoomLinks::Reset();
    game::HudSeams::Reset();
    game::FlowLinks::Reset();
    game::LocalizationManager::DropInstance();
    game::LocalizationManager::Configure({});
    game::Prefs::Bind(nullptr);
    game::Prefs::ClearCache();
    game::BindGameEngine(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  eng::World& world() { return engine_->world(); }
  eng::Engine& engine() { return *engine_; }
  std::string scene() { return world().activeSceneName(); }

  void Load(const std::string& name) {
    // A failed assertion leaves only this helper, not the calling test, so tests still check the
    // objects they need.
    ASSERT_TRUE(world().LoadScene(name));
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  // The division is cut to a whole number and one frame is added: 30.7 steps become 31, and 0
  // seconds still gives one frame.
  void Seconds(float s) { Frames(static_cast<int>(s / eng::kSimulatedFrame) + 1); }
  // Steps until the active scene is `name` (at most `seconds` of game time).
  bool UntilScene(const std::string& name, float seconds = 3) {
    for (int i = 0; i < static_cast<int>(seconds / eng::kSimulatedFrame); ++i) {
      // Checked before stepping, so a scene that is already active costs no frame.
      if (scene() == name && !world().IsLoading()) return true;
      engine_->Frame(eng::kSimulatedFrame);
    }
    // After the last step only the name is compared; loading may still be going on.
    return scene() == name;
  }
  eng::GameObject* Find(const std::string& name) { return world().Find(name); }
  template <class T> T* Component(const std::string& name) {
    eng::GameObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // What a player's tap on the button does.
  void Click(const std::string& path) {
    eng::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    eng::Button* b = o->GetComponent<eng::Button>();
    ASSERT_NE(b, nullptr) << path;
    // Inside a frame, as a real tap is: a scene switch it starts waits for the frame's end
    // instead of freeing the button while it still runs.
    world().BeginFrame();
    b->Click();
    world().EndFrame();
    Frames(1);
  }
  std::string TextOf(const std::string& path) {
    eng::GameObject* o = Find(path);
    eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : std::string("<none>");
  }

  std::vector<std::string> opened;
  int quits = 0;

 private:
  std::string dir_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace flowtest
