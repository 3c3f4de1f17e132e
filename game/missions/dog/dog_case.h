#pragma once
// The Dog case: its name, its rooms, and the handlers its record hands the framework.
#include <string>

namespace game {

class GridManager;

struct DogCase {
  static constexpr const char* Name = "Dog";
};

// The case's rooms; the hub first.
struct DogScenes {
  static constexpr const char* DogDoors = "DogDoors";
  static constexpr const char* DogKitchen = "DogKitchen";
  static constexpr const char* DogLiving = "DogLiving";
  static constexpr const char* DogRoom = "DogRoom";
};

// Item on item: true when the pair was this case's.
bool DoDogItemsCombinations(GridManager& grid, const std::string& combination);

}  // namespace game
