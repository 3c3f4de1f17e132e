#pragma once
// The living room: the breaker behind its cover, the electrical passage box with the cable
// puzzle, the smoke alarm and the nails.
//
// The breaker only holds once the cables are connected; before that it flips up, sparks and
// falls back. While any of its fades or the short circuit runs, taps on it are ignored
// (`fading`); `fading` clears when the last of them ends.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/fire/fire_base_manager.h"

namespace game {

class FireLivingManager : public FireBaseManager {
 public:
  std::string shortCircuitObject = "Characters/ShortCircuit";  // scene data
  eng::SkeletonAnimation* shortCircuit = nullptr;
  bool fading = false;

  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickupFireAlarm();
  void PickupNails();
  void ClickThermalKey();
  void ClickPassageBox();
  void ShortCircuit();
  void ToKitchen();
  void ToRoom();

  // What the cable panel runs when its current flows.
  static void ElectricityFixedNow();

  static void Describe(eng::TypeBuilder<FireLivingManager>& t);

 private:
  // One more fade or animation that keeps the breaker busy; its end lets go of it.
  void BeginBusy();
  void EndBusy();
  int busy_ = 0;
  bool exploding_ = false;  // the short circuit's animation runs
};

}  // namespace game
