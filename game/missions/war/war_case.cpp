// The War case's record: what the framework knows of it.
#include "game/missions/war/war_case.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_names.h"
#include "game/state/cases.h"

namespace game {
namespace {

// Builds the record from nothing and returns it by value, so it depends on no room having been
// loaded. Its parts have to agree with the rooms: help keys must be ones the rooms really set, and
// pairs must be ones they test. The help list mixes two kinds of key, PickedItem(...) for
// something taken and a plain flag for something done; the necklace, for example, appears first as
// picked up and then as MilitaryNecklaceUsed.
CaseRecord WarRecord() {
  CaseRecord r;
  r.name = WarCase::Name;
  r.slot = 4;
  r.itemOnItemRank = 0;
  // The hub is named on its own here and again in the list below, so a change of first scene
  // touches both places.
  r.firstScene = WarScenes::WarDoors;
  // Close-ups belong in this list too: WarBoxZoom is here although it is never a place to resume
  // from. The order is not the order of play, since the beach stands before the bridge that leads
  // down to it.
  r.scenes = {WarScenes::WarDoors,       WarScenes::WarTailer, WarScenes::WarStreet,   WarScenes::WarInfirmary,
              WarScenes::WarBeach,       WarScenes::WarBridge, WarScenes::WarCemetery, WarScenes::WarKitchen,
              WarScenes::WarPark,        WarScenes::WarRadio,  WarScenes::WarPrisoner, WarScenes::WarWeather,
              WarScenes::WarWeatherZoom, WarScenes::WarCamp,   WarScenes::WarBoxZoom};
  // The full sum is 49, and the help list below also has 49 entries, 19 up to AdmissionSuccess and
  // 30 after it. A new step that adds progress needs a larger total, or a finished case would pass
  // 100 %.
  r.totalPrefs = PrefsKeysWar::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysWar::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {PickedItem(War::Sickle),
            PickedItem(War::Bucket),
            PickedItem(War::Tablecloth),
            PickedItem(War::BucketWater),
            PickedItem(War::Battery),
            PickedItem(War::Broom),
            PickedItem(War::RollCloth),
            PickedItem(War::BroomSickle),
            PickedItem(War::Pennant),
            PrefsKeysWar::ClothOnMachine,
            PrefsKeysWar::PennantOnMachine,
            PrefsKeysWar::FlagDone,
            PickedItem(War::Flag),
            PrefsKeysWar::BucketUsed,
            PrefsKeysWar::BatteryUsed,
            PrefsKeysWar::FlagUsed,
            PrefsKeysWar::FlagMastTop,
            PickedItem(War::FlagBeam),
            PrefsKeysWar::AdmissionSuccess,
            PickedItem(War::Rope),
            PickedItem(War::Shovel),
            PickedItem(War::Helmet),
            PickedItem(War::FishingRod),
            PickedItem(War::Wood),
            PickedItem(War::BucketWar),
            PickedItem(War::BucketWarWater),
            PrefsKeysWar::TentCleaned,
            PickedItem(War::Carrot),
            PickedItem(War::Tomato),
            PickedItem(War::Jar),
            PickedItem(War::FishingRodCarrot),
            PickedItem(War::HelmetTomato),
            PickedItem(War::HelmetSouce),
            War::AnthillOpen,
            PickedItem(War::JarAnts),
            PrefsKeysWar::SouceUsed,
            PrefsKeysWar::AntsUsed,
            PrefsKeysWar::SerumFull,
            PickedItem(War::Serum),
            PrefsKeysWar::EnemyFrecuencyFound,
            PrefsKeysWar::RopeUsed,
            PrefsKeysWar::FishingRodUsed,
            PrefsKeysWar::TowerUp,
            PrefsKeysWar::CheckedBoxCombination,
            PrefsKeysWar::AmmoBoxOpened,
            PickedItem(War::Bullet),
            PrefsKeysWar::BulletUsed,
            PickedItem(War::MilitaryNecklace),
            PrefsKeysWar::MilitaryNecklaceUsed};
  // Lists which two things can be tried together; what happens then is decided in the rooms. Pairs
  // that only earn a remark are listed as well, such as Birds with Wood, and each pair tested by
  // the camp, bridge and box rooms has an entry, so a new branch there goes with a new entry here.
  // The order within a pair may differ between the two places: Shovel with Anthill here is tested
  // as Anthill with Shovel in the camp. A few pairs, such as Flag with Captain, stand in both
  // orders.
  r.combinations = {Cases::Pair(War::Flag, War::Captain),
                    Cases::Pair(War::Pennant, War::Sickle),
                    Cases::Pair(War::Pennant, War::SickleRollCloth),
                    Cases::Pair(War::Pennant, War::Broom),
                    Cases::Pair(War::Pennant, War::BroomRollCloth),
                    Cases::Pair(War::Pennant, War::BroomSickle),
                    Cases::Pair(War::MetalBox, War::BucketWater),
                    Cases::Pair(War::MetalBox, War::Bucket),
                    Cases::Pair(War::SewingMachine, War::Flag),
                    Cases::Pair(War::SewingMachine, War::FlagBeam),
                    Cases::Pair(War::SewingMachine, War::Tablecloth),
                    Cases::Pair(War::SewingMachine, War::Pennant),
                    Cases::Pair(War::Captain, War::Flag),
                    Cases::Pair(War::Captain, War::FlagBeam),
                    Cases::Pair(War::Captain, War::Tablecloth),
                    Cases::Pair(War::Captain, War::Pennant),
                    Cases::Pair(War::Captain, War::Beam),
                    Cases::Pair(War::WeatherElectricity, War::Battery),
                    Cases::Pair(War::WeatherWater, War::BucketWater),
                    Cases::Pair(War::WeatherElectricity, War::BucketWater),
                    Cases::Pair(War::WeatherWater, War::Battery),
                    Cases::Pair(War::WeatherWater, War::Bucket),
                    Cases::Pair(War::FaucetWar, War::BucketWarWater),
                    Cases::Pair(War::FaucetWar, War::BucketWar),
                    Cases::Pair(War::FaucetWar, War::Helmet),
                    Cases::Pair(War::FaucetWar, War::Jar),
                    Cases::Pair(War::WeatherMachine, War::Battery),
                    Cases::Pair(War::WeatherMachine, War::BucketWater),
                    Cases::Pair(War::WeatherMachine, War::Bucket),
                    Cases::Pair(War::Mast, War::Flag),
                    Cases::Pair(War::Mast, War::Tablecloth),
                    Cases::Pair(War::Mast, War::Pennant),
                    Cases::Pair(War::Mast, War::FlagBeam),
                    Cases::Pair(War::Woman, War::MilitaryNecklace),
                    Cases::Pair(War::Mortar, War::Bullet),
                    Cases::Pair(War::Soldier, War::Bullet),
                    Cases::Pair(War::Mortar, War::Soldier),
                    Cases::Pair(War::Birds, War::BucketWarWater),
                    Cases::Pair(War::Birds, War::BucketWar),
                    Cases::Pair(War::Birds, War::Wood),
                    Cases::Pair(War::Helmet, War::Wood),
                    Cases::Pair(War::Birds, War::FishingRod),
                    Cases::Pair(War::Carrot, War::FishingRod),
                    Cases::Pair(War::Tomato, War::Helmet),
                    Cases::Pair(War::Tomato, War::Jar),
                    Cases::Pair(War::Tent, War::BucketWarWater),
                    Cases::Pair(War::Tent, War::BucketWar),
                    Cases::Pair(War::Shovel, War::Anthill),
                    Cases::Pair(War::Jar, War::Anthill),
                    Cases::Pair(War::Helmet, War::Anthill),
                    Cases::Pair(War::Wood, War::Anthill),
                    Cases::Pair(War::Bucket, War::Anthill),
                    Cases::Pair(War::Donkey, War::FishingRod),
                    Cases::Pair(War::Donkey, War::FishingRodCarrot),
                    Cases::Pair(War::Donkey, War::Rope),
                    Cases::Pair(War::TowerAntenna, War::Rope),
                    Cases::Pair(War::Donkey, War::Carrot),
                    Cases::Pair(War::Anthill, War::Jar),
                    Cases::Pair(War::Anthill, War::JarAnts),
                    Cases::Pair(War::Prisoner, War::Serum),
                    Cases::Pair(War::AnthillOpen, War::Jar),
                    Cases::Pair(War::AnthillOpen, War::Helmet),
                    Cases::Pair(War::AnthillOpen, War::Bucket),
                    Cases::Pair(War::AnthillOpen, War::JarAnts),
                    Cases::Pair(War::Soldier, War::Tomato),
                    Cases::Pair(War::Soldier, War::HelmetSouce),
                    Cases::Pair(War::Prisoner, War::HelmetSouce),
                    Cases::Pair(War::Soldier, War::HelmetTomato),
                    Cases::Pair(War::Soldier, War::JarAnts),
                    Cases::Pair(War::Soldier, War::Jar)};
  // The function itself is stored, not a result, so building the record combines nothing.
  r.itemsCombinations = DoWarItemsCombinations;
  // This name is in lower case, while the interview's speaker below has a capital; they are
  // separate strings, and changing one does not change the other.
  r.machineAnimation = "veteran";
  // This scene also appears in the scenes list above, so replacing it means checking that the new
  // one is listed there.
  r.policeFinishScene = WarScenes::WarTailer;
  r.interview.group = "WarGroup";
  r.interview.speakers = {"Veteran"};
  r.interview.scientistStopsOnOpeningEnd = true;
  return r;
}

}  // namespace

// WarRecord sits in an unnamed namespace, so other source files cannot call it by name. This line
// is its only use here and is what passes it on to the framework; without it the function would
// compile but the case would not be registered.
CASEWORK_CASE(WarRecord);

}  // namespace game
