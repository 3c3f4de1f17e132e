#include "game/inventory/item_steps.h"

#include <string>

#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/items_manager.h"
#include "game/state/tools_state.h"

namespace game::ItemSteps {

void Flag(std::string_view key) { Tools::SetPrefBool(key, true); }
bool IsFlag(std::string_view key) { return Tools::GetPrefBool(key); }
void Progress(std::string_view key) { Tools::AddProgressPref(key, 1); }
void FlagAndProgress(std::string_view key) {
  Flag(key);
  Progress(key);
}
void Shout(std::string_view key) { GetInventoryHost().Shout(key); }
void Sound(SoundFx sound) { GetInventoryHost().PlaySound(sound); }
bool Holds(std::string_view item) { return ItemsManager::ContainsItem(item); }
void AddSilently(GridManager& grid, std::string_view item) { grid.AddInventoryItem(item, false, false, false); }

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

}  // namespace game::ItemSteps
