#pragma once
// The Dog case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

struct Dog {
  static constexpr const char* Chains = "Chains";
  static constexpr const char* ChickenEating = "ChickenEating";
  static constexpr const char* ChickenStanding = "ChickenStanding";
  static constexpr const char* CoffeeTable = "CoffeeTable";
  static constexpr const char* Corkscrew = "Corkscrew";
  static constexpr const char* Corn = "Corn";
  static constexpr const char* Drawer1 = "Drawer1";
  static constexpr const char* Drawer2 = "Drawer2";
  static constexpr const char* Drawer3 = "Drawer3";
  static constexpr const char* Paper = "Paper";
  static constexpr const char* Plunger = "Plunger";
  static constexpr const char* RollingPin = "RollingPin";
  static constexpr const char* Rubber = "Rubber";
  static constexpr const char* RubberStopperEating = "RubberStopperEating";
  static constexpr const char* RubberStopperStanding = "RubberStopperStanding";
};

}  // namespace game
