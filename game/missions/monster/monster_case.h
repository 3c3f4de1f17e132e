#pragma once
// The Monster case: its name, its rooms, and the handlers its record hands the framework.
#include <string>

namespace game {

class GridManager;

struct MonsterCase {
  static constexpr const char* Name = "Monster";
};

// The case's rooms; the hub first.
struct MonsterScenes {
  static constexpr const char* MonsterDoors = "MonsterDoors";
  static constexpr const char* MonsterRoom = "MonsterRoom";
};

// Item on item: true when the pair was this case's.
bool DoMonsterItemsCombinations(GridManager& grid, const std::string& combination);

}  // namespace game
