/*
 * Sets the Dog case before the base wakes, then starts the mission room.
 */
#include "game/missions/dog/dog_base_manager.h"

#include "game/missions/dog/dog_case.h"

namespace game {

void DogBaseManager::Awake() {
  EnterCase(DogCase::Name);
  BaseManager::Awake();
}

void DogBaseManager::Start() { StartMissionBase(); }

}  // namespace game
