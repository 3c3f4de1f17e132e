// The shared fixture of the scene script base's tests (see base_fixture.h).
#include "tests/game/scene/base_fixture.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/room_links.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace basetest {
namespace {

namespace fs = std::filesystem;

// Boots a headless engine on a temporary save folder and replaces the room's outside links with
// recorders, so tests can compare what a room asked for as lines of text. SetUp creates the engine
// before binding the globals that point into it, and TearDown undoes those bindings. LoadRoom then
// builds scenes from JSON, and Slot and Thing add loose objects to them. This table drives
// FakePanel: an entry's index selects both the method name registered and the name recorded. Its
// size must match the entries, since a missing one would leave a null name at the end.
constexpr std::array<const char*, 19> kPanelOperations{
    "Show",         "InsertCasetteEmpty", "InsertCasetteElectronic", "InsertCasetteBirds", "InsertCasetteChill",
    "RemoveCover",  "AddBatteries",       "AddAluminumFoil",         "AddNails",           "AddFlashlight",
    "AddCables",    "AddGlasses",         "OpenCover",               "HeatCover",          "Pan",
    "Prescription", "Alarm",              "Pills",                   "Clock"};

// The fold registers one method per index, binding kPanelOperations[N] to Call<N>. Index 8
// registers "AddNails", and calling it on PotatoModal records "PotatoModal.AddNails".
template <int... N>
void DescribeAll(eng::TypeBuilder<FakePanel>& t, std::integer_sequence<int, N...>) {
  (t.Method(kPanelOperations[N], &FakePanel::Call<N>), ...);
}

std::string Text(std::string_view s) { return std::string(s); }

}  // namespace

CASEWORK_COMPONENT(FakePanel);
CASEWORK_COMPONENT(ProbeRoom);

// One list for all panels, kept for the life of the process; SetUp empties it so tests do not see
// each other's calls.
std::vector<std::string>& FakePanel::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

template <int N>
void FakePanel::Call() {
  Calls().push_back(gameObject().name + "." + kPanelOperations[N]);
}

void FakePanel::Describe(eng::TypeBuilder<FakePanel>& t) {
  // The sequence length comes from the table, so a new operation needs only a new entry and the
  // larger array size.
  DescribeAll(t, std::make_integer_sequence<int, static_cast<int>(kPanelOperations.size())>{});
}

