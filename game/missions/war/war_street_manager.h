#pragma once
// The street: a string of pennants (one hangs low enough to take with a long hook), a table
// with a tablecloth, and a metal box with a tap inside. Doors to the tailor's shop, the park
// and the square.
#include <string>

#include "engine/core/registry.h"
#include "game/missions/war/war_base_manager.h"

namespace game {

class WarStreetManager : public WarBaseManager {
 public:
  std::string pennantsObject = "Characters/Pennants";  // scene data

  eng::SkeletonAnimation* pennants = nullptr;
  bool opening = false;  // the metal box is fading open or shut (not saved)

  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickBox();
  void ClickTable();
  void ToTailer();
  void Back();
  void Forward();

  static void Describe(eng::TypeBuilder<WarStreetManager>& t);

 private:
  static bool ClothTaken();
  static bool PennantTaken();
};

}  // namespace game
