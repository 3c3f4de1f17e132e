#include "game/missions/oldlady/oldlady_panels.h"

#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"

namespace game {
namespace ItemSteps {

void OpenInvitation() {
  InventoryPanels::DestroyOpen({"InvitationModal", "ChristmassCardModal", "NegativeModal"});
  Progress("ViewInvitation");
  Flag("ViewInvitation");
  InventoryPanels::Open("InvitationModal", "Prefabs/OldLady/InvitationModal");
}

void OpenChristmassCard() {
  InventoryPanels::DestroyOpen({"NegativeModal", "InvitationModal", "ChristmassCardModal"});
  InventoryPanels::Open("ChristmassCardModal", "Prefabs/OldLady/ChristmassCardModal");
}

void JoinPaperPieces(GridManager& grid, bool hideWhenOpen) {
  if (InventoryPanels::FindOpen("ChristmassCardModal")) {
    if (hideWhenOpen) GetInventoryHost().HideInventory(true);
    return;
  }
  if (Holds("PaperPiece1") && Holds("PaperPiece2") && Holds("PaperPiece3")) {
    grid.RemoveItem("PaperPiece1");
    grid.RemoveItem("PaperPiece2");
    grid.RemoveItem("PaperPiece3");
    Flag("PaperPiece3Used");
    Flag("PaperPiece2Used");
    Flag("PaperPiece1Used");
    AddSilently(grid, "ChristmassCard");
  }
  OpenChristmassCard();
}

}  // namespace ItemSteps

namespace OldLadyPanels {

bool ShowItemView(GridItem& item) {
  const std::string& id = item.itemName;
  if (id == "Invitation") {
    ItemSteps::OpenInvitation();
    return true;
  }
  if (id == "ChristmassCard") {
    ItemSteps::OpenChristmassCard();
    return true;
  }
  if (id == "PaperPiece1" || id == "PaperPiece2" || id == "PaperPiece3") {
    if (GridManager* grid = item.Grid()) ItemSteps::JoinPaperPieces(*grid, false);
    return true;
  }
  return false;
}

}  // namespace OldLadyPanels
}  // namespace game
