#pragma once
// The old lady's living room: the tuna, the first piece of the torn Christmas card, a blank
// sheet of paper, and Marmalade the cat, who swallowed the second piece. Tuna with valerian
// relaxes him enough to cough it up in a hairball.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
struct AnimationEvent;
}

namespace game {

class OldLadyHouseLivingManager : public OldLadyBaseManager {
 public:
  // The cat's tracks: 1 talk, 2 the ball, 3 the card piece in the ball.
  static constexpr int kBallTrack = 2;
  static constexpr int kPaperTrack = 3;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickUpTuna();
  void PickUpBlankPage();
  void PickUpPaperPiece();
  void ClickHairyBall();
  void ClickCat();
  void ShowCatOptions();
  void ExitCatConversation();
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyHouseLivingManager>& t);

  std::string catObject = "Characters/Cat";
  eng::SkeletonAnimation* cat = nullptr;

 private:
  void FeedCat();
  void HandleEvent(const eng::AnimationEvent& e);
  InputLock lock_;  // held while the cat eats and coughs
};

}  // namespace game
