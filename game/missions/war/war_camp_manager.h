#pragma once
// The camp: a talking tent buried under birds (and what birds leave), an anthill, a rope and a
// water faucet. Water on the tent scares the birds off and opens it into the kitchen; the
// shovel opens the anthill so the jar can collect ants.
//
// There is deliberately no handler that wipes the case's state: a stray tap must never lose a
// player's progress.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarCampManager : public WarBaseManager {
 public:
  std::string tentObject = "Characters/Tent";  // scene data
  std::string birdsObject = "Characters/Birds";
  std::string antsObject = "Characters/Ants";

  eng::SkeletonAnimation* tent = nullptr;
  eng::SkeletonAnimation* birds = nullptr;
  eng::SkeletonAnimation* ants = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickTent();
  void TalkTent();
  void PickUpRope();
  void ClickAnthill();
  void Cemetery();
  void Right();
  void Radio();
  // ---- dialogue triggers
  void ShowTentOptions();
  void ExitTentConversation();

  static void Describe(eng::TypeBuilder<WarCampManager>& t);

 private:
  void CleanTent();
  void OpenAnthill();
  void CollectAnts();
  void FillBucket();
};

}  // namespace game
