#pragma once
// The beach below the broken bridge: a fallen soldier's military necklace in the sand.
#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarBeachManager : public WarBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem*, Interactable*) override {}

  void PickUpNecklace();
  void Exit();

  static void Describe(eng::TypeBuilder<WarBeachManager>& t);
};

}  // namespace game
