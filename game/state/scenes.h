#pragma once
// Engine scene names. Each mission's scene whose name ends in "Doors" is its entry hub.
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Scenes {
  // Framing
  static constexpr const char* Menu = "Menu";
  static constexpr const char* Settings = "Settings";
  static constexpr const char* Credits = "Credits";
  static constexpr const char* Carrousel = "Carrousel";
  static constexpr const char* Interview = "Interview";
  static constexpr const char* Machine = "Machine";
  static constexpr const char* Sequence1 = "Sequence1";
  static constexpr const char* Ending = "Ending";
  // Monster
  static constexpr const char* MonsterDoors = "MonsterDoors";
  static constexpr const char* MonsterRoom = "MonsterRoom";
  // Dog
  static constexpr const char* DogDoors = "DogDoors";
  static constexpr const char* DogKitchen = "DogKitchen";
  static constexpr const char* DogLiving = "DogLiving";
  static constexpr const char* DogRoom = "DogRoom";
  // Fire
  static constexpr const char* FireDoors = "FireDoors";
  static constexpr const char* FireLiving = "FireLiving";
  static constexpr const char* FireBathroom = "FireBathroom";
  static constexpr const char* FireBedroom = "FireBedroom";
  static constexpr const char* FireKitchen = "FireKitchen";
  // OldLady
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
  // War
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
  // Drug
  static constexpr const char* DrugDoors = "DrugDoors";
  static constexpr const char* DrugCocaineCleaning = "DrugCocaineCleaning";
  static constexpr const char* DrugCocaineHallway = "DrugCocaineHallway";
  static constexpr const char* DrugCocaineOffice = "DrugCocaineOffice";
  static constexpr const char* DrugExtasisKitchen = "DrugExtasisKitchen";
  static constexpr const char* DrugExtasisLiving = "DrugExtasisLiving";
  static constexpr const char* DrugHospital = "DrugHospital";
  static constexpr const char* DrugJointExterior = "DrugJointExterior";
  static constexpr const char* DrugJointRoom = "DrugJointRoom";

  // The framing scenes, then every mission's rooms in carousel order.
  static const std::vector<std::string_view>& All();
  // The rooms of one mission, hub first; empty for a name that is not a mission.
  static std::vector<std::string_view> OfMission(std::string_view mission);
  // The mission's entry hub: its name followed by "Doors".
  static std::string DoorsOf(std::string_view mission) { return std::string(mission) + "Doors"; }
};

}  // namespace game
