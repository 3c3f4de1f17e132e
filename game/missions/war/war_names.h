/*
 * Gives the rooms and the item-on-item rules one shared spelling for the strings they match on. An
 * id passes through pick-ups, briefcase checks, merges and combinations, and some double as sprite
 * and spot names, as in HideSpriteAndSpot(War::Carrot). Changing a value can therefore touch the
 * scene's objects as well as the code.
 */
#pragma once
// The War case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

// The members are plain C strings, so == between two of them compares addresses, not text. The
// rooms compare through Is, the item-on-item rules through Combinations::Equals.
struct War {
  static constexpr const char* Anthill = "Anthill";
  static constexpr const char* AnthillOpen = "AnthillOpen";
  static constexpr const char* Battery = "Battery";
  static constexpr const char* Beam = "Beam";
  static constexpr const char* Birds = "Birds";
  static constexpr const char* Broom = "Broom";
  static constexpr const char* BroomRollCloth = "BroomRollCloth";
  // Contains the cloth as well, though the name leaves it out, so the cemetery counts it as a sign
  // that the roll is gone.
  static constexpr const char* BroomSickle = "BroomSickle";
  static constexpr const char* Bucket = "Bucket";
  // A different id from Bucket: the park gives Bucket, while the item-on-item hint for the tomato
  // tests BucketWar.
  static constexpr const char* BucketWar = "BucketWar";
  static constexpr const char* BucketWarWater = "BucketWarWater";
  static constexpr const char* BucketWater = "BucketWater";
  static constexpr const char* Bullet = "Bullet";
  static constexpr const char* Captain = "Captain";
  static constexpr const char* Carrot = "Carrot";
  static constexpr const char* Donkey = "Donkey";
  static constexpr const char* FaucetWar = "FaucetWar";
  static constexpr const char* FishingRod = "FishingRod";
  static constexpr const char* FishingRodCarrot = "FishingRodCarrot";
  // An item id, not to be confused with the Flag(...) calls in the rooms, which read a progress
  // flag.
  static constexpr const char* Flag = "Flag";
  static constexpr const char* FlagBeam = "FlagBeam";
  static constexpr const char* Helmet = "Helmet";
  static constexpr const char* HelmetSouce = "HelmetSouce";
  static constexpr const char* HelmetTomato = "HelmetTomato";
  static constexpr const char* Jar = "Jar";
  static constexpr const char* JarAnts = "JarAnts";
  static constexpr const char* Mast = "Mast";
  static constexpr const char* MetalBox = "MetalBox";
  static constexpr const char* MilitaryNecklace = "MilitaryNecklace";
  static constexpr const char* Mortar = "Mortar";
  static constexpr const char* Pennant = "Pennant";
  static constexpr const char* Prisoner = "Prisoner";
  static constexpr const char* RollCloth = "RollCloth";
  static constexpr const char* Rope = "Rope";
  static constexpr const char* Serum = "Serum";
  static constexpr const char* SewingMachine = "SewingMachine";
  static constexpr const char* Shovel = "Shovel";
  static constexpr const char* Sickle = "Sickle";
  static constexpr const char* SickleRollCloth = "SickleRollCloth";
  static constexpr const char* Soldier = "Soldier";
  static constexpr const char* Tablecloth = "Tablecloth";
  static constexpr const char* Tent = "Tent";
  // FadeShadowOfPickedItem appends "Shadow" to this value, giving TomatoShadow, a name the kitchen
  // also spells out when it restores the room.
  static constexpr const char* Tomato = "Tomato";
  static constexpr const char* TowerAntenna = "TowerAntenna";
  static constexpr const char* WeatherElectricity = "WeatherElectricity";
  static constexpr const char* WeatherMachine = "WeatherMachine";
  static constexpr const char* WeatherWater = "WeatherWater";
  static constexpr const char* Woman = "Woman";
  static constexpr const char* Wood = "Wood";
};

}  // namespace game
