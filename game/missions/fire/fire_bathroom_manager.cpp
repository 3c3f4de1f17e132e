/*
 * Sets up the bathroom's five items on entry and turns taps on them into pickups. No puzzle is
 * solved here: a combination only gets a spoken answer or the general failure, and neither changes
 * the room's stored state.
 */
#include "game/missions/fire/fire_bathroom_manager.h"

#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_names.h"

namespace game {

void FireBathroomManager::Start() {
  FireBaseManager::Start();
  EnterRoom();
}

void FireBathroomManager::RestoreSceneState() {
  // These are the same five items the Pickup methods take; a new one needs an entry here, a Pickup
  // method and a binding in Describe.
  for (const char* item : {Fire::Swab, Fire::Cables, Fire::Prescription, Fire::Pills, Fire::NailClippers}) {
    InitPickableObject(item);
  }
}

void FireBathroomManager::PickupSwab() { PickUpItem(Fire::Swab, true); }
void FireBathroomManager::PickupCables() { PickUpItem(Fire::Cables, true); }
void FireBathroomManager::PickupPills() { PickUpItem(Fire::Pills, true); }
void FireBathroomManager::PickupNailClipper() { PickUpItem(Fire::NailClippers, true); }
void FireBathroomManager::PickupPrescription() { PickUpItem(Fire::Prescription, true); }
// The one way out leads to the bedroom.
void FireBathroomManager::ToRoom() { LoadScene(FireScenes::FireBedroom, SoundFx::Footsteps); }

void FireBathroomManager::DoCombination(GridItem* item1, Interactable* item2) {
  // Clippers on the cables get a line of their own, telling the player to pick something up first;
  // other pairs fall through to the general failure.
  if (Is(GetCombination(item1, item2), Fire::NailClippers, Fire::Cables)) {
    GameShout("pick.up.first");
  } else {
    CombinationFailed();
  }
}

void FireBathroomManager::Describe(eng::TypeBuilder<FireBathroomManager>& t) {
  DescribeFireBase(t);
  t.Method("PickupSwab", &FireBathroomManager::PickupSwab)
      .Method("PickupCables", &FireBathroomManager::PickupCables)
      .Method("PickupPills", &FireBathroomManager::PickupPills)
      .Method("PickupNailClipper", &FireBathroomManager::PickupNailClipper)
      .Method("PickupPrescription", &FireBathroomManager::PickupPrescription)
      .Method("ToRoom", &FireBathroomManager::ToRoom);
}

CASEWORK_COMPONENT(FireBathroomManager);

}  // namespace game
