// Item on item in the Drug case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/missions/drug/drug_case.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"

namespace game {
namespace {

constexpr const char* kRemotePanel = "RemoteControlModal";
constexpr const char* kRemoteResource = "Prefabs/Drug/RemoteControlModal";
constexpr const char* kRecorderPanel = "RecorderModal";
constexpr const char* kRecorderResource = "Prefabs/Drug/RecorderModal";

// The remote panel afresh, then one of its operations.
void OnFreshRemote(const char* operation) {
  InventoryPanels::DestroyOpen({kRemotePanel});
  if (eng::GameObject* panel = InventoryPanels::Open(kRemotePanel, kRemoteResource)) {
    InventoryPanels::Invoke(*panel, operation);
  }
}

// Only once the cover is off; otherwise the player is told so.
void OnRemoteWithoutCover(const char* operation) {
  if (ItemSteps::IsFlag("RemoteCoverOff")) {
    OnFreshRemote(operation);
  } else {
    ItemSteps::Shout("need.to.remove.cover.first");
  }
}

}  // namespace

bool DoDrugItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  if (is("Tape", "Nylon")) {
    Sound(SoundFx::Textile1);
    grid.RemoveItem("Tape");
    grid.RemoveItem("Nylon");
    AddSilently(grid, "NylonTape");
    return true;
  }
  if (is("Waters", "Towell")) {
    Sound(SoundFx::WaterDrip);
    grid.RemoveItem("Towell");
    AddSilently(grid, "TowellWet");
    return true;
  }
  if (is("Waters", "TowellWet")) {
    Shout("already.wet");
    return true;
  }
  if (is("VacuumCleaner", "Brush")) {
    grid.RemoveItem("Brush");
    Sound(SoundFx::Textile1);
    FlagAndProgress("VacuumUnclogged");
    Shout("unclogged.vacuum");
    return true;
  }
  if (is("AluminumFoil", "Tape")) {
    Shout("use.tape.with.aluminum");
    return true;
  }
  if (is("Cutter", "VacuumCleaner")) {
    Shout("use.cutter.on.cleaner");
    return true;
  }
  if (is("AluminumFoil", "RemoteControl")) {
    OnRemoteWithoutCover("AddAluminumFoil");
    return true;
  }
  if (is("Batteries", "RemoteControl")) {
    OnRemoteWithoutCover("AddBatteries");
    return true;
  }
  if (is("Cutter", "RemoteControl")) {
    OnFreshRemote("RemoveCover");
    return true;
  }
  for (const char* cassette : {"Casette", "CasetteBird", "CasetteMusicElectronic", "CasetteMusicRegular"}) {
    if (!is(cassette, "Recorder")) continue;
    if (IsFlag("GaveBirdsMusic")) {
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
