#pragma once
// The kitchen, where the fire began: the stove, the burnt pan, the potatoes, the fork and the
// clamp.
#include "engine/core/registry.h"
#include "game/missions/fire/fire_base_manager.h"

namespace game {

class FireKitchenManager : public FireBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickupPotato();
  void PickupFork();
  void PickupClamp();
  void PickupPan();
  void HitStove();
  void HitPan();
  void ToLiving();

  static void Describe(eng::TypeBuilder<FireKitchenManager>& t);
};

}  // namespace game
