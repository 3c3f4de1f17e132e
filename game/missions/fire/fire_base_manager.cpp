#include "game/missions/fire/fire_base_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/scene/room_random.h"
#include "game/missions/fire/fire_case.h"

namespace game {

void FireBaseManager::Start() {
  StartMissionBase(world().activeSceneName() != FireScenes::FireDoors);
  StartSparks();
}

void FireBaseManager::StartSparks() {
  if (!sparksAnimation && !sparks.empty()) {
    if (eng::GameObject* o = world().Find(sparks)) sparksAnimation = o->GetComponent<eng::SkeletonAnimation>();
  }
  if (!sparksAnimation) return;
  sparksAnimation->SetAnimation(0, "sparks-" + std::to_string(RoomRandom::Range(1, 3)), true);
  sparksAnimation->timeScale = RoomRandom::Range(0.3f, 0.99f);
}

}  // namespace game
