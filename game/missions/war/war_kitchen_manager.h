#pragma once
// The field kitchen inside the cleaned tent: a tomato, a jar and a carrot to take.
#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarKitchenManager : public WarBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickUpTomato();
  void PickUpJar();
  void PickUpCarrots();
  void Exit();

  static void Describe(eng::TypeBuilder<WarKitchenManager>& t);
};

}  // namespace game
