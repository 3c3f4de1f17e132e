#pragma once
// The old lady's wedding: her father, who will not bless a groom he has never met, the chalk on
// the welcome sign and a loose wheel of the flower cart. Once Vett has carried him to hospital
// the father gives his blessing, and the wedding door leads to the party after it for good.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace game {

class OldLadyWeddingManager : public OldLadyBaseManager {
 public:
  static constexpr float kSuccessFade = 3;  // seconds: the slow fade into the party

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void ClickFather();
  void ShowFatherOptions();
  void ExitFatherConversation();
  void Success();
  void PickUpChalk();
  void PickUpWheel1();
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyWeddingManager>& t);

  std::string fatherObject = "Characters/Father";
  eng::SkeletonAnimation* father = nullptr;
};

}  // namespace game
