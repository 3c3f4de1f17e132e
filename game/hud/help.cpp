/*
 * Holds the hint steps of the six missions as fixed, ordered lists of progress keys and picks the
 * list for a mission name. The hint code walks a list from the front and takes the first key the
 * player has not recorded, so the order of the entries decides which hint is given. Each key has
 * two uses: it is looked up in the saved progress and it becomes part of the name of the step's
 * hint lines. A key changed here must therefore change in the code that records it and in the
 * strings as well.
 */
#include "game/hud/help.h"

#include "game/state/missions.h"

namespace game {

// Each list is in the order a player meets the steps; a repeated key is kept as it is (the
// second one is never the current step, since the first is reached at the same moment).
const Help HelpTables::MonsterHelp{{"picked_item_MonsterRope", "picked_item_Basket", "picked_item_BasketRope",
                                    "RopeBasketUsed"}};

// Picked items and room flags share one list, because both are recorded as progress keys. A gap
// counts even when later steps are done: with Rubber, Paper, RollingPin and WheelOpened recorded
// but not Plunger, the current step is "picked_item_Plunger". Moving an entry forward makes its
// hint come earlier, also for a player in the middle of the mission.
const Help HelpTables::DogHelp{{"picked_item_Rubber", "picked_item_Paper", "picked_item_RollingPin",
                                "picked_item_Plunger", "WheelOpened", "PlumberUsed", "picked_item_Corkscrew",
                                "FridgeUnlock", "picked_item_Corn", "CornUsed", "ScrewSpoonOnChicken",
                                "ChickenDeflated", "RoomEntered"}};

// The five Evidence keys stand last, so their hints come up only when every step before them is
// recorded. An item and its later state are separate steps: "picked_item_Pills" is the 14th entry
// and "picked_item_PillsOpen" the 23rd, and each needs its own record and its own hint lines.
const Help HelpTables::FireHelp{{"picked_item_Nails",        "picked_item_Fork",        "picked_item_Clamp",
                                 "picked_item_Pan",          "picked_item_Potatoes",    "picked_item_ThreeDGlasses",
                                 "picked_item_Zippo",        "DrawerOpen",              "picked_item_Flashlight",
                                 "picked_item_NailClippers", "picked_item_Swab",        "picked_item_Cables",
                                 "picked_item_Prescription", "picked_item_Pills",       "picked_item_FireAlarm",
                                 "PotatoNailsUsed",          "PotatoCableUsed",         "PotatoFlashlightUsed",
                                 "ThreeDGlassesUsed",        "FlashlightOnUsed",        "FireAlarmMelted",
                                 "FireAlarmOpen",            "picked_item_PillsOpen",   "PassageBoxOpen",
                                 "ElectricityFixed",         "ThermalKeyOn",            "picked_item_Clock",
                                 "EvidencePan",              "EvidenceClock",           "EvidenceAlarm",
                                 "EvidencePrescription",     "EvidencePills"}};

// The paper pieces are listed as 1, 3, 2, with other steps between them, so the numbers in the
// keys say nothing about the order of the hints. "BeltUsed" stands both before
// "picked_item_Wheel1" and after "picked_item_Chalk". Once it is recorded both entries count as
// done, so a player who has everything up to the chalk goes straight on to "FinishedExam".
const Help HelpTables::OldLadyHelp{{"picked_item_Tuna",          "picked_item_PaperPiece1",
                                    "picked_item_ValerianPlant", "picked_item_Rudder",
                                    "picked_item_Belt",          "picked_item_PaperPiece3",
                                    "picked_item_Negative",      "picked_item_TunaPlant",
                                    "ValerianPlantUsed",         "picked_item_PaperPiece2",
                                    "picked_item_ChristmassCard", "picked_item_Hammer",
                                    "picked_item_Pliers",        "BeltUsed",
                                    "picked_item_Wheel1",        "picked_item_Chalk",
                                    "BeltUsed",                  "FinishedExam",
                                    "picked_item_Hanger",        "picked_item_HangerBent",
                                    "ClassEmpty",                "picked_item_MagnifyingGlass",
                                    "ChalkUsed",                 "ManUnmasked",
                                    "HangerUsed",                "picked_item_Ladder",
                                    "picked_item_Stretcher",     "FatherInStretcher",
                                    "TalkedFatherSuccess",       "picked_item_Invitation",
                                    "ViewInvitation",            "TalkedBelvina",
                                    "NegativeWatched",           "SafeCracked"}};

// Bucket, BucketWater, BucketWar and BucketWarWater are four entries with their own places in the
// list, so none can stand in for another. With Sickle, Bucket and Tablecloth recorded, the next
// step is "picked_item_BucketWater", although "picked_item_BucketWar" comes only much later.
const Help HelpTables::WarHelp{{"picked_item_Sickle",        "picked_item_Bucket",       "picked_item_Tablecloth",
                                "picked_item_BucketWater",   "picked_item_Battery",      "picked_item_Broom",
                                "picked_item_RollCloth",     "picked_item_BroomSickle",  "picked_item_Pennant",
                                "ClothOnMachine",            "PennantOnMachine",         "FlagDone",
                                "picked_item_Flag",          "BucketUsed",               "BatteryUsed",
                                "FlagUsed",                  "FlagMastTop",              "picked_item_FlagBeam",
                                "AdmissionSuccess",          "picked_item_Rope",         "picked_item_Shovel",
                                "picked_item_Helmet",        "picked_item_FishingRod",   "picked_item_Wood",
                                "picked_item_BucketWar",     "picked_item_BucketWarWater", "TentCleaned",
                                "picked_item_Carrot",        "picked_item_Tomato",       "picked_item_Jar",
                                "picked_item_FishingRodCarrot", "picked_item_HelmetTomato", "picked_item_HelmetSouce",
                                "AnthillOpen",               "picked_item_JarAnts",      "SouceUsed",
                                "AntsUsed",                  "SerumFull",                "picked_item_Serum",
                                "EnemyFrecuencyFound",       "RopeUsed",                 "FishingRodUsed",
                                "TowerUp",                   "CheckedBoxCombination",    "AmmoBoxOpened",
                                "picked_item_Bullet",        "BulletUsed",               "picked_item_MilitaryNecklace",
                                "MilitaryNecklaceUsed"}};

// Picking an item up and using it can lie far apart: "picked_item_Batteries" is the first entry
// and "BatteriesUsed" the 23rd. Between them the hints follow the other steps. With "HospitalDone"
// and everything before it recorded no step is left, and the pager shows one of its closing texts
// instead of hint lines.
const Help HelpTables::DrugHelp{{"picked_item_Batteries",   "picked_item_Towell",        "picked_item_Recorder",
                                 "picked_item_MosquitoNet", "MosquitoNetUsed",           "picked_item_VacuumCleaner",
                                 "picked_item_Nylon",       "picked_item_Cutter",        "picked_item_Tape",
                                 "picked_item_NylonTape",   "VentilationClogged",        "WindowOpen",
                                 "picked_item_Waters",      "picked_item_AluminumFoil",  "picked_item_TowellWet",
                                 "picked_item_Brush",       "TowelUsed",                 "VacuumUnclogged",
                                 "CocaineMelted",           "picked_item_Casette",       "picked_item_RemoteControl",
                                 "RemoteCoverOff",          "BatteriesUsed",             "AluminumFoilUsed",
                                 "HighTempAC",              "ModeHot",                   "WaterHoseBroken",
                                 "CasetteBlankOn",          "BirdSongRecorded",          "picked_item_CasetteBird",
                                 "picked_item_CasetteMusicElectronic", "ExtasisExcited", "ExtasisKilled",
                                 "HospitalDone"}};

// Compares the whole name, including upper and lower case. The pointer refers to a static table,
// so the caller must not free it. A new mission needs both a table and a line here, otherwise it
// counts as a mission without hints. The tables are filled during static initialization, so
// another file's static initializer must not rely on them.
const Help* HelpTables::ForMission(std::string_view mission) {
  if (mission == Missions::Monster) return &MonsterHelp;
  if (mission == Missions::Dog) return &DogHelp;
  if (mission == Missions::Fire) return &FireHelp;
  if (mission == Missions::OldLady) return &OldLadyHelp;
  if (mission == Missions::War) return &WarHelp;
  if (mission == Missions::Drug) return &DrugHelp;
  return nullptr;
}

// Returns a copy, so a caller can change its list without touching the table. An empty list looks
// to the hint code just like a finished one: in both cases there is no current step.
std::vector<std::string> HelpTables::Values(std::string_view mission) {
  const Help* help = ForMission(mission);
  return help ? help->Values : std::vector<std::string>{};
}

}  // namespace game
