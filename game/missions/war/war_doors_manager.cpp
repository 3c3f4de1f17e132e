/*
 * Decides for each tapped door between a remark and a scene load. FrontOpen settles whether the
 * admission and war doors can be used, FirstVisit spends a door's one-time remark, and GoTo stops
 * the sounds and loads the room. FrontOpen also decides whether the soldier stands here, so the
 * doors and the soldier change together once the admission is done.
 */
#include "game/missions/war/war_doors_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {

void WarDoorsManager::Start() {
  // Nothing of the rooms behind the doors plays on in the hub.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSources();
  WarBaseManager::Start();
  // RestoreSceneState works on both skeletons, so they are looked up before the room is entered.
  soldier = FindSkeleton(soldierObject);
  raven = FindSkeleton(ravenObject);
  EnterRoom();
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  Tools::ShoutOnlyOnce(PrefsKeysWar::WarShoutStartDoor, "doors.first.time");
}

void WarDoorsManager::Update() { SyncTalk(soldier); }

void WarDoorsManager::RestoreSceneState() {
  if (raven) {
    raven->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name == "caw") PlaySoundAt(SoundFx::Raven, 1.f);
    });
  }
  if (!FrontOpen()) {
    RunGenericIdle(soldier, 2, 0);
  } else {
    // Admitted: the soldier's job here is done.
    ShowSpot("Soldier", false);
    Deactivate(soldierObject);
    Deactivate("Soldier");
  }
}

bool WarDoorsManager::FirstVisit(std::string_view enteredFlag, std::string_view comment) {
  if (Flag(enteredFlag)) return false;
  SetFlag(enteredFlag);
  GameShout(comment);
  return true;
}

void WarDoorsManager::GoTo(std::string_view scene) {
  DestroySounds();
  LoadScene(scene, SoundFx::WoodDoorOpen);
}

void WarDoorsManager::Admission() {
  // Tested before FirstVisit, so an admitted player gets this answer and the door's first-visit
  // flag is left alone.
  if (FrontOpen()) {
    GameShout("no.need.to.sign.up");
    return;
  }
  if (FirstVisit(PrefsKeysWar::AdmissionDoorEntered, "admission.door.entered.first.comment")) return;
  GoTo(Tools::GetPrefString(PrefsKeysWar::LastScenePlayedAdmissions, WarScenes::WarPark));
}

void WarDoorsManager::War() {
  // A refused tap returns before FirstVisit and leaves WarDoorEntered unset. With one tap before
  // the admission and two after it, the player gets the refusal, then the first-visit remark, then
  // the front.
  if (!FrontOpen()) {
    GameShout("war.door.cant.access");
    return;
  }
  if (FirstVisit(PrefsKeysWar::WarDoorEntered, "war.door.entered.first.comment")) return;
  // WarCamp is the fallback for a player with no front room stored yet.
  GoTo(Tools::GetPrefString(PrefsKeysWar::LastScenePlayedWar, WarScenes::WarCamp));
}

void WarDoorsManager::Cemetery() {
  if (FirstVisit(PrefsKeysWar::CemeteryDoorEntered, "cemetery.door.entered.first.comment")) return;
  GoTo(WarScenes::WarCemetery);
}

void WarDoorsManager::ClickSoldierDoors() { RoomLinks::ShowDialog("hit.soldier.doors"); }

void WarDoorsManager::ExitSoldierConversation() { Play(soldier, 1, "talk-stop", false); }

void WarDoorsManager::Describe(eng::TypeBuilder<WarDoorsManager>& t) {
  t.Field("soldierObject", &WarDoorsManager::soldierObject)
      .Field("ravenObject", &WarDoorsManager::ravenObject)
      .Method("Admission", &WarDoorsManager::Admission)
      .Method("War", &WarDoorsManager::War)
      .Method("Cemetery", &WarDoorsManager::Cemetery)
      .Method("ClickSoldierDoors", &WarDoorsManager::ClickSoldierDoors)
      .Method("ExitSoldierConversation", &WarDoorsManager::ExitSoldierConversation);
}

CASEWORK_COMPONENT(WarDoorsManager);

}  // namespace game
