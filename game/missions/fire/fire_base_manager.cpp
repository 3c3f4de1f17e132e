/*
 * Gives the Fire rooms their common start and runs the closing scene of the case. RunEnding takes
 * the input lock and starts a routine that waits, shouts, waits again, frees the input and closes
 * the case. Start launches it whenever an ending is pending, and endingRunning_ keeps a second
 * call from starting another beside it.
 */
#include "game/missions/fire/fire_base_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/localization/localization_manager.h"
#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_ending.h"
#include "game/scene/room_random.h"
#include "game/scene/tools_visual.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

void FireBaseManager::Awake() {
  EnterCase(FireCase::Name);
  BaseManager::Awake();
}

void FireBaseManager::Start() {
  StartMissionBase(world().activeSceneName() != FireScenes::FireDoors);
  StartSparks();
  if (FireEnding::Pending()) RunEnding();
}

void FireBaseManager::OnDestroy() {
  // The room goes during the ending's wait (a quit to the menu): input must not stay locked;
  // the next Fire room runs the ending again.
  endingRunning_ = false;
  endingLock_.Release();
  BaseManager::OnDestroy();
}

void FireBaseManager::StartSparks() {
  // A pointer already set wins over the name; an object that is not found, or has no skeleton
  // animation, means no sparks.
  if (!sparksAnimation && !sparks.empty()) {
    if (eng::GameObject* o = world().Find(sparks)) sparksAnimation = o->GetComponent<eng::SkeletonAnimation>();
  }
  if (!sparksAnimation) return;
  // Whole-number bounds give the animation's number, so a draw of 2 plays "sparks-2"; the float
  // bounds below give a speed.
  sparksAnimation->SetAnimation(0, "sparks-" + std::to_string(RoomRandom::Range(1, 3)), true);
  sparksAnimation->timeScale = RoomRandom::Range(0.3f, 0.99f);
}

void FireBaseManager::RunEnding() {
  if (endingRunning_) return;
  endingRunning_ = true;
  endingLock_.Hold();
  StartRoutine(Ending());
}

eng::Routine FireBaseManager::Ending() {
  co_await eng::WaitSeconds{FireEnding::kShoutDelay};
  FireEnding::Shout();
  co_await eng::WaitSeconds{FireEnding::kCloseDelay};
  // The flag and the lock are let go before Close, so input is no longer held when the case
  // closes.
  endingRunning_ = false;
  endingLock_.Release();
  FireEnding::Close();
}

}  // namespace game
