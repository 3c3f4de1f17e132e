/*
 * Gives the Monster rooms a common Start, which both call first.
 */
#include "game/missions/monster/monster_base_manager.h"

namespace game {

void MonsterBaseManager::Start() { StartMissionBase(); }

}  // namespace game
