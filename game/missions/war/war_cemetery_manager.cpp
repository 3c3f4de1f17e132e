/*
 * Runs two conversations, a pick-up and the way on to the front, and holds the step that wins the
 * case. A tap on a character, or the right gift, sets currentTalker before the dialogue opens;
 * Update passes it to SyncTalk, and the matching exit method clears it again. The options, exit
 * and success methods are reached through the names registered in Describe.
 */
#include "game/missions/war/war_cemetery_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/hud/game_controller.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {

void WarCemeteryManager::Start() {
  WarBaseManager::Start();
  woman = FindSkeleton(womanObject);
  helmet = FindSkeleton(helmetObject);
  EnterRoom();  // the case's resume point only: the cemetery belongs to neither area
}

void WarCemeteryManager::Update() { SyncTalk(currentTalker); }

void WarCemeteryManager::RestoreSceneState() {
  Play(woman, 0, "idle-1", true);
  // RollCloth goes into BroomRollCloth, SickleRollCloth and BroomSickle, so holding any of these
  // means the roll has already left the room. The two flags cover the later stages, when none of
  // them need be in the briefcase.
  if (Holds(War::RollCloth) || Holds(War::BroomRollCloth) || Holds(War::SickleRollCloth) || Holds(War::BroomSickle) ||
      Flag(PrefsKeysWar::AdmissionSuccess) || Flag(PrefsKeysWar::PennantPicked)) {
    HideSpriteAndSpot(War::RollCloth);
  }
}

void WarCemeteryManager::ClickWoman() {
  currentTalker = woman;
  RoomLinks::ShowDialog("hit.woman");
}

// The woman has no menu: her options trigger answers with a remark.
void WarCemeteryManager::ShowWomanOptions() { GameShout("need.to.calm.woman"); }

void WarCemeteryManager::ExitWomanConversation() {
  // Cleared first, so the next Update no longer hands her to SyncTalk while the closing clip
  // plays.
  currentTalker = nullptr;
  Play(woman, 1, "talk-stop", false);
}

void WarCemeteryManager::ClickHelmet() {
  currentTalker = helmet;
  TriggerCharacterConversation("Helmet", "hit.helmet", "helmet.options");
}

void WarCemeteryManager::ShowHelmetOptions() { RoomLinks::ShowOptions("helmet.options"); }

void WarCemeteryManager::ExitHelmetConversation() {
  currentTalker = nullptr;
  Play(helmet, 1, "talk-stop", false);
}

void WarCemeteryManager::MissionSuccess() {
  // The pref is written before the null check, so it is set even without a GameController to show
  // the success state.
  Tools::SetPrefGlobalBool("EndMission", true);
  if (GameController* gc = GameController::Instance()) gc->SetupSuccessState();
}

void WarCemeteryManager::ClickTomb() { GameShout("click.tomb.general"); }
void WarCemeteryManager::PickupCloth() { PickUpItem(War::RollCloth, true); }

void WarCemeteryManager::ToWar() {
  // The front opens only after the admission, whichever way the player goes.
  if (!FrontOpen()) {
    GameShout("war.door.cant.access");
    return;
  }
  // Goes straight to the camp, whereas the hub's war door reopens the room stored in
  // LastScenePlayedWar.
  LoadScene(WarScenes::WarCamp, SoundFx::FootstepsSnow);
}

void WarCemeteryManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::Woman, War::MilitaryNecklace)) {
    // The necklace is taken and the progress counted before the dialogue opens, so neither waits
    // for the talk to finish.
    RemoveItem(War::MilitaryNecklace);
    AddProgress(PrefsKeysWar::MilitaryNecklaceUsed);
    currentTalker = woman;
    RoomLinks::ShowDialog("give.woman.necklace");
  } else {
    CombinationFailed();
  }
}

void WarCemeteryManager::Describe(eng::TypeBuilder<WarCemeteryManager>& t) {
  t.Field("womanObject", &WarCemeteryManager::womanObject)
      .Field("helmetObject", &WarCemeteryManager::helmetObject)
      .Method("ClickWoman", &WarCemeteryManager::ClickWoman)
      .Method("ClickHelmet", &WarCemeteryManager::ClickHelmet)
      .Method("ClickTomb", &WarCemeteryManager::ClickTomb)
      .Method("PickupCloth", &WarCemeteryManager::PickupCloth)
      .Method("ToWar", &WarCemeteryManager::ToWar)
      .Method("ShowWomanOptions", &WarCemeteryManager::ShowWomanOptions)
      .Method("ExitWomanConversation", &WarCemeteryManager::ExitWomanConversation)
      .Method("ShowHelmetOptions", &WarCemeteryManager::ShowHelmetOptions)
      .Method("ExitHelmetConversation", &WarCemeteryManager::ExitHelmetConversation)
      .Method("MissionSuccess", &WarCemeteryManager::MissionSuccess);
}

CASEWORK_COMPONENT(WarCemeteryManager);

}  // namespace game
