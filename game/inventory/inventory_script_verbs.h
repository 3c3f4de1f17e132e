#pragma once
// Play-script verbs and conditions of the inventory:
//   use ITEM NAME      open the inventory, tap ITEM's slot, tap the scene object NAME
//   combine ITEM ITEM  open the inventory, drag the first item's slot onto the second's
//   view ITEM          open the inventory, choose VIEW, tap ITEM's slot
//   item ITEM          condition: the saved inventory holds ITEM
//   no-item ITEM       condition: it does not
// The inventory opens through the HUD's briefcase button (the one bound to
// "HUD.ShowInventory") and VIEW through its view button ("HUD.ViewItem").
namespace eng {
class PlayScript;
}

namespace game {

void AddInventoryVerbs(eng::PlayScript& script);

}  // namespace game
