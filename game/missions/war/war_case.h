#pragma once
// The War case: its name, its rooms, and the handlers its record hands the framework.
#include <string>

namespace game {

class GridManager;

struct WarCase {
  static constexpr const char* Name = "War";
};

// The case's rooms; the hub first.
struct WarScenes {
  static constexpr const char* WarDoors = "WarDoors";
  static constexpr const char* WarTailer = "WarTailer";
  static constexpr const char* WarStreet = "WarStreet";
  static constexpr const char* WarInfirmary = "WarInfirmary";
  static constexpr const char* WarBeach = "WarBeach";
  static constexpr const char* WarBridge = "WarBridge";
  static constexpr const char* WarCemetery = "WarCemetery";
  static constexpr const char* WarKitchen = "WarKitchen";
  static constexpr const char* WarPark = "WarPark";
  static constexpr const char* WarRadio = "WarRadio";
  static constexpr const char* WarPrisoner = "WarPrisoner";
  static constexpr const char* WarWeather = "WarWeather";
  static constexpr const char* WarWeatherZoom = "WarWeatherZoom";
  static constexpr const char* WarCamp = "WarCamp";
  static constexpr const char* WarBoxZoom = "WarBoxZoom";
};

// Item on item: true when the pair was this case's.
bool DoWarItemsCombinations(GridManager& grid, const std::string& combination);

}  // namespace game
