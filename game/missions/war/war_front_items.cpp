/*
 * Compares the briefcase's item count with its maximum before fading a shadow, so callers must
 * fade before they add the item.
 */
#include "game/missions/war/war_front_items.h"

#include <string>

#include "game/inventory/items_manager.h"
#include "game/scene/tools_visual.h"

namespace game::WarFront {

bool BriefcaseFull() { return ItemsManager::GetItems().size() >= ItemsManager::MAX; }

void FadeShadowOfPickedItem(std::string_view item) {
  if (BriefcaseFull()) return;
  Tools::FadeOutSprite(std::string(item) + "Shadow");
}

}  // namespace game::WarFront
