#pragma once
// The kitchen: the cabinet with the rolling pin, three drawers (the second has no handle until
// the plunger sticks to it, and holds the corkscrew), and the chained fridge with the corn.
// The fridge talks until its padlock is opened.
//
// Every piece is an open/closed toggle whose state is saved; while a piece's fade runs, taps on
// it are ignored. The padlock's success wait belongs to the panel (padlock_modal.h): the room
// only hands it UnlockFridge, and takes the callback back when it goes first.
#include <string>

#include "engine/core/registry.h"
#include "game/state/input_lock.h"
#include "game/missions/dog/dog_base_manager.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class DogKitchenManager : public DogBaseManager {
 public:
  std::string fridgeObject = "Characters/FridgeCharacter";  // scene data

  eng::SkeletonAnimation* fridge = nullptr;
  bool openingCabinet = false;
  bool openingFridge = false;
  bool drawer1Moving = false;
  bool drawer2Moving = false;
  bool drawer3Moving = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickChains();
  void UnlockFridge();
  void ClickFridgeFace();
  void ClickCabinet();
  void PickUpRollingPin();
  void ClickFridge();
  void PickUpCorn();
  void ClickDrawer1();
  void ClickDrawer2();
  void ClickDrawer3();
  void ClickDoor();

  // ---- dialogue triggers
  void ShowFridgeOptions();
  void ExitFridgeConversation();

  static void Describe(eng::TypeBuilder<DogKitchenManager>& t);

 private:
  // Drawers 1 and 3: the same toggle, with their own flag, sprite and guard.
  void ToggleDrawer(const char* flag, const char* openSprite, bool& moving);
  InputLock unlockLock_;  // held by UnlockFridge's fade; let go with the room
};

}  // namespace game
