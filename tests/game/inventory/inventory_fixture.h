#pragma once
// Shared by the inventory tests: a headless engine over the shipped data (plus test panels
// under tests/fixtures/inventory), a fresh save store, the test strings and dialogue scripts of
// tests/fixtures/inventory, a HUD stand-in that writes down what the inventory asks of it, and
// the grid built from its real prefab inside a canvas.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/localization/localization_manager.h"
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace inventorytest {

// Every call of a test panel, "<panel>.<operation>" (and "(<argument>)" for Show with one).
inline std::vector<std::string>& PanelLog() {
  static std::vector<std::string> log;
  return log;
}

// What the inventory asked of the HUD.
class FakeHud : public game::InventoryHost {
 public:
  bool moving = false;
  bool showing = true;
  bool tutorial = false;
  bool dragStep = false;
  bool dialog = false;
  game::Action action = game::Action::USE;

  std::vector<std::string> calls;  // HUD operations in order, e.g. "HideInventory(1)"
  std::vector<std::string> shouts;
  std::vector<game::SoundFx> sounds;
  std::vector<std::string> hints;
  std::string mouseText;
  int tutorialSteps = 0;
  int clickEmpty = 0;
  int hintRequests = 0;

  bool IsMovingInventory() const override { return moving; }
  bool IsInventoryShowing() const override { return showing; }
  game::Action GetSelectedAction() const override { return action; }
  void HideInventory(bool pSound) override {
    calls.push_back(std::string("HideInventory(") + (pSound ? "1" : "0") + ")");
    showing = false;
    // As the HUD does: closing the inventory puts down what is in hand.
    if (game::GridManager* grid = game::GridManager::Active()) grid->ClearSelection();
  }
  void UpdateMouseText(std::string_view text) override { mouseText = std::string(text); }
  void ShowSelectedItem(std::string_view item) override { calls.push_back("ShowSelectedItem(" + std::string(item) + ")"); }
  void HideSelectedItem() override { calls.push_back("HideSelectedItem"); }
  void ClearQueuedItems() override { calls.push_back("ClearQueuedItems"); }
  void ShowPickedItem(std::string_view item) override { calls.push_back("ShowPickedItem(" + std::string(item) + ")"); }
  void MoveItem(std::string_view item, bool isItem) override {
    calls.push_back("MoveItem(" + std::string(item) + (isItem ? ",1)" : ",0)"));
  }
  bool IsTutorial() const override { return tutorial; }
  bool IsTutorialDragActivated() const override { return dragStep; }
  void UpdateTutorial() override { ++tutorialSteps; }
  bool IsDialogShowing() const override { return dialog; }
  void ClickEmpty() override { ++clickEmpty; }
  void Shout(std::string_view key) override { shouts.emplace_back(key); }
  void RequestHint() override { ++hintRequests; }
  void ShowItemHint(std::string_view text) override { hints.emplace_back(text); }
  void PlaySound(game::SoundFx sound) override { sounds.push_back(sound); }

  bool Called(std::string_view call) const {
    for (const auto& c : calls) {
      if (c == call) return true;
    }
    return false;
  }
};

inline std::filesystem::path Fixtures() { return std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures" / "inventory"; }

class InventoryTest : public ::testing::Test {
 protected:
  // Whether the engine sees the test panels of tests/fixtures/inventory.
  virtual bool WithTestPanels() const { return true; }

  void SetUp() override {
    engine_ = &SharedEngine(WithTestPanels());
    // A fresh start on the shared engine: no objects, no tweens, no pointer, a new store.
    world().Clear();
    engine_->tweens().KillAll();
    engine_->events().Reset();
    game::Prefs::Bind(nullptr);
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(engine_->config().saveDir, ec)) {
      std::filesystem::remove(file.path(), ec);
    }
    engine_->ReopenPrefs();
    game::BindGameEngine(engine_);
    game::Prefs::Bind(&engine_->prefs());
    game::LocalizationSettings settings;
    settings.dataRoot = Fixtures();
    settings.storedLanguage = [this]() -> std::optional<std::string> { return language; };
    settings.systemLocales = [] { return std::vector<std::string>{"en_US"}; };
    game::LocalizationManager::Configure(settings);
    game::General::ResetTransientFlags();
    PanelLog().clear();
    game::SetInventoryHost(&hud);
    Play("Monster");
    canvas = &world().CreateObject("Canvas");
    canvas->layer = eng::Layer::UI;
    canvas->AddComponent<eng::Canvas>();
    panel = &world().CreateObject("InventoryPanel", canvas);
    panel->layer = eng::Layer::UI;
    eng::GameObject* gridObject = world().InstantiatePrefab("Prefabs/HUD/InventoryGrid", panel);
    ASSERT_NE(gridObject, nullptr);
    gridObject->transform.position = {0, 400};
    grid = gridObject->GetComponent<game::GridManager>();
    ASSERT_NE(grid, nullptr);
  }

  void TearDown() override {
    game::SetInventoryHost(nullptr);
    world().Clear();
    game::LocalizationManager::Configure({});
    game::Prefs::Bind(nullptr);
    game::Prefs::ClearCache();
    game::BindGameEngine(nullptr);
    game::General::ResetTransientFlags();
  }

  // The mission being played, with its dialogue script.
  void Play(const char* mission) {
    game::Tools::SetPrefGlobalString(game::PrefsKeys::CurrentMission, mission);
    game::LocalizationManager::Reload(mission);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / eng::kSimulatedFrame) + 1); }

  eng::World& world() { return engine_->world(); }
  eng::Engine& engine() { return *engine_; }

  // Item slots in grid order, as item ids ("" for an empty slot).
  std::vector<std::string> SlotItems() {
    std::vector<std::string> out;
    for (game::GridItem* slot : grid->Slots()) {
      if (!slot->notAnItem) out.push_back(slot->itemName);
    }
    return out;
  }
  game::GridItem* Slot(std::string_view item) { return grid->GetGridItem(item); }
  // A test panel opened under `name`, as a mission room would have it.
  eng::GameObject* OpenTestPanel(const std::string& name) {
    eng::GameObject* p = world().InstantiatePrefab("Prefabs/Test/Panel");
    if (p) p->name = name;
    return p;
  }
  int OpenCount(std::string_view name) {
    int n = 0;
    for (eng::GameObject* root : world().AllRoots()) {
      if (root->name == name && !root->IsDestroyed() && root->activeInHierarchy()) ++n;
    }
    return n;
  }

  FakeHud hud;
  std::string language = "en";
  eng::GameObject* canvas = nullptr;
  eng::GameObject* panel = nullptr;
  game::GridManager* grid = nullptr;

 private:
  // Starting an engine costs more than a whole test (the audio device), so the tests of this
  // program share one engine and start each test afresh on it. The mixer is process-wide: an
  // engine of the other kind replaces it.
  static eng::Engine& SharedEngine(bool withPanels) {
    struct Shared {
      std::filesystem::path dir;
      std::unique_ptr<eng::Engine> engine;
      bool withPanels = false;
      ~Shared() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
      }
    };
    static Shared shared;
    if (shared.engine && shared.withPanels == withPanels) return *shared.engine;
    shared.engine.reset();
    if (shared.dir.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "casework_inventory_XXXXXX").string();
      if (!mkdtemp(pattern.data())) std::abort();
      shared.dir = pattern;
    }
    eng::EngineConfig config;
    if (withPanels) {
      config.dataRoot = CASEWORK_DATA_DIR;
      config.dataOverlays = {Fixtures()};
    } else {
      // The game's prefabs without the Fire case's panels.
      config.dataRoot = shared.dir / "data_without_panels";
      const std::filesystem::path prefabs = std::filesystem::path(CASEWORK_DATA_DIR) / "Prefabs";
      std::error_code ec;
      std::filesystem::create_directories(config.dataRoot, ec);
      std::filesystem::copy(prefabs, config.dataRoot / "Prefabs", std::filesystem::copy_options::recursive |
                                                                       std::filesystem::copy_options::overwrite_existing,
                            ec);
      std::filesystem::remove_all(config.dataRoot / "Prefabs" / "Fire", ec);
    }
    config.saveDir = shared.dir;
    config.headless = true;
    shared.engine = std::make_unique<eng::Engine>(config);
    shared.withPanels = withPanels;
    return *shared.engine;
  }

  eng::Engine* engine_ = nullptr;
};

}  // namespace inventorytest
