/*
 * Runs the street room: one shout for the first visit, hidden HUD icons, and a house door that
 * leads inside.
 */
#include "game/missions/dog/dog_doors_manager.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"

#include "game/hud/hud.h"
#include "game/missions/dog/dog_case.h"
#include "game/state/tools_state.h"

namespace game {

void DogDoorsManager::Start() {
  DogBaseManager::Start();
  Tools::ShoutOnlyOnce(PrefsKeysDog::DogShoutStartDoor, "doors.first.time");
  EnterRoom();
  // Comes last because the base Start brings the icons up.
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
}

void DogDoorsManager::House() {
  if (!Flag(PrefsKeysDog::HouseDoorEntered)) {
    SetFlag(PrefsKeysDog::HouseDoorEntered);
    GameShout("house.door.entered.first.comment");
    return;
  }
  DestroySounds();
  // With no room saved yet, the player lands in DogLiving.
  LoadScene(Tools::GetPrefString(PrefsKeysDog::LastScenePlayedDog, DogScenes::DogLiving), SoundFx::WoodDoorOpen);
}

void DogDoorsManager::Describe(eng::TypeBuilder<DogDoorsManager>& t) { t.Method("House", &DogDoorsManager::House); }

CASEWORK_COMPONENT(DogDoorsManager);

}  // namespace game
