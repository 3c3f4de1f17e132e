/*
 * Runs the lawn scene, where a student swaps the bird cassette for the electronic one. Using the
 * bird cassette on him only opens a dialogue; the items change hands in ExitManBirdsMusic, which
 * also sets GaveBirdsMusic. That flag is the shared state: it blocks a second trade and turns
 * later taps on the student into a shout. Start looks up the skeletons that the idles, the talk
 * sync and the end of a talk work on.
 */
#include "game/missions/drug/drug_joint_exterior_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/hud/hud.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"

namespace game {

// The skeleton pointers are filled before the room is entered, because RestoreSceneState and
// Update work on them.
void DrugJointExteriorManager::Start() {
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DrugBaseManager::Start();
  man = FindSkeleton(manObject);
  woman1 = FindSkeleton(woman1Object);
  woman2 = FindSkeleton(woman2Object);
  man1 = FindSkeleton(man1Object);
  man2 = FindSkeleton(man2Object);
  man5 = FindSkeleton(man5Object);
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedUniversity);
}

// The trading student is not in this list; Update keeps him in step with the talk instead.
void DrugJointExteriorManager::RestoreSceneState() {
  RunGenericIdle(woman1, 2, 0);
  RunGenericIdle(woman2, 2, 0);
  RunGenericIdle(man1, 2, 0);
  RunGenericIdle(man2, 3, 0);
  RunGenericIdle(man5, 2, 0);
}

void DrugJointExteriorManager::Update() { SyncTalk(man); }

// Before the trade a tap starts the conversation with the same options that ShowManOptions brings
// back.
void DrugJointExteriorManager::ClickMan() {
  if (Flag(PrefsKeysDrug::GaveBirdsMusic)) {
    GameShout("university.man.hit.with.birds");
    return;
  }
  TriggerCharacterConversation(Drug::Student, "hit.university.man", "university.man.options");
}

void DrugJointExteriorManager::ShowManOptions() { RoomLinks::ShowOptions("university.man.options"); }

void DrugJointExteriorManager::ExitManConversation() { Play(man, 1, "talk-stop", false); }

void DrugJointExteriorManager::ExitManBirdsMusic() {
  // Once: a replayed last line must not hand over a second cassette.
  if (!Flag(PrefsKeysDrug::GaveBirdsMusic)) {
    // The removal, the gift and the flag stay together in this branch, so a second call skips all
    // three and only ends the talk.
    RemoveItem(Drug::CasetteBird);
    RoomLinks::AddItem(Drug::CasetteMusicElectronic, true, true, true);
    SetFlag(PrefsKeysDrug::GaveBirdsMusic);
  }
  ExitManConversation();
}

void DrugJointExteriorManager::GoBack() { LoadScene(DrugScenes::DrugJointRoom, SoundFx::Footsteps); }

void DrugJointExteriorManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // Each test below has the student as its target, so an item used on something else in this scene
  // ends in CombinationFailed.
  const auto on = [&c](const char* item) { return Is(c, item, Drug::Student); };
  if (on(Drug::Casette)) {
    GameShout("casette.empty");
  } else if (on(Drug::Recorder)) {
    // For the recorder the flag CasetteBirdsOn picks the reply; nothing is taken from the player
    // in either case.
    GameShout(Flag(PrefsKeysDrug::CasetteBirdsOn) ? "give.recorder.birds.student" : "does.not.work");
  } else if (on(Drug::CasetteMusicRegular)) {
    RoomLinks::ShowDialog("university.man.give.chill.music");
  } else if (on(Drug::CasetteBird)) {
    // The cassette changes hands at the end of the talk (ExitManBirdsMusic): a game quit in
    // the middle of it keeps the bird song, so the trade can be made again.
    RoomLinks::ShowDialog("university.man.give.bird.music");
  } else if (on(Drug::CasetteMusicElectronic)) {
    GameShout("use.music.electronic.on.student");
  } else {
    CombinationFailed();
  }
}

// Scene data and dialogue triggers reach these members by the quoted names, so renaming a string
// here means changing the data that uses it.
void DrugJointExteriorManager::Describe(eng::TypeBuilder<DrugJointExteriorManager>& t) {
  t.Field("manObject", &DrugJointExteriorManager::manObject)
      .Field("woman1Object", &DrugJointExteriorManager::woman1Object)
      .Field("woman2Object", &DrugJointExteriorManager::woman2Object)
      .Field("man1Object", &DrugJointExteriorManager::man1Object)
      .Field("man2Object", &DrugJointExteriorManager::man2Object)
      .Field("man5Object", &DrugJointExteriorManager::man5Object)
      .Method("ClickMan", &DrugJointExteriorManager::ClickMan)
      .Method("GoBack", &DrugJointExteriorManager::GoBack)
      .Method("ShowManOptions", &DrugJointExteriorManager::ShowManOptions)
      .Method("ExitManConversation", &DrugJointExteriorManager::ExitManConversation)
      .Method("ExitManBirdsMusic", &DrugJointExteriorManager::ExitManBirdsMusic);
}

CASEWORK_COMPONENT(DrugJointExteriorManager);

}  // namespace game
