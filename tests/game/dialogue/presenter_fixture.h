#pragma once
// A headless engine with the dialogue presenter's prefab in a scene, the fixture dialogue script
// "Presenter" loaded, a fresh save store, and a recording host in place of the HUD and the
// sound manager (voice clips have the lengths the test gives them).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/context/game_engine.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_host.h"
#include "game/dialogue/dialog_option.h"
#include "game/localization/localization_manager.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace presentertest {

namespace fs = std::filesystem;

// Stands in for the HUD, the back button, the cursor and the voice-overs.
class RecordingHost : public game::DialogHost {
 public:
  void CleanCornerText() override { ++cornerCleared; }
  bool IsInventoryShowing() const override { return inventoryShowing; }
  void HideBackButton() override { backVisible = false; }
  void ShowBackButton() override { backVisible = true; }
  void SetCursorDefault() override { cursor = "default"; }
  void SetCursorOver() override { cursor = "over"; }
  std::optional<double> PlayVoiceOver(const std::vector<std::string>& voices) override {
    if (voices.empty()) return std::nullopt;
    played.push_back(voices.front());
    auto it = clipSeconds.find(voices.front());
    if (it == clipSeconds.end()) return std::nullopt;
    return it->second;
  }
  void DestroyAllVoiceOvers() override { ++voicesStopped; }

  std::map<std::string, double> clipSeconds{{"vo_short", 0.8}, {"vo_long", 2.5}};
  std::vector<std::string> played;
  int cornerCleared = 0;
  int voicesStopped = 0;
  bool backVisible = true;
  bool inventoryShowing = false;
  std::string cursor;
};

// A scene object that dialogue triggers call: "Recorder:Ping", "Recorder:Throw", ...
class Recorder : public eng::Component {
 public:
  static inline int pings = 0;
  void Ping() { ++pings; }
  void Throw() { throw std::runtime_error("boom"); }
  void ShowTalk() { game::DialogController::Find(world())->ShowDialog("talk"); }
  // Dialogs whose own triggers start them again.
  void ShowLoopLine() { game::DialogController::Find(world())->ShowDialog("loop.line"); }
  void ShowLoopMethod() { game::DialogController::Find(world())->ShowDialog("loop.method"); }
  static void Describe(eng::TypeBuilder<Recorder>& t) {
    t.Method("Ping", &Recorder::Ping)
        .Method("Throw", &Recorder::Throw)
        .Method("ShowTalk", &Recorder::ShowTalk)
        .Method("ShowLoopLine", &Recorder::ShowLoopLine)
        .Method("ShowLoopMethod", &Recorder::ShowLoopMethod);
  }
};

inline fs::path FixtureRoot() { return fs::path(CASEWORK_TEST_DIR) / "fixtures" / "dialogue" / "presenter"; }

class PresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_dialog_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    eng::EngineConfig c;
    c.dataRoot = CASEWORK_DATA_DIR;
    c.saveDir = dir_;
    fs::create_directories(dir_ / "overlay");
    PrepareOverlay(dir_ / "overlay");
    c.dataOverlays = {dir_ / "overlay"};
    c.headless = true;
    engine_ = std::make_unique<eng::Engine>(c);
    game::BindGameEngine(engine_.get());
    game::Prefs::Bind(&engine_->prefs());
    game::LocalizationSettings settings;
    settings.dataRoot = FixtureRoot();
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    game::LocalizationManager::Reload("Presenter");
    game::SetDialogHost(&host);
    game::General::ResetTransientFlags();
    Recorder::pings = 0;
  }

  void TearDown() override {
    game::SetDialogHost(nullptr);
    engine_.reset();
    game::Prefs::Bind(nullptr);
    game::BindGameEngine(nullptr);
    game::LocalizationManager::Configure({});
    game::General::ResetTransientFlags();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Files a test adds in front of the data root.
  virtual void PrepareOverlay(const fs::path& /*overlay*/) {}

  // Builds the scene; `frozen` is the stored manual-mode setting the presenter reads.
  game::DialogController& Make(bool frozen = false) {
    if (frozen) game::Tools::SetPrefGlobalBool("FrozenDialogs", true);
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"prefab", "Prefabs/Common/Dialog"}});
    objects.push_back({{"name", "Recorder"}, {"components", {{{"type", "Recorder"}}}}});
    objects.push_back({{"name", "Impostor"}, {"components", {{{"type", "Recorder"}}}}});
    engine_->world().LoadSceneFromData("Test", {{"objects", objects}});
    d = game::DialogController::Find(engine_->world());
    EXPECT_NE(d, nullptr);
    return *d;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  // Frames covering `seconds` of game time.
  void Step(double seconds) { Frames(static_cast<int>(std::lround(seconds / eng::kSimulatedFrame))); }

  const std::string& Text() const { return d->dialogText->text; }
  // The box is on screen with its text.
  bool BoxShows() const {
    return d->panelDialog->activeInHierarchy() && d->dialogText->color.a > 0 && !d->dialogText->text.empty();
  }
  bool CatcherUp() const { return d->panelEmpty->activeInHierarchy(); }
  std::vector<std::string> Choices() const {
    std::vector<std::string> out;
    for (game::DialogOption* o : d->VisibleOptions()) out.push_back(o->text()->text);
    return out;
  }
  game::DialogOption& Choice(size_t i) { return *d->VisibleOptions().at(i); }
  bool MultiTouch() { return engine_->input().multiTouchEnabled(); }

  fs::path dir_;
  std::unique_ptr<eng::Engine> engine_;
  RecordingHost host;
  game::DialogController* d = nullptr;
};

}  // namespace presentertest
