#pragma once
// The Drug case: its name, its rooms, and the handlers its record hands the framework.
#include <string>

namespace game {

class GridManager;

struct DrugCase {
  static constexpr const char* Name = "Drug";
};

// The case's rooms; the hub first.
struct DrugScenes {
  static constexpr const char* DrugDoors = "DrugDoors";
  static constexpr const char* DrugCocaineCleaning = "DrugCocaineCleaning";
  static constexpr const char* DrugCocaineHallway = "DrugCocaineHallway";
  static constexpr const char* DrugCocaineOffice = "DrugCocaineOffice";
  static constexpr const char* DrugExtasisKitchen = "DrugExtasisKitchen";
  static constexpr const char* DrugExtasisLiving = "DrugExtasisLiving";
  static constexpr const char* DrugHospital = "DrugHospital";
  static constexpr const char* DrugJointExterior = "DrugJointExterior";
  static constexpr const char* DrugJointRoom = "DrugJointRoom";
};

// Item on item: true when the pair was this case's.
bool DoDrugItemsCombinations(GridManager& grid, const std::string& combination);

}  // namespace game
