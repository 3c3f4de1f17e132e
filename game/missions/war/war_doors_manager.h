#pragma once
// The hub: a street with three doors. The admission door leads to the admission area (the
// room last played there), the war door to the front once the admission is done, the third to
// the cemetery. The first tap on each door only comments; a door soldier stands by until the
// admission succeeds.
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarDoorsManager : public WarBaseManager {
 public:
  std::string soldierObject = "Characters/Soldier";  // scene data
  std::string ravenObject = "Characters/Raven";

  eng::SkeletonAnimation* soldier = nullptr;
  eng::SkeletonAnimation* raven = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;

  // ---- taps
  void Admission();
  void War();
  void Cemetery();
  void ClickSoldierDoors();
  // ---- dialogue trigger
  void ExitSoldierConversation();

  static void Describe(eng::TypeBuilder<WarDoorsManager>& t);

 private:
  // True (and the flag set, the remark shown) on the first tap of a door.
  static bool FirstVisit(std::string_view enteredFlag, std::string_view comment);
  void GoTo(std::string_view scene);
};

}  // namespace game
