#pragma once
// The lawn in front of the dorms: students lazing about, and one who trades cassettes. He
// wants nature, and gives his loudest electronic music for a tape of birdsong, once.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/drug/drug_base_manager.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class DrugJointExteriorManager : public DrugBaseManager {
 public:
  // Scene data: the trading student and the students idling around him.
  std::string manObject = "Characters/Student";
  std::string woman1Object = "Characters/Woman1";
  std::string woman2Object = "Characters/Woman2";
  std::string man1Object = "Characters/Man1";
  std::string man2Object = "Characters/Man2";
  std::string man5Object = "Characters/Man5";

  eng::SkeletonAnimation* man = nullptr;
  eng::SkeletonAnimation* woman1 = nullptr;
  eng::SkeletonAnimation* woman2 = nullptr;
  eng::SkeletonAnimation* man1 = nullptr;
  eng::SkeletonAnimation* man2 = nullptr;
  eng::SkeletonAnimation* man5 = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickMan();
  void GoBack();
  // ---- dialogue triggers
  void ShowManOptions();
  void ExitManConversation();
  void ExitManBirdsMusic();

  static void Describe(eng::TypeBuilder<DrugJointExteriorManager>& t);
};

}  // namespace game
