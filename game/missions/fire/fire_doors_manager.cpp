#include "game/missions/fire/fire_doors_manager.h"

#include "game/hud/hud.h"
#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

void FireDoorsManager::Start() {
  FireBaseManager::Start();
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  Tools::ShoutOnlyOnce(PrefsKeysFire::FireShoutStartDoor, "doors.first.time");
  // The game resumes here, but the door keeps leading to the last room inside: the entrance is
  // not recorded as the case's room.
  Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, FireScenes::FireDoors);
  RestoreSceneState();
}

void FireDoorsManager::House() {
  if (!Flag(PrefsKeysFire::DoorEntered)) {
    SetFlag(PrefsKeysFire::DoorEntered);
    GameShout("door.entered.first.comment");
    return;
  }
  DestroySounds();
  LoadScene(Tools::GetPrefString(PrefsKeysFire::LastScenePlayedGlobalFire, FireScenes::FireLiving),
            SoundFx::WoodDoorOpen);
}

void FireDoorsManager::Describe(eng::TypeBuilder<FireDoorsManager>& t) {
  DescribeFireBase(t);
  t.Method("House", &FireDoorsManager::House).Method("DestroySounds", &FireDoorsManager::DestroySoundsNow);
}

CASEWORK_COMPONENT(FireDoorsManager);

}  // namespace game
