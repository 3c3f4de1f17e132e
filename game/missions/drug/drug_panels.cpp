/*
 * Turns items used on the recorder and remote panels into calls on those panels, and opens the
 * panels when their items are viewed. The checks return true once they have dealt with a pair,
 * even if the answer was only a shout, and false to leave it to other code. The panel methods are
 * called by name, so those strings must match what the panels register.
 */
#include "game/missions/drug/drug_panels.h"

#include <array>

#include "game/inventory/grid_item.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {
namespace PanelChecks {
namespace {

using RoomLinks::CombinationEquals;

constexpr std::array kCoverObjects{Drug::CasseteCoverOff, Drug::CasseteCoverOn};

// A cassette may be dropped on the recorder whether its cover is off or on, so both objects count
// as the same target.
bool WithEitherCover(std::string_view c, std::string_view item) {
  for (const char* cover : kCoverObjects) {
    if (CombinationEquals(c, item, cover)) return true;
  }
  return false;
}

}  // namespace

bool CheckForDrugRecorder(std::string_view c) {
  if (!ActivePanel("RecorderModal")) return false;
  struct Row {
    const char* cassette;
    const char* method;
  };
  // Each cassette has its own insert method. CasetteBird used on CasseteCoverOn, for example,
  // matches the third row and calls InsertCasetteBirds.
  static constexpr Row kRows[] = {
      {Drug::Casette, "InsertCasetteEmpty"},
      {Drug::CasetteMusicElectronic, "InsertCasetteElectronic"},
      {Drug::CasetteBird, "InsertCasetteBirds"},
      {Drug::CasetteMusicRegular, "InsertCasetteChill"},
  };
  for (const Row& row : kRows) {
    if (WithEitherCover(c, row.cassette)) {
      OnPanel("RecorderModal", row.method);
      return true;
    }
  }
  return false;
}

bool CheckForDrugRemoteControl(std::string_view c) {
  if (!ActivePanel(Drug::RemoteControl)) return false;
  if (CombinationEquals(c, Drug::RemoteControl, Drug::AC)) {
    // After the pill is dead the remote no longer opens on the air conditioner, but the pair still
    // counts as handled.
    if (Tools::GetPrefBool(PrefsKeysDrug::ExtasisKilled)) {
      RoomLinks::GameShout("should.leave.ac.alone");
    } else if (!(ActivePanel("RemoteControlModal") && RoomLinks::GenericModalShowing())) {
      // A fresh panel in place of the open one: never two remotes stacked.
      InventoryPanels::DestroyOpen({"RemoteControlModal"});
      RoomLinks::HideInventory(true);
      OpenPanel("Prefabs/Drug/RemoteControlModal", "RemoteControlModal");
    }
    return true;
  }
  if (CombinationEquals(c, Drug::Cutter, Drug::Screw)) {
    OnPanel("RemoteControlModal", "RemoveCover");
    return true;
  }
  if (CombinationEquals(c, Drug::Batteries, Drug::RemoteControl)) {
    if (Tools::GetPrefBool(PrefsKeysDrug::RemoteCoverOff)) {
      // This shout does not end the branch: AddBatteries is called with or without the foil.
      if (!Tools::GetPrefBool(PrefsKeysDrug::AluminumFoilUsed)) RoomLinks::GameShout("batteries.too.small");
      OnPanel("RemoteControlModal", "AddBatteries");
    } else {
      RoomLinks::GameShout("need.to.remove.cover.first");
    }
    return true;
  }
  if (CombinationEquals(c, Drug::AluminumFoil, Drug::RemoteControl)) {
    if (Tools::GetPrefBool(PrefsKeysDrug::RemoteCoverOff)) {
      OnPanel("RemoteControlModal", "AddAluminumFoil");
    } else {
      RoomLinks::GameShout("need.to.remove.cover.first");
    }
    return true;
  }
  return false;
}

}  // namespace PanelChecks

namespace DrugPanels {

// True means the item has its own view here, including when the panel is already open or the
// recorder is refused because the bird music was traded.
bool ShowItemView(GridItem& item) {
  using namespace ItemSteps;
  if (item.itemName == Drug::Recorder) {
    if (IsFlag(PrefsKeysDrug::GaveBirdsMusic)) {
      Shout("bird.sond.already.recorded");
    } else if (!InventoryPanels::FindOpen("RecorderModal")) {
      InventoryPanels::Open("RecorderModal", "Prefabs/Drug/RecorderModal");
    }
    return true;
  }
  if (item.itemName == Drug::RemoteControl) {
    if (!InventoryPanels::FindOpen(Drug::RemoteControl)) {
      InventoryPanels::Open("RemoteControlModal", "Prefabs/Drug/RemoteControlModal");
    }
    return true;
  }
  return false;
}

}  // namespace DrugPanels
}  // namespace game
