/*
 * Drives the closing scene from its animation's events: one scream plays a sound, the other opens
 * the dialogue, and that dialogue calls back into TalkMan and EndManConversation. The listener is
 * attached in Start, and without a skeleton the dialogue opens directly so the case can still end.
 */
#include "game/missions/dog/dog_room_manager.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {

void DogRoomManager::Start() {
  DogBaseManager::Start();
  if (HUD* hud = HUD::Instance()) hud->HideAllIcons();
  AddProgress(PrefsKeysDog::RoomEntered);
  scene = FindSkeleton(sceneObject);
  if (scene) {
    scene->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
  } else {
    // Without its animation the room would wait for a scream that never comes.
    RoomLinks::ShowDialog("man.get.out");
  }
}

void DogRoomManager::HandleEvent(const eng::AnimationEvent& e) {
  if (e.name == "scream-woman") {
    PlaySound(SoundFx::WomanScreamSoft);
  } else if (e.name == "scream-man") {
    RoomLinks::ShowDialog("man.get.out");
  }
}

void DogRoomManager::TalkMan() {
  // Loops on track 1 until EndManConversation sets the same animation without looping, which lets
  // it run out.
  if (scene) scene->SetAnimation(1, "talk", true);
}

void DogRoomManager::EndManConversation() {
  eng::log::Info("EndManConversation");
  if (scene) scene->SetAnimation(1, "talk", false);
  // Stored before the success state is set up, and also when there is no GameController.
  Tools::SetPrefGlobalBool("EndMission", true);
  if (GameController* gc = GameController::Instance()) gc->SetupSuccessState();
}

void DogRoomManager::Describe(eng::TypeBuilder<DogRoomManager>& t) {
  t.Field("sceneObject", &DogRoomManager::sceneObject)
      .Method("TalkMan", &DogRoomManager::TalkMan)
      .Method("EndManConversation", &DogRoomManager::EndManConversation);
}

CASEWORK_COMPONENT(DogRoomManager);

}  // namespace game
