/*
 * Runs a room without a puzzle of its own: it hands out four items, comments on two objects and
 * leads back to the living room. Its actions are published by name in Describe, so a method left
 * out there cannot be called by name. The items gathered here find their use in other rooms or on
 * each other.
 */
#include "game/missions/fire/fire_kitchen_manager.h"

#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_names.h"

namespace game {

void FireKitchenManager::Start() {
  FireBaseManager::Start();
  EnterRoom();
}

void FireKitchenManager::RestoreSceneState() {
  // These are the same four items the Pickup methods take; keep the two sets in step.
  for (const char* item : {Fire::Potatoes, Fire::Clamp, Fire::Fork, Fire::Pan}) InitPickableObject(item);
}

void FireKitchenManager::PickupPotato() { PickUpItem(Fire::Potatoes, true); }
void FireKitchenManager::PickupFork() { PickUpItem(Fire::Fork, true); }
void FireKitchenManager::PickupClamp() { PickUpItem(Fire::Clamp, true); }
void FireKitchenManager::PickupPan() { PickUpItem(Fire::Pan, true); }
void FireKitchenManager::HitStove() { GameShout("hit.stove"); }
void FireKitchenManager::HitPan() { GameShout("guilt.pan.oil"); }
void FireKitchenManager::ToLiving() { LoadScene(FireScenes::FireLiving, SoundFx::Footsteps); }

// Nothing in this room accepts an item, so the arguments are ignored.
void FireKitchenManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }

void FireKitchenManager::Describe(eng::TypeBuilder<FireKitchenManager>& t) {
  DescribeFireBase(t);
  t.Method("PickupPotato", &FireKitchenManager::PickupPotato)
      .Method("PickupFork", &FireKitchenManager::PickupFork)
      .Method("PickupClamp", &FireKitchenManager::PickupClamp)
      .Method("PickupPan", &FireKitchenManager::PickupPan)
      .Method("HitStove", &FireKitchenManager::HitStove)
      .Method("HitPan", &FireKitchenManager::HitPan)
      .Method("ToLiving", &FireKitchenManager::ToLiving);
}

CASEWORK_COMPONENT(FireKitchenManager);

}  // namespace game
