#pragma once
// The cemetery: a grieving woman at a tomb and a talking helmet, and a roll of cloth for the
// admission's pole. Giving the woman her husband's military necklace ends the case.
//
// Reached from the hub's third door at any time; its way on to the front opens only after the
// admission, like the hub's war door.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarCemeteryManager : public WarBaseManager {
 public:
  std::string womanObject = "Characters/Woman";  // scene data
  std::string helmetObject = "Characters/Helmet";

  eng::SkeletonAnimation* woman = nullptr;
  eng::SkeletonAnimation* helmet = nullptr;
  // Whose talk animation follows the dialogue (the woman or the helmet), or none.
  eng::SkeletonAnimation* currentTalker = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickWoman();
  void ClickHelmet();
  void ClickTomb();
  void PickupCloth();
  void ToWar();
  // ---- dialogue triggers
  void ShowWomanOptions();
  void ExitWomanConversation();
  void ShowHelmetOptions();
  void ExitHelmetConversation();
  void MissionSuccess();

  static void Describe(eng::TypeBuilder<WarCemeteryManager>& t);
};

}  // namespace game
