#pragma once
// The tailor's shop: the sewing machine sews the pennant onto the tablecloth into the flag; a
// broom and a battery lie about. Sewing holds input until the machine's second sewing
// animation ends; the next tap hands over the flag.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"
#include "game/state/input_lock.h"

namespace game {

class WarTailerManager : public WarBaseManager {
 public:
  std::string sewingMachineObject = "Characters/SewingMachine";  // scene data

  eng::SkeletonAnimation* sewingMachine = nullptr;

  void Start() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void PickUpBroom();
  void PickUpBattery();
  void ClickMachine();
  void Exit();

  static void Describe(eng::TypeBuilder<WarTailerManager>& t);

 private:
  void PickUpWithShadow(const char* item);
  InputLock sewingLock_;  // held while the machine sews; let go with the room
};

}  // namespace game
