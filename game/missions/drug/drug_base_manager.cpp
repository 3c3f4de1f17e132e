#include "game/missions/drug/drug_base_manager.h"

namespace game {

void DrugBaseManager::Start() { StartMissionBase(); }

}  // namespace game
