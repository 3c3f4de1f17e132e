#pragma once
// The square: the weather machine, the flag mast and a soldier. Both supplies loaded in the
// close-up make the next visit play the storm; from then on the sky stays cloudy and thunders
// at random. Lightning strikes a flag raised to the top of the mast, whichever comes first,
// the raise or the storm, and the burnt flag comes down on its beam.
//
// A strike that was due when the room was left (a quit during the raise or the storm) happens
// on the next visit: the mast never stays stuck with a raised, unstruck flag under a storm.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"
#include "game/state/input_lock.h"

namespace game {

class WarWeatherManager : public WarBaseManager {
 public:
  std::string machineObject = "Characters/WeatherMachine";  // scene data
  std::string skyObject = "Characters/Sky";
  std::string flagObject = "Characters/Flag";
  std::string soldierObject = "Characters/Soldier";
  std::string happySkyObject = "SceneElements/HappySky";

  eng::SkeletonAnimation* machine = nullptr;
  eng::SkeletonAnimation* sky = nullptr;
  eng::SkeletonAnimation* flag = nullptr;
  eng::SkeletonAnimation* soldier = nullptr;
  eng::GameObject* happySky = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickMachine();
  void ClickMast();
  void ClickSky();
  void ClickSoldierWeather();
  void Back();
  // ---- dialogue triggers
  void ShowSoldierWeatherOptions();
  void ExitSoldierWeatherConversation();

  static void Describe(eng::TypeBuilder<WarWeatherManager>& t);

 private:
  void ListenToSky();
  void ShowFlagOnMast();
  eng::Routine Storm();
  void StormEnds();
  void ThunderLoop();
  // Lightning on the raised flag: "FlagMastRay" at once, input held until the strike ends.
  void StrikeFlag();
  void RaiseFlag();
  void LowerBurntFlag();
  void TakeFlagBeam();
  InputLock stormLock_;   // the storm
  InputLock strikeLock_;  // the lightning strike
  InputLock mastLock_;    // the flag going up or down
};

}  // namespace game