void BaseFixture::SetUp() {
  // mkdtemp overwrites the X characters in place, so the pattern must be a writable string and
  // dir_ is copied from it only afterwards.
  std::string pattern = (fs::temp_directory_path() / "casework_base_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  eng::EngineConfig c;
  c.dataRoot = fs::path(CASEWORK_TEST_DIR) / "fixtures" / "room" / "panels";
  c.saveDir = dir_;
  c.headless = true;
  eng::log::SetQuiet(true);  // a fixture without sound clips would report each one
  engine_ = std::make_unique<eng::Engine>(c);
  game::SoundsManager::SetApplicationQuitting(false);
  game::BindGameEngine(engine_.get());
  // Prefs keeps a pointer into this engine, so it is bound after the engine exists and set back to
  // null in TearDown.
  game::Prefs::Bind(&engine_->prefs());
  game::General::ResetTransientFlags();
  FakePanel::Calls().clear();

  auto& h = game::RoomLinks::hooks();
  // The recorder captures this fixture and each hook holds a copy of it, so the hooks must not
  // outlive the test; TearDown resets them.
  auto record = [this](std::string line) { calls_.push_back(std::move(line)); };
  h.showIcons = [record] { record("ShowIcons"); };
  h.updateMouseText = [record](std::string_view t) { record("UpdateMouseText(" + Text(t) + ")"); };
  h.clearSelectedItem = [record] { record("ClearSelectedItem"); };
  h.showFinishMission = [record] { record("ShowFinishMission"); };
  h.killPickedItems = [record] { record("KillPickedItems"); };
  // More than a recorder: it also updates the "items" list and, with withPref, the picked_item_
  // progress, because tests read both back from the store. It adds without checking for duplicates
  // and always reports success.
  h.addItem = [record](std::string_view item, bool show, bool sound, bool move, bool withPref) {
    record("AddItem(" + Text(item) + (show ? ",show" : "") + (sound ? ",sound" : "") + (move ? ",move" : "") +
           (withPref ? ",pref" : "") + ")");
    if (withPref) game::Tools::AddProgressPref("picked_item_" + Text(item), 1);
    game::StringList items = game::Tools::GetPrefStringArray("items");
    items.push_back(Text(item));
    game::Tools::SetPrefStringArray("items", items);
    return true;
  };
  h.removeItem = [record](std::string_view item) {
    record("RemoveItem(" + Text(item) + ")");
    game::StringList items = game::Tools::GetPrefStringArray("items");
    // Erases every copy of the item; the picked_item_ progress is left as it was.
    std::erase(items, Text(item));
    game::Tools::SetPrefStringArray("items", items);
  };
  h.hideInventory = [record](bool sound) { record(sound ? "HideInventory(sound)" : "HideInventory"); };
  h.hideSelectedItem = [record] { record("HideSelectedItem"); };
  // Looked up on each call, so after a reload the room gets the grid of the current scene.
  h.grid = [this] { return grid(); };
  h.clearGridSelection = [record](game::GridManager&) { record("ClearGridSelection"); };
  h.hideLoading = [record] { record("HideLoading"); };
  h.runGameController = [record] { record("RunGameController"); };
  h.gameShout = [record](std::string_view key) { record("Shout(" + Text(key) + ")"); };
  h.clearEnteredKey = [record] { record("ClearEnteredKey"); };
  h.presenterShout = [record](std::string_view key, eng::Color color, bool close, float pTime) {
    const bool roomColour = color == game::RoomLinks::kRoomShoutColor;
    record("RoomShout(" + Text(key) + (roomColour ? ",room colour" : ",other colour") + (close ? ",close" : "") +
           (pTime == -1.f ? ",line time" : "") + ")");
  };
  h.showDialog = [record](std::string_view key) { record("ShowDialog(" + Text(key) + ")"); };
  h.showOptions = [record](std::string_view key) { record("ShowOptions(" + Text(key) + ")"); };
  h.loadScene = [record](std::string_view scene, float fade, game::SoundFx sound) {
    // to_string gives six decimals and the first three characters are kept, so 0.5 becomes "0.5"
    // and 0.25 is cut to "0.2".
    const std::string seconds = std::to_string(fade).substr(0, 3);
    record("LoadScene(" + Text(scene) + "," + seconds + "," + Text(game::NameOf(sound)) + ")");
  };
  // Reads density_ when called, so a test can change it after SetUp.
  h.screenDensity = [this] { return density_; };
}

void BaseFixture::TearDown() {
  // The engine goes first, while the hooks are still in place, and its save folder is deleted
  // last, once nothing has it open.
  engine_.reset();
  game::RoomLinks::Reset();
  game::Prefs::Bind(nullptr);
  game::BindGameEngine(nullptr);
  game::General::ResetTransientFlags();
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be deleted does not fail the
  // test.
  fs::remove_all(dir_, ec);
}

void BaseFixture::LoadRoom(const std::string& scene, nlohmann::json objects, bool withRoom) {
  // The three braces make a list holding one object, [{"type": "GridManager"}]; with two,
  // components would be a plain object.
  objects.push_back({{"name", "Grid"}, {"components", {{{"type", "GridManager"}}}}});
  if (withRoom) objects.push_back({{"name", "ProbeRoom"}, {"components", {{{"type", "ProbeRoom"}}}}});
  world().LoadSceneFromData(scene, {{"objects", objects}});
}

// Null when the scene was loaded with withRoom false. It goes through engine_ because world() is
// not const.
ProbeRoom* BaseFixture::room() const {
  eng::GameObject* o = engine_->world().Find("ProbeRoom");
  return o ? o->GetComponent<ProbeRoom>() : nullptr;
}

game::GridManager* BaseFixture::grid() const { return engine_->world().FindComponent<game::GridManager>(); }

// Makes a new slot on each call and does not place it in the grid; empty is cleared so that it
// counts as holding the item.
game::GridItem* BaseFixture::Slot(const std::string& item) {
  auto& slot = world().CreateObject("Slot" + item).AddComponent<game::GridItem>();
  slot.itemName = item;
  slot.empty = false;
  return &slot;
}

game::Interactable* BaseFixture::Thing(const std::string& name) {
  return &world().CreateObject(name).AddComponent<game::Interactable>();
}

void BaseFixture::Frames(int n) {
  // Each step is a fixed simulated frame, so timing does not depend on the machine; Seconds counts
  // 30 of them to a second.
  for (int i = 0; i < n; ++i) engine_->Frame(eng::kSimulatedFrame);
}

void BaseFixture::Play(const char* mission) { game::Tools::SetPrefGlobalString("CurrentMission", mission); }

std::vector<std::string> BaseFixture::CallsStartingWith(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}

nlohmann::json Obj(const std::string& name, nlohmann::json children, bool active) {
  return {{"name", name}, {"active", active}, {"children", std::move(children)}};
}

nlohmann::json Sprite(const std::string& name, bool active, const std::string& tag) {
  nlohmann::json o = {{"name", name}, {"active", active}, {"components", {{{"type", "SpriteRenderer"}}}}};
  // Without a tag the key is left out, not written as an empty string.
  if (!tag.empty()) o["tag"] = tag;
  return o;
}

}  // namespace basetest
