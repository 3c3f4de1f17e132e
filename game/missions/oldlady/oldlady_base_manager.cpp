/*
 * Puts an OldLady room into its case before the shared room setup runs, and enters house and
 * school rooms under their area's resume key.
 */
#include "game/missions/oldlady/oldlady_base_manager.h"

#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/missions/oldlady/oldlady_case.h"

namespace game {

void OldLadyBaseManager::Awake() {
  EnterCase(OldLadyCase::Name);
  BaseManager::Awake();
}

void OldLadyBaseManager::Start() { StartMissionBase(); }

void OldLadyBaseManager::EnterHouseRoom() { EnterRoom({PrefsKeysOldLady::LastSceneHouse}); }

void OldLadyBaseManager::EnterSchoolRoom() { EnterRoom({PrefsKeysOldLady::LastSceneSchool}); }

}  // namespace game
