// Item on item in the War case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/missions/war/war_case.h"
#include "game/inventory/item_steps.h"

namespace game {

bool DoWarItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  if (is("Sickle", "Broom")) {
    Shout("need.somthing.to.hold.together");
  } else if (is("SickleRollCloth", "Broom")) {
    grid.Merge("SickleRollCloth", "Broom", "BroomSickle", SoundFx::Textile1);
  } else if (is("BroomRollCloth", "Sickle")) {
    grid.Merge("BroomRollCloth", "Sickle", "BroomSickle", SoundFx::Textile1);
  } else if (is("Sickle", "RollCloth")) {
    grid.Merge("Sickle", "RollCloth", "SickleRollCloth", SoundFx::Textile1);
  } else if (is("Broom", "RollCloth")) {
    grid.Merge("Broom", "RollCloth", "BroomRollCloth", SoundFx::Textile1);
  } else if (is("Pennant", "Tablecloth")) {
    Shout("use.pennant.on.cloth");
  } else if (is("FishingRod", "Carrot")) {
    Sound(SoundFx::Textile1);
    Flag("CarrotsUsed");
    grid.Merge("FishingRod", "Carrot", "FishingRodCarrot", SoundFx::None);
  } else if (is("FishingRod", "Tomato")) {
    Shout("use.tomato.on.fishing.rod");
  } else if (is("Jar", "Tomato")) {
    Shout("use.tomato.on.jar");
  } else if (is("Jar", "HelmetSouce")) {
    Shout("use.souce.on.jar");
  } else if (is("Wood", "Helmet")) {
    Shout("use.wood.on.empty.helmet");
  } else if (is("Tomato", "Helmet")) {
    Sound(SoundFx::Textile1);
    Flag("TomatoUsed");
    grid.Merge("Helmet", "Tomato", "HelmetTomato", SoundFx::None);
  } else if (is("Wood", "HelmetTomato")) {
    Sound(SoundFx::Textile1);
    Flag("WoodUsed");
    grid.Merge("Wood", "HelmetTomato", "HelmetSouce", SoundFx::None);
  } else if (is("Wood", "Tomato")) {
    Shout("use.wood.with.tomate");
  } else if (is("BucketWar", "Tomato")) {
    Shout("use.bucket.tomato");
  } else {
    return false;
  }
  return true;
}

}  // namespace game
