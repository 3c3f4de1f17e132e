#include "game/missions/war/war_base_manager.h"

namespace game {

void WarBaseManager::Start() { StartMissionBase(); }

}  // namespace game
