// Item on item in the Drug case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/prefs_keys_drug.h"

namespace game {
namespace {

constexpr const char* kRemotePanel = "RemoteControlModal";
constexpr const char* kRemoteResource = "Prefabs/Drug/RemoteControlModal";
constexpr const char* kRecorderPanel = "RecorderModal";
constexpr const char* kRecorderResource = "Prefabs/Drug/RecorderModal";

// The remote panel afresh, then one of its operations.
void OnFreshRemote(const char* operation) {
  // Clearing the old panel comes first so that the operation runs on one just opened. If Open
  // gives nothing back, the operation is skipped.
  InventoryPanels::DestroyOpen({kRemotePanel});
  if (eng::GameObject* panel = InventoryPanels::Open(kRemotePanel, kRemoteResource)) {
    InventoryPanels::Invoke(*panel, operation);
  }
}

// Only once the cover is off; otherwise the player is told so.
void OnRemoteWithoutCover(const char* operation) {
  // RemoveCover does not come through here: it is the step that takes the cover off, so the cutter
  // calls OnFreshRemote directly.
  if (ItemSteps::IsFlag(PrefsKeysDrug::RemoteCoverOff)) {
    OnFreshRemote(operation);
  } else {
    ItemSteps::Shout("need.to.remove.cover.first");
  }
}

}  // namespace

// The result says whether the pair was recognised, not whether it achieved anything: a pair that
// only earns a shout still returns true. False is left for pairs with no rule here.
bool DoDrugItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  if (is(Drug::Tape, Drug::Nylon)) {
    Sound(SoundFx::Textile1);
    grid.RemoveItem(Drug::Tape);
    grid.RemoveItem(Drug::Nylon);
    AddSilently(grid, Drug::NylonTape);
    return true;
  }
  // The water is not used up, only the towel is swapped. Using Waters on the towel again then
  // meets the TowellWet rule below and changes nothing.
  if (is(Drug::Waters, Drug::Towell)) {
    Sound(SoundFx::WaterDrip);
    grid.RemoveItem(Drug::Towell);
    AddSilently(grid, Drug::TowellWet);
    return true;
  }
  if (is(Drug::Waters, Drug::TowellWet)) {
    Shout("already.wet");
    return true;
  }
  // The brush is spent while the cleaner stays in the grid, so the flag is what remembers that it
  // was unclogged.
  if (is(Drug::VacuumCleaner, Drug::Brush)) {
    grid.RemoveItem(Drug::Brush);
    Sound(SoundFx::Textile1);
    FlagAndProgress(PrefsKeysDrug::VacuumUnclogged);
    Shout("unclogged.vacuum");
    return true;
  }
  if (is(Drug::AluminumFoil, Drug::Tape)) {
    Shout("use.tape.with.aluminum");
    return true;
  }
  if (is(Drug::Cutter, Drug::VacuumCleaner)) {
    Shout("use.cutter.on.cleaner");
    return true;
  }
  if (is(Drug::AluminumFoil, Drug::RemoteControl)) {
    OnRemoteWithoutCover("AddAluminumFoil");
    return true;
  }
  if (is(Drug::Batteries, Drug::RemoteControl)) {
    OnRemoteWithoutCover("AddBatteries");
    return true;
  }
  if (is(Drug::Cutter, Drug::RemoteControl)) {
    OnFreshRemote("RemoveCover");
    return true;
  }
  // All four cassettes share one rule, and the matching id is handed to the new recorder panel.
  // Casette with Recorder, for example, opens it with "Casette". Once the bird music has been
  // traded, the pair gives only a shout.
  for (const char* cassette :
       {Drug::Casette, Drug::CasetteBird, Drug::CasetteMusicElectronic, Drug::CasetteMusicRegular}) {
    if (!is(cassette, Drug::Recorder)) continue;
    if (IsFlag(PrefsKeysDrug::GaveBirdsMusic)) {
      Shout("bird.sond.already.recorded");
    } else {
      InventoryPanels::DestroyOpen({kRecorderPanel});
      InventoryPanels::OpenWith(kRecorderPanel, kRecorderResource, cassette);
    }
    return true;
  }
  return false;
}

}  // namespace game
