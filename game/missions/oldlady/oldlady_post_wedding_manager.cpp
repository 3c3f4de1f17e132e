/*
 * Lets the player talk to four guests and take the invitation. A click stores the guest's skeleton
 * as currentTalker and opens a dialog; Update passes that talker to SyncTalk until one of the exit
 * handlers clears it. The exit for Belvina also records the clue that the safe's keypad needs.
 */
#include "game/dialogue/talk_animation.h"
#include "game/missions/oldlady/oldlady_post_wedding_manager.h"

#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"

namespace game {

namespace {
// Matched to `guests` by index, so the order here must follow guestObjects.
constexpr std::array<int, 4> kIdles{4, 2, 3, 3};  // idles of each guest's skeleton
}

void OldLadyPostWeddingManager::Start() {
  OldLadyBaseManager::Start();
  // Fills the skeleton pointers before EnterRoom; RestoreSceneState and TalkTo take them from this
  // array.
  for (size_t i = 0; i < guests.size(); ++i) guests[i] = FindSkeleton(guestObjects[i]);
  EnterRoom();
}

void OldLadyPostWeddingManager::Update() { SyncTalk(currentTalker); }

void OldLadyPostWeddingManager::RestoreSceneState() {
  for (size_t i = 0; i < guests.size(); ++i) RunGenericIdle(guests[i], kIdles[i], 2);
  InitPickableObject(OldLady::Invitation);
}

void OldLadyPostWeddingManager::TalkTo(int guest) {
  currentTalker = guests[static_cast<size_t>(guest)];
  // The index starts at 0 and the dialog names at 1: ClickGuest1 passes 0 and opens "hit.guest.1".
  // The index is not checked, so callers must pass 0 to 3.
  RoomLinks::ShowDialog("hit.guest." + std::to_string(guest + 1));
}

void OldLadyPostWeddingManager::ExitGuestConversation() {
  currentTalker = nullptr;
  // The stop animation goes to all four guests, so it does not matter who was talking.
  for (eng::SkeletonAnimation* guest : guests) Play(guest, kTalkTrack, "talk-stop", false);
}

// The plain exit does not set TalkedBelvina, so her conversation has to end through this one for
// the keypad to start taking digits.
void OldLadyPostWeddingManager::ExitGuestConversationBelvina() {
  AddProgress(PrefsKeysOldLady::TalkedBelvina);
  SetFlag(PrefsKeysOldLady::TalkedBelvina);
  ExitGuestConversation();
}

void OldLadyPostWeddingManager::PickUpInvitation() { PickUpItem(OldLady::Invitation, true); }

void OldLadyPostWeddingManager::Exit() { LoadScene(OldLadyScenes::OldLadyDoors, SoundFx::WoodDoorClose); }

void OldLadyPostWeddingManager::DoCombination(GridItem* item1, Interactable* item2) {
  if (Is(GetCombination(item1, item2), OldLady::Chalk, OldLady::Blackboard)) {
    GameShout("dont.want.to.ruin.blackboard");
  } else {
    CombinationFailed();
  }
}

void OldLadyPostWeddingManager::Describe(eng::TypeBuilder<OldLadyPostWeddingManager>& t) {
  t.Method("ClickGuest1", &OldLadyPostWeddingManager::ClickGuest1)
      .Method("ClickGuest2", &OldLadyPostWeddingManager::ClickGuest2)
      .Method("ClickGuest3", &OldLadyPostWeddingManager::ClickGuest3)
      .Method("ClickGuest4", &OldLadyPostWeddingManager::ClickGuest4)
      .Method("ExitGuestConversation", &OldLadyPostWeddingManager::ExitGuestConversation)
      .Method("ExitGuestConversationBelvina", &OldLadyPostWeddingManager::ExitGuestConversationBelvina)
      .Method("PickUpInvitation", &OldLadyPostWeddingManager::PickUpInvitation)
      .Method("Exit", &OldLadyPostWeddingManager::Exit);
}

CASEWORK_COMPONENT(OldLadyPostWeddingManager);

}  // namespace game
