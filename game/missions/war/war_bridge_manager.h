#pragma once
// The bridge: a soldier at a mortar, enemies dug in across the river, planes overhead, and a war
// bucket and a piece of wood to take. A mortar shell fired at the bridge blows it up with the
// enemies' posts (the soldier's animation events drive it); the broken bridge then leads down
// to the beach.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
struct AnimationEvent;
}

namespace game {

class WarBridgeManager : public WarBaseManager {
 public:
  static constexpr float kEnemiesFade = 0.1f;
  static constexpr float kEnemiesVolume = 0.1f;
  static constexpr float kBombVolume = 0.1f;
  static constexpr float kPlaneVolume = 0.2f;

  std::string soldierObject = "Characters/Soldier";  // scene data
  std::string enemiesObject = "Characters/Enemies";
  std::string planesObject = "Characters/Planes";

  eng::SkeletonAnimation* soldier = nullptr;
  eng::SkeletonAnimation* enemies = nullptr;
  eng::SkeletonAnimation* planes = nullptr;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickSoldier();
  void ClickMortar();
  void ClickBridge();
  void ClickEnemies();
  void ClickBucket();
  void ClickWood();
  void Back();
  // ---- dialogue triggers
  void ShowSoldierOptions();
  void ExitSoldierConversation();

  static void Describe(eng::TypeBuilder<WarBridgeManager>& t);

 private:
  void HandleSoldierEvent(const eng::AnimationEvent& e);
  void FireMortar();
  void EnemiesGone();
  InputLock fireLock_;  // held from the shot to the "change" event; let go with the room
};

}  // namespace game
