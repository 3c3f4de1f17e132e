// An inventory item used on a scene object: the mission's table, the puzzle panels, the room.
#include <string>

#include "game/scene/base_manager.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"

namespace game {

void BaseManager::DoCombination(GridItem* /*item1*/, Interactable* /*item2*/) {}

std::string BaseManager::GetCombination(GridItem* item1, Interactable* item2) const {
  if (!item1 || !item2) return "_";
  return RoomLinks::ItemIdOf(*item1) + "_" + RoomLinks::ObjectNameOf(*item2);
}

bool BaseManager::Is(std::string_view c, std::string_view a, std::string_view b) {
  return RoomLinks::CombinationEquals(c, a, b);
}

void BaseManager::CombinationFailed() { RoomLinks::GameShout("does.not.work"); }

void BaseManager::CombineItems(GridItem* item1, Interactable* item2) {
  if (!item1 || !item2 || !gridManager) return;
  // The item tapped on its own sprite: nothing happens and it stays in hand.
  if (RoomLinks::ItemIdOf(*item1) == RoomLinks::ObjectNameOf(*item2)) return;
  const std::string c = GetCombination(item1, item2);
  if (RoomLinks::CombinationExists(c)) {
    if (!PanelChecks::AnyPanelHandled(c)) DoCombination(item1, item2);
  } else if (Flag("Success")) {
    // A won mission lets the room answer every pair.
    DoCombination(item1, item2);
  } else {
    CombinationFailed();
  }
  RoomLinks::HideSelectedItem();
  RoomLinks::ClearGridSelection(*gridManager);
  RoomLinks::UpdateMouseText("");
}

}  // namespace game
