/*
 * Opens the paper's panel from the inventory, replacing any open copy and hiding the inventory
 * before the new one is built.
 */
#include "game/missions/dog/dog_panels.h"

#include "game/inventory/grid_item.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/dog/dog_names.h"

namespace game::DogPanels {

bool ShowItemView(GridItem& item) {
  // False tells the caller that this item has no view here.
  if (item.itemName != Dog::Paper) return false;
  InventoryPanels::DestroyOpen({"PaperModal"});
  GetInventoryHost().HideInventory(true);
  InventoryPanels::Instantiate("PaperModal", "Prefabs/Dog/PaperModal");
  return true;
}

}  // namespace game::DogPanels
