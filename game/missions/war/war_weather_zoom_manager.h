#pragma once
// The weather machine close-up: its water tank and its power socket. Loading the second of
// the two sets off the storm, which plays when the square is next entered. Using the bucket of
// water or the battery on the machine in the square opens this close-up and loads it at once.
#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarWeatherZoomManager : public WarBaseManager {
 public:
  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickWater();
  void ClickElectricity();
  void Back();

  static void Describe(eng::TypeBuilder<WarWeatherZoomManager>& t);

 private:
  void LoadWater();
  void LoadElectricity();
  static void CheckStorm();
};

}  // namespace game
