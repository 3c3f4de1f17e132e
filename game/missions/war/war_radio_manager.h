#pragma once
// The radio post: a donkey beside a fallen antenna, and the radio. With the rope tied to it
// and a carrot dangled on the fishing rod, a tap sends the donkey off after the carrot,
// pulling the antenna up; the donkey does not come back. With the antenna up and the enemy's
// frequency known, the radio gives the ammunition box's combination.
//
// The donkey brays now and then: a loop that waits 5 to 9 s, plays "donkey-idle-2" and goes back
// to "donkey-idle"; it ends with the room, or when the donkey leaves.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/war/war_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
struct AnimationEvent;
class GameObject;
}

namespace game {

class WarRadioManager : public WarBaseManager {
 public:
  static constexpr int kBrayMin = 5;  // seconds between brays, drawn whole
  static constexpr int kBrayMax = 9;

  std::string donkeyObject = "Characters/DonkeyAntenna";  // scene data: the donkey and the antenna

  eng::SkeletonAnimation* donkey = nullptr;
  eng::RoutineId donkeyRoutine = 0;  // the running bray loop, 0 when none

  void Start() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickDonkey();
  void ClickRadio();
  void ClickAntenna();
  void Back();
  // ---- dialogue triggers
  void ExitRadioConversation() {}

  static void Describe(eng::TypeBuilder<WarRadioManager>& t);

 private:
  eng::GameObject* DonkeyArea() const;
  void HideDonkey() const;
  void HandleEvent(const eng::AnimationEvent& e);
  void StartBrayLoop();
  void StopBrayLoop();
  eng::Routine BrayLoop();
  void DonkeyRaisesAntenna();
  InputLock raiseLock_;  // held while the donkey pulls the antenna up; let go with the room
};

}  // namespace game
