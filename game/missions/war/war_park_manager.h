#pragma once
// The park: the captain who enlists volunteers wants a flag that has been under fire, on its
// beam. A soldier idles beside him; a bucket and a sickle lie about. Giving the captain the
// flag beam plays his flag animation, with input held, and returns to the hub.
//
// There is deliberately no handler that wipes the case's state: a stray tap must never lose a
// player's progress.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"
#include "game/state/input_lock.h"

namespace game {

class WarParkManager : public WarBaseManager {
 public:
  std::string captainObject = "Characters/Captain";  // scene data
  std::string soldierObject = "Characters/Soldier";

  eng::SkeletonAnimation* captain = nullptr;
  eng::SkeletonAnimation* soldier = nullptr;
  bool abort = false;  // stops the captain's idle loop (not saved)

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void PickUpBucket();
  void PickUpSickle();
  void ClickSoldier();
  void Right();
  // ---- dialogue triggers
  void ShowCaptainOptions();
  void ExitCaptainConversation();
  void FlagSuccess();

  static void Describe(eng::TypeBuilder<WarParkManager>& t);

 private:
  void CaptainIdle();
  InputLock flagLock_;  // held through the captain's flag animation; let go with the room
};

}  // namespace game
