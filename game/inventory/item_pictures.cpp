/*
 * Builds sprite paths from the mission current at each call, so a stored path does not follow a
 * mission change.
 */
#include "game/inventory/item_pictures.h"

#include "game/state/tools_state.h"

namespace game::ItemPictures {

std::string Atlas() { return "Sprites/Items/" + Tools::GetCurrentMission() + "Items"; }

std::string ItemSprite(std::string_view item) { return Atlas() + "/" + std::string(item); }

}  // namespace game::ItemPictures
