#pragma once
// The Fire case: its name, its rooms, and the handlers its record hands the framework.
#include <string>

namespace game {

class GridManager;

struct FireCase {
  static constexpr const char* Name = "Fire";
};

// The case's rooms; the hub first.
struct FireScenes {
  static constexpr const char* FireDoors = "FireDoors";
  static constexpr const char* FireLiving = "FireLiving";
  static constexpr const char* FireBathroom = "FireBathroom";
  static constexpr const char* FireBedroom = "FireBedroom";
  static constexpr const char* FireKitchen = "FireKitchen";
};

// Item on item: true when the pair was this case's.
bool DoFireItemsCombinations(GridManager& grid, const std::string& combination);

}  // namespace game
