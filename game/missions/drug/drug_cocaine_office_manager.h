#pragma once
// The office: a snooty line of cocaine talks on the desk, a fan hums, a bird sings at the
// window. The unclogged vacuum cleaner sucks the cocaine up; the cassette recorder with a blank
// cassette records the bird, ten minutes of waiting later.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/drug/drug_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class DrugCocaineOfficeManager : public DrugBaseManager {
 public:
  static constexpr float kFanVolume = 0.2f;
  static constexpr float kRecordingDelay = 1.5f;  // the bird sings this long before the wait
  static constexpr int kRecordingMinutes = 10;
  static constexpr float kTimePassedText = 3;

  // Scene data: where the characters are.
  std::string cocaineObject = "Characters/Cocaine";
  std::string fanObject = "Characters/Fan";
  std::string birdObject = "Characters/Bird";

  eng::SkeletonAnimation* cocaine = nullptr;
  eng::SkeletonAnimation* fan = nullptr;
  eng::SkeletonAnimation* bird = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickCocaine();
  void PickupCutter();
  void PickupTape();
  void ClickWindow();
  void ClickBird();
  void ClickDoor();
  // ---- dialogue triggers
  void ShowCocaineOptions();
  void ExitCocaineConversation();

  static void Describe(eng::TypeBuilder<DrugCocaineOfficeManager>& t);

 private:
  void RecordBird();
  eng::Routine DelayedBlackScene();
  void BirdRecorded();  // the time-passed panel's middle
  void SuckUpCocaine();
  InputLock lock_;  // the recording and the cocaine's fade; let go with the room
};

}  // namespace game
