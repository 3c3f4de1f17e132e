#pragma once
// State of the War case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysWar {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 49;
  static constexpr float TotalPrefsExtras = 2;
  // Flags
  static constexpr const char* AdmissionSuccess = "AdmissionSuccess";
  static constexpr const char* AmmoBoxOpened = "AmmoBoxOpened";
  static constexpr const char* AntsUsed = "AntsUsed";
  static constexpr const char* BatteryUsed = "BatteryUsed";
  static constexpr const char* BucketUsed = "BucketUsed";
  static constexpr const char* BulletUsed = "BulletUsed";
  static constexpr const char* CarrotsUsed = "CarrotsUsed";
  static constexpr const char* CheckedBoxCombination = "CheckedBoxCombination";
  static constexpr const char* ClothOnMachine = "ClothOnMachine";
  static constexpr const char* EnemyFrecuencyFound = "EnemyFrecuencyFound";
  static constexpr const char* FishingRodUsed = "FishingRodUsed";
  static constexpr const char* FlagDone = "FlagDone";
  static constexpr const char* FlagMastTop = "FlagMastTop";
  static constexpr const char* FlagUsed = "FlagUsed";
  static constexpr const char* MilitaryNecklaceUsed = "MilitaryNecklaceUsed";
  static constexpr const char* PennantOnMachine = "PennantOnMachine";
  static constexpr const char* RopeUsed = "RopeUsed";
  static constexpr const char* SerumFull = "SerumFull";
  static constexpr const char* SouceUsed = "SouceUsed";
  static constexpr const char* TentCleaned = "TentCleaned";
  static constexpr const char* TomatoUsed = "TomatoUsed";
  static constexpr const char* TowerUp = "TowerUp";
  static constexpr const char* WoodUsed = "WoodUsed";
  static constexpr const char* AnthillOpen = "AnthillOpen";
  // The hub: the opening remark and the first tap on each door.
  static constexpr const char* WarShoutStartDoor = "WarShoutStartDoor";
  static constexpr const char* AdmissionDoorEntered = "AdmissionDoorEntered";
  static constexpr const char* WarDoorEntered = "WarDoorEntered";
  static constexpr const char* CemeteryDoorEntered = "CemeteryDoorEntered";
  // The admission area.
  static constexpr const char* StreetBoxOpen = "StreetBoxOpen";
  static constexpr const char* PennantPicked = "PennantPicked";
  static constexpr const char* FlagMastRay = "FlagMastRay";
  static constexpr const char* MachineShout = "MachineShout";
  static constexpr const char* MachineLoadWaterOnStart = "MachineLoadWaterOnStart";
  static constexpr const char* MachineLoadElectricityOnStart = "MachineLoadElectricityOnStart";
  static constexpr const char* ExecuteChangeWeather = "ExecuteChangeWeather";
  static constexpr const char* StormDone = "StormDone";
  static constexpr const char* CharacterTalkedSoldierWeather = "CharacterTalkedSoldierWeather";
  static constexpr const char* CharacterTalkedMedic = "CharacterTalkedMedic";
  // The front: scene state only.
  static constexpr const char* DonkeyLeft = "DonkeyLeft";
  static constexpr const char* BridgeExploded = "BridgeExploded";
  static constexpr const char* EnemiesDestroyed = "EnemiesDestroyed";
  // Resume keys (texts): the room each area door returns to.
  static constexpr const char* LastScenePlayedAdmissions = "LastScenePlayedAdmissions";
  static constexpr const char* LastScenePlayedWar = "LastScenePlayedWar";
};

}  // namespace game
