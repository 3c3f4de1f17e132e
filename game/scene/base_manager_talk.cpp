// Shouts, first talks, leaving the room and the idle animations of characters.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/scene/base_manager.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// One idle, then the next from its completion. The callback lives in the skeleton's own track
// entry, so it goes with the skeleton and never outlives it.
void PlayIdle(eng::SkeletonAnimation* skeleton, int idls, int indexForced, float maxDelay) {
  if (!skeleton) return;
  const int n = indexForced != -1 ? indexForced : RoomRandom::Range(1, idls);
  const std::string name = "idle-" + std::to_string(n);
  eng::TrackEntryPtr entry;
  if (maxDelay != 0) {
    // Waits with nothing on the track, then plays.
    skeleton->state().ClearTrack(0);
    entry = skeleton->AddAnimation(0, name, false, RoomRandom::Range(0.f, maxDelay));
  } else {
    entry = skeleton->SetAnimation(0, name, false);
  }
  entry->mixDuration = 0;
  entry->onComplete = [skeleton, idls, maxDelay](eng::TrackEntry&) { PlayIdle(skeleton, idls, -1, maxDelay); };
}

}  // namespace

void BaseManager::Shout(std::string_view key) { RoomLinks::RoomShout(key); }
void BaseManager::GameShout(std::string_view key) { RoomLinks::GameShout(key); }

void BaseManager::TriggerCharacterConversation(std::string_view pName, std::string_view pDialog,
                                               std::string_view pOptions) {
  const std::string talked = "CharacterTalked" + std::string(pName);
  if (Flag(talked)) {
    RoomLinks::ShowOptions(pOptions);
  } else {
    SetFlag(talked);
    RoomLinks::ShowDialog(pDialog);
  }
}

void BaseManager::LoadScene(std::string_view name, SoundFx sound) { RoomLinks::LoadScene(name, kRoomFade, sound); }

void BaseManager::RunGenericIdle(eng::SkeletonAnimation* skeleton, int idls, float maxDelay) {
  PlayIdle(skeleton, idls, -1, maxDelay);
}

void BaseManager::RunGenericIdleForced(eng::SkeletonAnimation* skeleton, int idls, int indexForced, float maxDelay) {
  PlayIdle(skeleton, idls, indexForced, maxDelay);
}

}  // namespace game
