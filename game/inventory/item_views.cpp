// The views of action VIEW that some missions give some items instead of the description.
#include <string>

#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/state/missions.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

using namespace ItemSteps;

bool FireView(const std::string& id) {
  struct View {
    const char* item;
    const char* panel;
  };
  static constexpr View kViews[] = {
      {"Potatoes", "PotatoModal"}, {"FireAlarm", "AlarmModal"}, {"Prescription", "PrescriptionModal"}};
  for (const View& view : kViews) {
    if (id != view.item) continue;
    InventoryPanels::CloseFirePanels();
    InventoryPanels::Open(view.panel, std::string("Prefabs/Fire/") + view.panel);
    return true;
  }
  return false;
}

bool OldLadyView(GridManager* grid, const std::string& id) {
  if (id == "Invitation") {
    OpenInvitation();
    return true;
  }
  if (id == "ChristmassCard") {
    OpenChristmassCard();
    return true;
  }
  if (id == "PaperPiece1" || id == "PaperPiece2" || id == "PaperPiece3") {
    if (grid) JoinPaperPieces(*grid, false);
    return true;
  }
  return false;
}

bool DogView(const std::string& id) {
  if (id != "Paper") return false;
  InventoryPanels::DestroyOpen({"PaperModal"});
  GetInventoryHost().HideInventory(true);
  InventoryPanels::Instantiate("PaperModal", "Prefabs/Dog/PaperModal");
  return true;
}

bool DrugView(const std::string& id) {
  if (id == "Recorder") {
    if (IsFlag("GaveBirdsMusic")) {
      Shout("bird.sond.already.recorded");
    } else if (!InventoryPanels::FindOpen("RecorderModal")) {
      InventoryPanels::Open("RecorderModal", "Prefabs/Drug/RecorderModal");
    }
    return true;
  }
  if (id == "RemoteControl") {
    if (!InventoryPanels::FindOpen("RemoteControl")) {
      InventoryPanels::Open("RemoteControlModal", "Prefabs/Drug/RemoteControlModal");
    }
    return true;
  }
  return false;
}

}  // namespace

bool GridItem::ShowMissionView() {
  const std::string mission = Tools::GetCurrentMission();
  if (mission == Missions::Fire) return FireView(itemName);
  if (mission == Missions::OldLady) return OldLadyView(Grid(), itemName);
  if (mission == Missions::Dog) return DogView(itemName);
  if (mission == Missions::Drug) return DrugView(itemName);
  return false;
}

}  // namespace game
