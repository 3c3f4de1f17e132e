/*
 * Opens the case's readable items as panels and joins the torn pieces into the card, for both the
 * inventory's view action and item combinations. Each open call first destroys the panels in its
 * list, its own included, so a repeat replaces the panel.
 */
#include "game/missions/oldlady/oldlady_panels.h"

#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"

namespace game {
namespace ItemSteps {

void OpenInvitation() {
  InventoryPanels::DestroyOpen({"InvitationModal", "ChristmassCardModal", "NegativeModal"});
  Progress(PrefsKeysOldLady::ViewInvitation);
  // One of the three flags the safe's keypad checks before it accepts digits.
  Flag(PrefsKeysOldLady::ViewInvitation);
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
  // With only pieces 1 and 3 held, this block is skipped: both stay in the inventory and the panel
  // still opens.
  if (Holds(OldLady::PaperPiece1) && Holds(OldLady::PaperPiece2) && Holds(OldLady::PaperPiece3)) {
    grid.RemoveItem(OldLady::PaperPiece1);
    grid.RemoveItem(OldLady::PaperPiece2);
    grid.RemoveItem(OldLady::PaperPiece3);
    // The Used flags take over from the removed items, which keeps piece 3 from reappearing in its
    // drawer.
    Flag(PrefsKeysOldLady::PaperPiece3Used);
    Flag(PrefsKeysOldLady::PaperPiece2Used);
    Flag(PrefsKeysOldLady::PaperPiece1Used);
    AddSilently(grid, OldLady::ChristmassCard);
  }
  OpenChristmassCard();
}

}  // namespace ItemSteps

namespace OldLadyPanels {

bool ShowItemView(GridItem& item) {
  const std::string& id = item.itemName;
  if (id == OldLady::Invitation) {
    ItemSteps::OpenInvitation();
    return true;
  }
  if (id == OldLady::ChristmassCard) {
    ItemSteps::OpenChristmassCard();
    return true;
  }
  if (id == OldLady::PaperPiece1 || id == OldLady::PaperPiece2 || id == OldLady::PaperPiece3) {
    // Joining may remove this very item from the grid, so neither `item` nor `id` is read after
    // the call.
    if (GridManager* grid = item.Grid()) ItemSteps::JoinPaperPieces(*grid, false);
    return true;
  }
  return false;
}

}  // namespace OldLadyPanels
}  // namespace game
