/*
 * Gives War rooms their common entry steps and the rule for swapping items. A room runs Start and
 * then one of the two Enter helpers, which differ only in the resume key they pass on.
 */
#include "game/missions/war/war_base_manager.h"

#include "game/inventory/items_manager.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/scene/room_links.h"
#include "game/missions/war/war_case.h"

namespace game {

void WarBaseManager::Awake() {
  EnterCase(WarCase::Name);
  BaseManager::Awake();
}

void WarBaseManager::Start() { StartMissionBase(); }

bool WarBaseManager::FrontOpen() { return Flag(PrefsKeysWar::AdmissionSuccess); }

void WarBaseManager::EnterAdmissionRoom() { EnterRoom({PrefsKeysWar::LastScenePlayedAdmissions}); }

void WarBaseManager::EnterFrontRoom() { EnterRoom({PrefsKeysWar::LastScenePlayedWar}); }

bool WarBaseManager::GiveItem(std::string_view item) { return RoomLinks::AddItem(item, true, true, false); }

bool WarBaseManager::GiveItemFor(std::string_view given, std::string_view spent) {
  // Adding first would fail at MAX items, even though removing `spent` frees the very slot needed.
  const bool full = ItemsManager::GetItems().size() >= ItemsManager::MAX;
  if (full && Holds(spent)) {
    // The spent item's slot is the room for the new one, so this add cannot be refused.
    RemoveItem(spent);
    return GiveItem(given);
  }
  if (!GiveItem(given)) return false;
  RemoveItem(spent);
  return true;
}

}  // namespace game
