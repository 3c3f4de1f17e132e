#include "game/missions/oldlady/oldlady_base_manager.h"

namespace game {

void OldLadyBaseManager::Start() { StartMissionBase(); }

}  // namespace game
