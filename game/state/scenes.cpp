#include "game/state/scenes.h"

namespace game {
namespace {

struct Group {
  std::string_view mission;  // empty for the framing scenes
  std::vector<std::string_view> scenes;
};

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"",
       {Scenes::Menu, Scenes::Settings, Scenes::Credits, Scenes::Carrousel, Scenes::Interview, Scenes::Machine,
        Scenes::Sequence1, Scenes::Ending}},
      {"Monster", {Scenes::MonsterDoors, Scenes::MonsterRoom}},
      {"Dog", {Scenes::DogDoors, Scenes::DogKitchen, Scenes::DogLiving, Scenes::DogRoom}},
      {"Fire",
       {Scenes::FireDoors, Scenes::FireLiving, Scenes::FireBathroom, Scenes::FireBedroom, Scenes::FireKitchen}},
      {"OldLady",
       {Scenes::OldLadyDoors, Scenes::OldLadyWedding, Scenes::OldLadyPostWedding, Scenes::OldLadyHouseLiving,
        Scenes::OldLadyHouseRoom, Scenes::OldLadyHouseRoomPhoto, Scenes::OldLadyHouseRoomSafe,
        Scenes::OldLadySchoolClass, Scenes::OldLadySchoolClassDesk, Scenes::OldLadySchoolAisle,
        Scenes::OldLadyAccident, Scenes::OldLadyBlackboard}},
      {"War",
       {Scenes::WarDoors, Scenes::WarTailer, Scenes::WarStreet, Scenes::WarInfirmary, Scenes::WarBeach,
        Scenes::WarBridge, Scenes::WarCemetery, Scenes::WarKitchen, Scenes::WarPark, Scenes::WarRadio,
        Scenes::WarPrisoner, Scenes::WarWeather, Scenes::WarWeatherZoom, Scenes::WarCamp, Scenes::WarBoxZoom}},
      {"Drug",
       {Scenes::DrugDoors, Scenes::DrugCocaineCleaning, Scenes::DrugCocaineHallway, Scenes::DrugCocaineOffice,
        Scenes::DrugExtasisKitchen, Scenes::DrugExtasisLiving, Scenes::DrugHospital, Scenes::DrugJointExterior,
        Scenes::DrugJointRoom}},
  };
  return groups;
}

}  // namespace

const std::vector<std::string_view>& Scenes::All() {
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> out;
    for (const Group& g : Groups()) out.insert(out.end(), g.scenes.begin(), g.scenes.end());
    return out;
  }();
  return all;
}

std::vector<std::string_view> Scenes::OfMission(std::string_view mission) {
  if (mission.empty()) return {};
  for (const Group& g : Groups()) {
    if (g.mission == mission) return g.scenes;
  }
  return {};
}

}  // namespace game
