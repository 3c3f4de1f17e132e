#pragma once
// The party's kitchen, behind the saloon door: the fridge full of water bottles, the sink with
// its tap and the hose under it, the foil and a brush. Cutting the hose floods the floor and
// leaves the flat without water; from then on the host stands in the kitchen, leaning on the
// open fridge.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class DrugExtasisKitchenManager : public DrugBaseManager {
 public:
  static constexpr float kMusicVolume = 0.1f;  // the living room's music through the door

  // Scene data: where the characters are.
  std::string manObject = "Characters/Man";
  std::string tapWaterObject = "Characters/TapWater";
  std::string doorObject = "Characters/Door";

  eng::SkeletonAnimation* man = nullptr;
  eng::SkeletonAnimation* tapWater = nullptr;
  eng::SkeletonAnimation* door = nullptr;
  bool openingFridge = false;   // the fridge's fade is running
  bool openingCabinet = false;  // the cabinet's fade is running

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickFridge();
  void ClickCabinet();
  void ClickWaterHose();
  void ClickFaucet();
  void ClickFloor();
  void PickupFoil();
  void PickupBrush();
  void PickupWaters();
  void ClickMan();
  void ClickDoor();
  // ---- dialogue triggers
  void ShowManOptions();
  void ExitManConversation();

  static void Describe(eng::TypeBuilder<DrugExtasisKitchenManager>& t);

 private:
  bool HoseCut() const;
  bool ManHere() const;
  void CutHose();
  void WetTowel();
};

}  // namespace game
