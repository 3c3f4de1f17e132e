#include "game/missions/dog/dog_base_manager.h"

namespace game {

void DogBaseManager::Start() { StartMissionBase(); }

}  // namespace game
