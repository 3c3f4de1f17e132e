#pragma once
// Where an item's picture lives: the sprite named after the item in the current mission's item
// atlas, "Sprites/Items/" + mission + "Items" (for example "Sprites/Items/HarborItems/Lantern").
#include <string>
#include <string_view>

namespace game::ItemPictures {

std::string Atlas();  // of the current mission
std::string ItemSprite(std::string_view item);

}  // namespace game::ItemPictures
