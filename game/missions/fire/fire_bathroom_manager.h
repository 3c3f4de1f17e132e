#pragma once
// The bathroom: the cotton swab, the cables, the sleeping tablets, the nail clippers and the
// stained prescription.
#include "engine/core/registry.h"
#include "game/missions/fire/fire_base_manager.h"

namespace game {

class FireBathroomManager : public FireBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickupSwab();
  void PickupCables();
  void PickupPills();
  void PickupNailClipper();
  void PickupPrescription();
  void ToRoom();

  static void Describe(eng::TypeBuilder<FireBathroomManager>& t);
};

}  // namespace game
