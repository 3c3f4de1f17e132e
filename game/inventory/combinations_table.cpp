// The item-on-object pairs of every mission, as the rooms' handlers expect them. Entries that
// name two items (say "MonsterRope_Basket") matter only where a scene object bears the item's
// name; duplicates would be harmless.
#include "game/inventory/combinations.h"

#include <string>

namespace game {

// Every list is assigned whole, so a second call rebuilds the same contents instead of doubling
// them. An entry has exactly one "_", because Combinations::Exists cuts its text at the
// underscores and drops a third part: a name with an underscore of its own could not be matched.
// The comparison is by exact text, so an entry must repeat the spelling of the item and the
// object, odd or not.
void Combinations::LoadCombinations() {
  // An item that changes state has a name for each state, and each needs its own entries:
  // "WeatherMachine_Bucket" does not cover "WeatherMachine_BucketWater", nor "Soldier_Jar" the
  // pair "Soldier_JarAnts". Some pairs stand in both orders, such as "Flag_Captain" and
  // "Captain_Flag"; for a test that accepts either order one of them is enough.
  warCombinations = {
      "Flag_Captain", "Pennant_Sickle", "Pennant_SickleRollCloth", "Pennant_Broom", "Pennant_BroomRollCloth",
      "Pennant_BroomSickle", "MetalBox_BucketWater", "MetalBox_Bucket", "SewingMachine_Flag",
      "SewingMachine_FlagBeam", "SewingMachine_Tablecloth", "SewingMachine_Pennant", "Captain_Flag",
      "Captain_FlagBeam", "Captain_Tablecloth", "Captain_Pennant", "Captain_Beam",
      "WeatherElectricity_Battery", "WeatherWater_BucketWater", "WeatherElectricity_BucketWater",
      "WeatherWater_Battery", "WeatherWater_Bucket", "FaucetWar_BucketWarWater", "FaucetWar_BucketWar",
      "FaucetWar_Helmet", "FaucetWar_Jar", "WeatherMachine_Battery", "WeatherMachine_BucketWater",
      "WeatherMachine_Bucket", "Mast_Flag", "Mast_Tablecloth", "Mast_Pennant", "Mast_FlagBeam",
      "Woman_MilitaryNecklace", "Mortar_Bullet", "Soldier_Bullet", "Mortar_Soldier", "Birds_BucketWarWater",
      "Birds_BucketWar", "Birds_Wood", "Helmet_Wood", "Birds_FishingRod", "Carrot_FishingRod",
      "Tomato_Helmet", "Tomato_Jar", "Tent_BucketWarWater", "Tent_BucketWar", "Shovel_Anthill", "Jar_Anthill",
      "Helmet_Anthill", "Wood_Anthill", "Bucket_Anthill", "Donkey_FishingRod", "Donkey_FishingRodCarrot",
      "Donkey_Rope", "TowerAntenna_Rope", "Donkey_Carrot", "Anthill_Jar", "Anthill_JarAnts", "Prisoner_Serum",
      "AnthillOpen_Jar", "AnthillOpen_Helmet", "AnthillOpen_Bucket", "AnthillOpen_JarAnts", "Soldier_Tomato",
      "Soldier_HelmetSouce", "Prisoner_HelmetSouce", "Soldier_HelmetTomato", "Soldier_JarAnts", "Soldier_Jar",
  };
  // ManStreet and FatherStreet share six items: the ladder, the wheel, the rudder and the three
  // forms of the stretcher. A new form of the stretcher needs an entry for both.
  oldLadyCombinations = {
      "Cat_Tuna", "Cat_TunaPlant", "Cat_HairyBall", "Cat_ValerianPlant", "Tuna_ValerianPlant",
      "Cat_PaperPiece1", "Cat_PaperPiece2", "Cat_PaperPiece3", "FatherStreet_Belt", "SchoolBell_Hammer",
      "SchoolBell_Pliers", "ManStreet_Identikit", "ManStreet_BlankPaper", "ManStreet_Pencil",
      "ManStreet_Stretcher", "ManStreet_ChristmassCard", "FatherStreet_Stretcher",
      "FatherStreet_StretcherOneWheel", "FatherStreet_StretcherRudder", "FatherStreet_Wheel1",
      "FatherStreet_Rudder", "FatherStreet_Ladder", "ManStreet_StretcherRudder",
      "ManStreet_StretcherOneWheel", "ManStreet_Wheel1", "ManStreet_Rudder", "ManStreet_Ladder",
      "ManStreet_Chalk", "Blackboard_Chalk", "Ladder_Wheel1", "Ladder_Rudder", "TrapDoor_Hanger",
      "Pliers_Hanger", "TrapDoor_Belt", "TrapDoor_Pliers", "TrapDoor_HangerBent", "MagnifyingGlass_Negative",
  };
  // RubberStopper and Chicken are listed under a Standing and an Eating name. Corn pairs only with
  // the Standing ones (and the coffee table), while the rubber, plunger, corkscrew and rolling pin
  // pair with both.
  dogCombinations = {
      "CoffeeTable_Corn", "RubberStopperStanding_Corn", "ChickenStanding_Corn",
      "RubberStopperStanding_Rubber", "RubberStopperEating_Rubber", "ChickenStanding_Rubber",
      "ChickenEating_Rubber", "ChickenStanding_RollingPin", "ChickenEating_RollingPin",
      "RubberStopperStanding_Plunger", "RubberStopperEating_Plunger", "ChickenStanding_Plunger",
      "ChickenEating_Plunger", "RubberStopperStanding_Corkscrew", "RubberStopperEating_Corkscrew",
      "ChickenStanding_Corkscrew", "ChickenEating_Corkscrew", "Chains_Corkscrew",
      "RubberStopperStanding_RollingPin", "RubberStopperEating_RollingPin", "Rubber_Drawer1",
      "Rubber_Drawer2", "Rubber_Drawer3", "Plunger_Drawer1", "Plunger_Drawer2", "Plunger_Drawer3",
  };
  // Moon and Boy each take the same three names, MonsterRope, Basket and BasketRope, which makes
  // six entries; the seventh joins the rope to the basket.
  monsterCombinations = {
      "MonsterRope_Moon", "MonsterRope_Boy", "MonsterRope_Basket", "Basket_Moon", "Basket_Boy",
      "BasketRope_Moon", "BasketRope_Boy",
  };
  // The four casettes (plain, Bird, MusicElectronic, MusicRegular) are each listed with the
  // speakers, the student and both cover states, 4 x 4 = 16 entries. A fifth casette would need
  // four more.
  drugCombinations = {
      "Recorder_Window", "Recorder_Casette", "Recorder_CasetteMusicRegular", "TowellWet_RoomDoor",
      "Towell_RoomDoor", "Towell_Ventilation", "TowellWet_Ventilation", "Nylon_Ventilation",
      "AluminumFoil_Ventilation", "Tape_Ventilation", "NylonTape_Ventilation", "RemoteControl_AC",
      "Cutter_Screw", "Cutter_RemoteControl", "Batteries_RemoteControl", "AluminumFoil_RemoteControl",
      "Cutter_WaterHose", "Recorder_Bird", "Casette_Bird", "CasseteCoverOn_Casette",
      "CasseteCoverOff_Casette", "MosquitoNet_Window", "MosquitoNet_Janitor", "VacuumCleaner_Cocaine",
      "Casette_Speakers", "CasetteBird_Speakers", "CasetteMusicElectronic_Speakers",
      "CasetteMusicRegular_Speakers", "Casette_CasseteCoverOff", "CasetteBird_CasseteCoverOff",
      "CasetteMusicElectronic_CasseteCoverOff", "CasetteMusicRegular_CasseteCoverOff",
      "Casette_CasseteCoverOn", "CasetteBird_CasseteCoverOn", "CasetteMusicElectronic_CasseteCoverOn",
      "CasetteMusicRegular_CasseteCoverOn", "Recorder_Student", "Casette_Student", "CasetteBird_Student",
      "CasetteMusicElectronic_Student", "CasetteMusicRegular_Student", "Towell_Faucet", "TowellWet_Faucet",
      "Waters_Faucet", "Waters_ExtasisDancer", "Waters_ExtasisChill", "Towell_Joint", "Waters_Joint",
      "Fridge_Waters", "TowellWet_Joint", "Floor_Towell", "Floor_TowellWet",
  };
  // These are the fixed pairs; the loops below append to them. The assignment has to come first,
  // since it would wipe out whatever was appended before it.
  fireCombinations = {
      "Swab_FireAlarm", "Fork_Drawer", "NailClippers_Drawer", "Potatoes_Cables", "Potatoes_Flashlight",
      "Potatoes_Nails", "Prescription_Flashlight", "Prescription_Zippo", "Prescription_ThreeDGlasses",
      "Prescription_FlashlightOn", "ElectricalPassageBox_NailClippers", "ElectricalPassageBox_Fork",
      "Zippo_FireAlarm", "NailClippers_FireAlarm", "Fork_FireAlarm", "EvidenceTable_Pan",
      "EvidenceTable_Clock", "EvidenceTable_Pills", "EvidenceTable_PillsOpen", "EvidenceTable_FireAlarm",
      "EvidenceTable_Prescription",
  };
  // Each segment of the Fire guilt bar takes the six pieces of evidence.
  for (const char* bar : {"Bar1", "Bar2", "Bar3", "Bar4", "Bar5", "Bar6"}) {
    // Six bars by six names add 36 entries, from "Bar1_Pan" to "Bar6_Prescription". Pills and
    // PillsOpen count as two names, as the bottle can be brought in either state.
    for (const char* evidence : {"Pan", "Clock", "Pills", "PillsOpen", "FireAlarm", "Prescription"}) {
      // The first operand must be a std::string: two plain character pointers cannot be joined
      // with +.
      fireCombinations.push_back(std::string(bar) + "_" + evidence);
    }
  }
  // Set last, so the flag goes up only once all six lists are filled.
  loaded_ = true;
}

}  // namespace game
