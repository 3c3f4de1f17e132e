#pragma once
// The office hallway: a janitor sweeps leaves that keep blowing in through a window stuck open,
// and guards the service room until the floor is clean. The mosquito net over the window stops
// the leaves; he thanks the player, finishes, and goes home fifteen minutes later.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/drug/drug_base_manager.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class DrugCocaineHallwayManager : public DrugBaseManager {
 public:
  static constexpr int kMostLeaves = 8;  // leaves that blow in during one visit
  static constexpr int kLeafWaitMin = 2, kLeafWaitMax = 5;  // whole seconds between two leaves
  static constexpr int kJanitorMinutes = 15;
  static constexpr float kTimePassedText = 3;

  // Scene data: where the janitor and the leaves are (the last leaf is never drawn).
  std::string janitorObject = "Characters/Janitor";
  std::vector<std::string> leafObjects = {
      "Characters/Leaves/Leaf1", "Characters/Leaves/Leaf2", "Characters/Leaves/Leaf3", "Characters/Leaves/Leaf4",
      "Characters/Leaves/Leaf5", "Characters/Leaves/Leaf6", "Characters/Leaves/Leaf7", "Characters/Leaves/Leaf8",
      "Characters/Leaves/Leaf9", "Characters/Leaves/Leaf10"};

  eng::SkeletonAnimation* janitor = nullptr;
  std::vector<eng::SkeletonAnimation*> leaves;
  std::vector<std::string> namesUsed;  // leaves already blown in this visit
  eng::RoutineId spawnLeaves = 0;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // A leaf not blown yet this visit, never the last of the list; nullptr once eight have blown
  // or none is left to draw.
  eng::SkeletonAnimation* GetLeaf();

  // ---- taps
  void ClickJanitor();
  void ClickFloor();
  void ClickWindow();
  void ClickServiceRoomDoor();
  void ClickOfficeDoor();
  // ---- dialogue triggers
  void ShowJanitorOptions();
  void ExitJanitorConversation();
  void ExitJanitorThanking();

  static void Describe(eng::TypeBuilder<DrugCocaineHallwayManager>& t);

 private:
  eng::Routine SpawnLeaves();
  void JanitorGone();  // the time-passed panel's middle: the screen is black
};

}  // namespace game
