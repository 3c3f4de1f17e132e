// The War case's record: what the framework knows of it.
#include "game/missions/war/war_case.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/state/cases.h"

namespace game {
namespace {

CaseRecord WarRecord() {
  CaseRecord r;
  r.name = WarCase::Name;
  r.slot = 4;
  r.itemOnItemRank = 0;
  r.firstScene = WarScenes::WarDoors;
  r.scenes = {WarScenes::WarDoors, WarScenes::WarTailer, WarScenes::WarStreet, WarScenes::WarInfirmary, WarScenes::WarBeach, WarScenes::WarBridge, WarScenes::WarCemetery, WarScenes::WarKitchen, WarScenes::WarPark, WarScenes::WarRadio, WarScenes::WarPrisoner, WarScenes::WarWeather, WarScenes::WarWeatherZoom, WarScenes::WarCamp, WarScenes::WarBoxZoom};
  r.totalPrefs = PrefsKeysWar::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysWar::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {
      "picked_item_Sickle", "picked_item_Bucket", "picked_item_Tablecloth", "picked_item_BucketWater",
      "picked_item_Battery", "picked_item_Broom", "picked_item_RollCloth", "picked_item_BroomSickle",
      "picked_item_Pennant", "ClothOnMachine", "PennantOnMachine", "FlagDone", "picked_item_Flag",
      "BucketUsed", "BatteryUsed", "FlagUsed", "FlagMastTop", "picked_item_FlagBeam", "AdmissionSuccess",
      "picked_item_Rope", "picked_item_Shovel", "picked_item_Helmet", "picked_item_FishingRod",
      "picked_item_Wood", "picked_item_BucketWar", "picked_item_BucketWarWater", "TentCleaned",
      "picked_item_Carrot", "picked_item_Tomato", "picked_item_Jar", "picked_item_FishingRodCarrot",
      "picked_item_HelmetTomato", "picked_item_HelmetSouce", "AnthillOpen", "picked_item_JarAnts", "SouceUsed",
      "AntsUsed", "SerumFull", "picked_item_Serum", "EnemyFrecuencyFound", "RopeUsed", "FishingRodUsed",
      "TowerUp", "CheckedBoxCombination", "AmmoBoxOpened", "picked_item_Bullet", "BulletUsed",
      "picked_item_MilitaryNecklace", "MilitaryNecklaceUsed"
  };
  r.combinations = {
      "Flag_Captain", "Pennant_Sickle", "Pennant_SickleRollCloth", "Pennant_Broom", "Pennant_BroomRollCloth",
      "Pennant_BroomSickle", "MetalBox_BucketWater", "MetalBox_Bucket", "SewingMachine_Flag",
      "SewingMachine_FlagBeam", "SewingMachine_Tablecloth", "SewingMachine_Pennant", "Captain_Flag",
      "Captain_FlagBeam", "Captain_Tablecloth", "Captain_Pennant", "Captain_Beam",
      "WeatherElectricity_Battery", "WeatherWater_BucketWater", "WeatherElectricity_BucketWater",
      "WeatherWater_Battery", "WeatherWater_Bucket", "FaucetWar_BucketWarWater", "FaucetWar_BucketWar",
      "FaucetWar_Helmet", "FaucetWar_Jar", "WeatherMachine_Battery", "WeatherMachine_BucketWater",
      "WeatherMachine_Bucket", "Mast_Flag", "Mast_Tablecloth", "Mast_Pennant", "Mast_FlagBeam",
      "Woman_MilitaryNecklace", "Mortar_Bullet", "Soldier_Bullet", "Mortar_Soldier", "Birds_BucketWarWater",
      "Birds_BucketWar", "Birds_Wood", "Helmet_Wood", "Birds_FishingRod", "Carrot_FishingRod", "Tomato_Helmet",
      "Tomato_Jar", "Tent_BucketWarWater", "Tent_BucketWar", "Shovel_Anthill", "Jar_Anthill", "Helmet_Anthill",
      "Wood_Anthill", "Bucket_Anthill", "Donkey_FishingRod", "Donkey_FishingRodCarrot", "Donkey_Rope",
      "TowerAntenna_Rope", "Donkey_Carrot", "Anthill_Jar", "Anthill_JarAnts", "Prisoner_Serum",
      "AnthillOpen_Jar", "AnthillOpen_Helmet", "AnthillOpen_Bucket", "AnthillOpen_JarAnts", "Soldier_Tomato",
      "Soldier_HelmetSouce", "Prisoner_HelmetSouce", "Soldier_HelmetTomato", "Soldier_JarAnts", "Soldier_Jar"
  };
  r.itemsCombinations = DoWarItemsCombinations;
  r.machineAnimation = "veteran";
  r.policeFinishScene = WarScenes::WarTailer;
  r.interview.group = "WarGroup";
  r.interview.speakers = {"Veteran"};
  r.interview.scientistStopsOnOpeningEnd = true;
  return r;
}

}  // namespace

CASEWORK_CASE(WarRecord);

}  // namespace game
