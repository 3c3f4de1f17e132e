/*
 * Keeps the item ids of a mission as one string list under a single preference key. Nothing is
 * cached here: each query loads the list through GetItems, and adding or deleting an id loads it,
 * edits the local copy and writes the whole list back.
 */
#include "game/inventory/items_manager.h"

#include <algorithm>

#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game {

StringList ItemsManager::GetItems() { return Tools::GetPrefStringArray(kItemsKey); }

// The key is tested before the read, so a mission without a list gives nullopt rather than an
// empty list.
std::optional<StringList> ItemsManager::GetItems(std::string_view mission) {
  if (!Prefs::Get(mission, kItemsKey)) return std::nullopt;
  return Tools::GetPrefStringArray(mission, kItemsKey);
}

bool ItemsManager::ContainsItem(std::string_view item) {
  const StringList items = GetItems();
  return std::find(items.begin(), items.end(), item) != items.end();
}

bool ItemsManager::ContainsItem(std::string_view mission, std::string_view item) {
  const std::optional<StringList> items = GetItems(mission);
  return items && std::find(items->begin(), items->end(), item) != items->end();
}

void ItemsManager::SaveItem(std::string_view item) {
  StringList items = GetItems();
  // An id already held returns before the write, which keeps its place in the order.
  if (std::find(items.begin(), items.end(), item) != items.end()) return;
  items.emplace_back(item);
  Tools::SetPrefStringArray(kItemsKey, std::move(items));
}

void ItemsManager::DeleteItem(std::string_view item) {
  StringList items = GetItems();
  auto it = std::find(items.begin(), items.end(), item);
  if (it == items.end()) return;
  items.erase(it);
  Tools::SetPrefStringArray(kItemsKey, std::move(items));
}

int ItemsManager::CountItem(std::string_view item) {
  const StringList items = GetItems();
  return static_cast<int>(std::count(items.begin(), items.end(), item));
}

int ItemsManager::CountItemConaining(std::string_view item) {
  const StringList items = GetItems();
  // This is a substring match: "key" counts both "key" and "old_key", and an empty text matches
  // every entry.
  return static_cast<int>(std::count_if(items.begin(), items.end(), [item](const std::string& entry) {
    return entry.find(item) != std::string::npos;
  }));
}

void ItemsManager::DeleteItems() { Tools::DeletePrefsKey(kItemsKey); }

}  // namespace game
