#pragma once
// The prisoner tent: a captured enemy soldier in pain, a fishing rod, a helmet, a shovel and
// the ammunition box. Morphine loosens the prisoner's tongue (the enemy's radio frequency);
// the box opens in its close-up and then hands out one mortar shell at a time.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarPrisonerManager : public WarBaseManager {
 public:
  std::string prisonerObject = "Characters/Prisoner";  // scene data

  eng::SkeletonAnimation* prisoner = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickPrisoner();
  void ClickBox();
  void PickUpFishingRod();
  void PickUpHelmet();
  void PickUpShovel();
  void Tent();
  void Right();
  void Left();
  // ---- dialogue triggers
  void ShowPrisonerOptions();
  void ExitPrisonerConversation();
  void GaveMorphineSuccess();

  static void Describe(eng::TypeBuilder<WarPrisonerManager>& t);
};

}  // namespace game
