#pragma once
// The photo corner of the bedroom: the old lady's wedding portrait, with a strip of negative
// tucked behind the frame.
#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace game {

class OldLadyHouseRoomPhotoManager : public OldLadyBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickUpNegative();
  void ClickPortrait();
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyHouseRoomPhotoManager>& t);
};

}  // namespace game
