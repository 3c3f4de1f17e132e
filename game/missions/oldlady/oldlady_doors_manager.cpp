/*
 * Runs the street that links the places of the case. Start sets the siren going and ties the
 * sounds of the bell and the knock to their animations. Each door first asks FirstVisit, which may
 * use up the tap on a comment, and otherwise picks a scene and leaves through GoTo. The school and
 * house doors read the resume keys that the rooms of those areas store on entry.
 */
#include "game/missions/oldlady/oldlady_doors_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/state/tools_state.h"

namespace game {

void OldLadyDoorsManager::Start() {
  OldLadyBaseManager::Start();
  // The base Start brings the HUD icons up, so they are hidden after it; in the other order they
  // would show again.
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::SirenAmbulance, true);
  Tools::ShoutOnlyOnce(PrefsKeysOldLady::OldLadyShoutStartDoor, "doors.first.time");
  bell = FindSkeleton(bellObject);
  knock = FindSkeleton(knockObject);
  ListenTo(bell);
  ListenTo(knock);
  EnterRoom();
}

void OldLadyDoorsManager::OnDestroy() {
  // The siren belongs to the street: leaving it any other way than a door (pause, menu) must
  // not carry it into the next scene.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::SirenAmbulance);
  OldLadyBaseManager::OnDestroy();
}

// Bell and knock share one listener that picks the sound by event name. A skeleton missing from
// the scene is skipped.
void OldLadyDoorsManager::ListenTo(eng::SkeletonAnimation* skeleton) {
  if (!skeleton) return;
  skeleton->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
    SoundsManager* sounds = SoundsManager::Instance();
    if (!sounds) return;
    if (e.name == "ring") {
      sounds->PlaySound(SoundFx::Ding2, 0.1f);
    } else if (e.name == "knock") {
      sounds->PlaySound(SoundFx::Knock, 0.5f);
    }
  });
}

bool OldLadyDoorsManager::FirstVisit(std::string_view enteredFlag, std::string_view comment) {
  if (Flag(enteredFlag)) return false;
  SetFlag(enteredFlag);
  GameShout(comment);
  return true;
}

// Sounds are cleared before the load, and the door sound is handed to LoadScene, so the clearing
// does not cut it off.
void OldLadyDoorsManager::GoTo(std::string_view scene, SoundFx sound) {
  DestroySounds();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::SirenAmbulance);
  LoadScene(scene, sound);
}

void OldLadyDoorsManager::School() {
  if (FirstVisit(PrefsKeysOldLady::SchoolDoorEntered, "school.door.entered.first.comment")) return;
  // A player who last stood at the blackboard returns straight to it; with nothing stored the
  // classroom is used.
  GoTo(Tools::GetPrefString(PrefsKeysOldLady::LastSceneSchool, OldLadyScenes::OldLadySchoolClass), SoundFx::WoodDoorOpen);
}

void OldLadyDoorsManager::Weeding() {
  if (FirstVisit(PrefsKeysOldLady::WeddingDoorEntered, "wedding.door.entered.first.comment")) return;
  // This door follows the story and not a stored room: once the talk with the father has
  // succeeded, it leads to the scene after the wedding.
  GoTo(Flag(PrefsKeysOldLady::TalkedFatherSuccess) ? OldLadyScenes::OldLadyPostWedding : OldLadyScenes::OldLadyWedding,
       SoundFx::WoodDoorOpen);
}

void OldLadyDoorsManager::Home() {
  if (FirstVisit(PrefsKeysOldLady::HomeDoorEntered, "room.door.entered.first.comment")) return;
  GoTo(Tools::GetPrefString(PrefsKeysOldLady::LastSceneHouse, OldLadyScenes::OldLadyHouseLiving), SoundFx::WoodDoorOpen);
}

void OldLadyDoorsManager::Accident() {
  // The door closes only when the father is in hospital and both tools are held. Without the
  // pliers, for example, it still opens, so they can be fetched. The test comes before FirstVisit,
  // so a closed door never gives the first comment.
  if (Flag(PrefsKeysOldLady::FatherHospitalized) && Holds(OldLady::Hammer) && Holds(OldLady::Pliers)) {
    GameShout("no.need.to.go.to.door");
    return;
  }
  if (FirstVisit(PrefsKeysOldLady::AccidentDoorEntered, "accident.door.entered.first.comment")) return;
  GoTo(OldLadyScenes::OldLadyAccident, SoundFx::WoodDoorOpen);
}

void OldLadyDoorsManager::Describe(eng::TypeBuilder<OldLadyDoorsManager>& t) {
  t.Field("bellObject", &OldLadyDoorsManager::bellObject)
      .Field("knockObject", &OldLadyDoorsManager::knockObject)
      .Method("School", &OldLadyDoorsManager::School)
      .Method("Weeding", &OldLadyDoorsManager::Weeding)
      .Method("Home", &OldLadyDoorsManager::Home)
      .Method("Accident", &OldLadyDoorsManager::Accident);
}

CASEWORK_COMPONENT(OldLadyDoorsManager);

}  // namespace game
