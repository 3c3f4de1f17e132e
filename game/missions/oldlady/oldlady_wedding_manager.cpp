/*
 * Runs a room with a father to talk to and two things to pick up, the chalk and a wheel. The
 * case's flags choose which talk he gives, and the talk that ends in Success records the progress
 * and leaves for the scene after the wedding. RestoreSceneState hides what the flags and the held
 * items show to be taken, so it has to keep in step with the pickups.
 */
#include "game/dialogue/talk_animation.h"
#include "game/missions/oldlady/oldlady_wedding_manager.h"

#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_transition.h"

namespace game {

void OldLadyWeddingManager::Start() {
  OldLadyBaseManager::Start();
  // Found before EnterRoom, because the restore it runs passes this pointer to the idle.
  father = FindSkeleton(fatherObject);
  EnterRoom();  // records the room, then restores it
}

void OldLadyWeddingManager::Update() { SyncTalk(father); }

void OldLadyWeddingManager::RestoreSceneState() {
  RunGenericIdle(father, 3, 2);
  InitPickableObject(OldLady::Chalk);
  // The wheel lives on under other names once it is built into something. Each later stage, from
  // the half-built stretcher to the father lying in it, must keep it off the cart.
  if (Flag(PrefsKeysOldLady::FatherInStretcher) || Holds(OldLady::StretcherOneWheel) || Holds(OldLady::Wheel1) ||
      Holds(OldLady::Stretcher)) {
    HideSpriteAndSpot(OldLady::Wheel1);
  }
}

void OldLadyWeddingManager::ClickFather() {
  // Tested first so that it wins when ManUnmasked is set as well; in the other order the blessing
  // could not be reached.
  if (Flag(PrefsKeysOldLady::FatherHospitalized)) {
    // The one talk that ends in his blessing (Success): he owes Vett his life now.
    RoomLinks::ShowDialog("father.boyfriend");
  } else if (Flag(PrefsKeysOldLady::ManUnmasked)) {
    RoomLinks::ShowDialog("father.remembered.boyfriend");
  } else {
    TriggerCharacterConversation(OldLady::Father, "hit.father", "father.options");
  }
}

void OldLadyWeddingManager::ShowFatherOptions() { RoomLinks::ShowOptions("father.options"); }

void OldLadyWeddingManager::ExitFatherConversation() { Play(father, kTalkTrack, "talk-stop", false); }

void OldLadyWeddingManager::Success() {
  // Recorded before the scene is left, while this room is still running.
  SetFlagAndProgress(PrefsKeysOldLady::TalkedFatherSuccess);
  ExitFatherConversation();
  // Goes through Tools rather than the room's own LoadScene, as Exit does, to pass the 3 second
  // fade and no door sound.
  Tools::LoadScene(OldLadyScenes::OldLadyPostWedding, kSuccessFade, SoundFx::None);
}

void OldLadyWeddingManager::PickUpChalk() { PickUpItem(OldLady::Chalk, true); }
void OldLadyWeddingManager::PickUpWheel1() { PickUpItem(OldLady::Wheel1, true); }

void OldLadyWeddingManager::Exit() { LoadScene(OldLadyScenes::OldLadyDoors, SoundFx::WoodDoorOpen); }

void OldLadyWeddingManager::DoCombination(GridItem* item1, Interactable* item2) {
  // Chalk on this board earns a comment and leaves ChalkUsed alone; that flag belongs to the
  // classroom's blackboard.
  if (Is(GetCombination(item1, item2), OldLady::Chalk, OldLady::Blackboard)) {
    GameShout("dont.want.to.ruin.blackboard");
  } else {
    CombinationFailed();
  }
}

// Success has no caller in this class. It is reached by the name given here, so the string must
// match the one the dialogue uses.
void OldLadyWeddingManager::Describe(eng::TypeBuilder<OldLadyWeddingManager>& t) {
  t.Field("fatherObject", &OldLadyWeddingManager::fatherObject)
      .Method("ClickFather", &OldLadyWeddingManager::ClickFather)
      .Method("ShowFatherOptions", &OldLadyWeddingManager::ShowFatherOptions)
      .Method("ExitFatherConversation", &OldLadyWeddingManager::ExitFatherConversation)
      .Method("Success", &OldLadyWeddingManager::Success)
      .Method("PickUpChalk", &OldLadyWeddingManager::PickUpChalk)
      .Method("PickUpWheel1", &OldLadyWeddingManager::PickUpWheel1)
      .Method("Exit", &OldLadyWeddingManager::Exit);
}

CASEWORK_COMPONENT(OldLadyWeddingManager);

}  // namespace game
