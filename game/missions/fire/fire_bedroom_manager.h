#pragma once
// The bedroom: the radio alarm clock (its digits only lit with the power on, and only then can
// it be taken), the lighter, the 3D glasses, and the stuck drawer the fork forces open to free
// the flashlight.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/fire/fire_base_manager.h"

namespace game {

class FireBedroomManager : public FireBaseManager {
 public:
  std::string time = "ClockTime";  // the object showing the clock's digits (scene data)

  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void ClickClock();
  void PickupLighter();
  void PickupFlashlight();
  void PickupGlasses();
  void ClickDrawer();
  void ToBathroom();
  void ToLiving();

  static void Describe(eng::TypeBuilder<FireBedroomManager>& t);

 private:
  void HideTime() const;
};

}  // namespace game
