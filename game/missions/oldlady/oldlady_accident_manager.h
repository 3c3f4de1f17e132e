#pragma once
// The accident in the street: the old lady's father lies bleeding after a car hit him, and a
// young man with a paper bag over his head stands by. Once the player remembers his face (the
// blackboard at school) he is Vett, her sweetheart; with the bleeding stopped and a stretcher he
// carries the father to hospital.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/oldlady/oldlady_base_manager.h"
#include "game/state/input_lock.h"

namespace game {

class OldLadyAccidentManager : public OldLadyBaseManager {
 public:
  static constexpr int kBagTrack = 2;
  static constexpr float kUnmaskCommentDelay = 0.5f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void ClickMan();
  void ShowManStreetOptions();
  void ExitManStreetConversation();
  void ExitManBagStreetConversation();
  void ClickFatherStreet();
  void ClickFatherStretcher();
  void ClickManStretcher();
  void HitCrash();
  void PickUpHammer();
  void PickUpPliers();
  void EndGivingStretcherConversation();
  void EndManScene();
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyAccidentManager>& t);

  std::string manStreetObject = "Characters/ManStreet";
  std::string manStretcherObject = "Characters/ManStretcher";
  std::string smokeObject = "Characters/Smoke";
  eng::SkeletonAnimation* manStreet = nullptr;
  eng::SkeletonAnimation* manStretcher = nullptr;
  eng::SkeletonAnimation* smoke = nullptr;
  eng::SkeletonAnimation* currentTalker = nullptr;

 private:
  bool Recognised() const;
  // The father on the stretcher and the man carrying it take the place of the street pair.
  void SwitchToStretcher();
  // An item the man or the father cannot use yet: the comment when he is recognised, else the
  // reminder that he is still a stranger.
  void ShoutIfRecognised(std::string_view recognisedShout);
  eng::Routine UnmaskComment();
  InputLock lock_;  // held through the time-passed overlay of the handover
};

}  // namespace game
