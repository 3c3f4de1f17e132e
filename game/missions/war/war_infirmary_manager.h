#pragma once
// The infirmary: a medic, a soldier with a harmless wound and the serum bag by his bed. Fake
// blood and then ants make the wound look bad enough that the medic swaps the bag for a full
// one: morphine, for the prisoner.
//
// The class keeps the lower-case "i" the scene data and the dialogue triggers know it by.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/war/war_base_manager.h"
#include "game/state/input_lock.h"

namespace game {

class WarinfirmaryManager : public WarBaseManager {
 public:
  static constexpr int kAntsTrack = 4;
  static constexpr float kLookTime = 3.f;         // the medic stares at the ants this long
  static constexpr float kTimePassedText = 1.f;   // the black screen of the bag swap

  std::string medicObject = "Characters/Medic";  // scene data
  std::string soldierObject = "Characters/Soldier";

  eng::SkeletonAnimation* medic = nullptr;
  eng::SkeletonAnimation* soldier = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickSoldier();
  void ClickMedic();
  void ClickSerum();
  void Exit();
  // ---- dialogue triggers and their callbacks
  void ShowMedicOptions();
  void ExitMedicConversation();
  void MedicChangeSerum();
  void Middle();
  void End() {}
  void EndLook();
  void MiddleCallback();
  void EndCallback();

  // The medic's menu choices left out for the flags as they stand (by dialog key).
  static std::vector<std::string> RemovedMedicOptions(bool souceUsed, bool antsUsed);

  static void Describe(eng::TypeBuilder<WarinfirmaryManager>& t);

 private:
  void ShowBagAtOnce() const;
  void PourSauce();
  void PourAnts();
  eng::Routine EndLookLater();
  InputLock lookLock_;  // held while the medic looks at the ants; let go with the room
};

}  // namespace game
