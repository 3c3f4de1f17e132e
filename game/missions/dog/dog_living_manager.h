#pragma once
// The living room: the rubber cup and the paper to pick up, the picture hiding the clue wheel,
// the talking couch, and the giant inflatable chicken in front of the bedroom door.
//
// The chicken has three states, standing, eating and deflated, ordered by "ChickenEating" and
// "ChickenDeflated" (the second wins on restore). Corn makes it eat; the corkscrew goes into the
// eating chicken's stopper; pulling the stopper deflates it and frees the bedroom door. Both
// timed sequences save their outcome before they play, so quitting in the middle leaves the
// chicken in its new state on the next visit.
//
// Split by job: dog_living_manager.cpp (restore, taps, conversations, combinations),
// dog_living_chicken.cpp (the corn and deflation sequences and the chicken's events).
#include <string>

#include "engine/core/registry.h"
#include "game/state/input_lock.h"
#include "engine/core/routine.h"
#include "game/missions/dog/dog_base_manager.h"

namespace eng {
class SkeletonAnimation;
struct AnimationEvent;
}  // namespace eng

namespace game {

class DogLivingManager : public DogBaseManager {
 public:
  static constexpr float kPictureY = -2.24f;    // world y the picture slides down to
  static constexpr float kPictureMove = 0.5f;
  static constexpr float kCornStep = 0.25f;     // the pauses of the corn sequence
  static constexpr float kCorkDelay = 0.5f;
  static constexpr float kEatingFadeIn = 0.5f;
  static constexpr float kPickingVolume = 0.2f;
  static constexpr int kStopperTrack = 2;

  // The scene objects the room drives, by path (scene data).
  std::string chickenStandingObject = "Characters/ChickenStanding";
  std::string chickenEatingObject = "Characters/ChickenEating";
  std::string couchObject = "Characters/Couch";

  eng::SkeletonAnimation* chickenStanding = nullptr;
  eng::SkeletonAnimation* chickenEating = nullptr;
  eng::SkeletonAnimation* couch = nullptr;
  // Whose talk animation follows the dialogue (the standing chicken or the couch), or none.
  eng::SkeletonAnimation* currentTalker = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void PickUpRubber();
  void PickUpPaper();
  void ClickPicture();
  void ClickWheel();
  void ClickChickenStanding();
  void ClickChickenEating() {}
  void ClickChickenDeflated();
  void ClickRubberStopper();
  void ClickScrew();
  void ClickCouch();
  void ClickCoffeeTable();
  void ClickDoorKitchen();
  void ClickDoorRoom();

  // ---- dialogue triggers
  void ShowChickenOptions();
  void ExitChickenConversation();
  void ShowCouchOptions();
  void ExitCouchConversation();

  // ---- the chicken (dog_living_chicken.cpp)
  void HandleEvent(const eng::AnimationEvent& e);
  void PlayCork();
  void DeflateChicken();
  eng::Routine CornSequence();

  static void Describe(eng::TypeBuilder<DogLivingManager>& t);

 private:
  void RestoreChicken();
  void GiveCorn();
  void AttachCorkscrew();
  void PullStopper();
  // The input lock of the picture move, the corn sequence and the deflation: taken here and
  // given back at their end, or when the room goes before they end.
  void Lock();
  void Unlock();

  bool locked_ = false;
  InputLock lock_;  // held while a scripted sequence plays
};

}  // namespace game
