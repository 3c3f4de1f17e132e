#include "game/missions/monster/monster_base_manager.h"

#include "game/localization/localization_manager.h"
#include "game/state/tools_state.h"

namespace game {

void MonsterBaseManager::Start() {
  // A room reached without the machine (a resumed game, a test start) still needs the case's
  // lines: without them no trigger can close the case.
  if (!LocalizationManager::GetInstance().script()) LocalizationManager::Reload(Tools::GetCurrentMission());
  StartMissionBase();
}

}  // namespace game
