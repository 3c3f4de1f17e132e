#pragma once
// The OldLady case: its name, its rooms, and the handlers its record hands the framework.
#include <string>

namespace game {

class GridManager;

struct OldLadyCase {
  static constexpr const char* Name = "OldLady";
};

// The case's rooms; the hub first.
struct OldLadyScenes {
  static constexpr const char* OldLadyDoors = "OldLadyDoors";
  static constexpr const char* OldLadyWedding = "OldLadyWedding";
  static constexpr const char* OldLadyPostWedding = "OldLadyPostWedding";
  static constexpr const char* OldLadyHouseLiving = "OldLadyHouseLiving";
  static constexpr const char* OldLadyHouseRoom = "OldLadyHouseRoom";
  static constexpr const char* OldLadyHouseRoomPhoto = "OldLadyHouseRoomPhoto";
  static constexpr const char* OldLadyHouseRoomSafe = "OldLadyHouseRoomSafe";
  static constexpr const char* OldLadySchoolClass = "OldLadySchoolClass";
  static constexpr const char* OldLadySchoolClassDesk = "OldLadySchoolClassDesk";
  static constexpr const char* OldLadySchoolAisle = "OldLadySchoolAisle";
  static constexpr const char* OldLadyAccident = "OldLadyAccident";
  static constexpr const char* OldLadyBlackboard = "OldLadyBlackboard";
};

// Item on item: true when the pair was this case's.
bool DoOldLadyItemsCombinations(GridManager& grid, const std::string& combination);

}  // namespace game
