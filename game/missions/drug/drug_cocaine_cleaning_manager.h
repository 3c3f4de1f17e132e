#pragma once
// The office's service room, open once the janitor has gone: the vacuum cleaner and a nylon
// sheet.
#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace game {

class DrugCocaineCleaningManager : public DrugBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickupNylon();
  void PickupVacuumCleaner();
  void ClickDoor();

  static void Describe(eng::TypeBuilder<DrugCocaineCleaningManager>& t);
};

}  // namespace game
