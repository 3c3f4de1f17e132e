// Item on item in the War case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/item_steps.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"

namespace game {

// Walks the pairs until one matches, then either merges the two items or gives a hint. A hint also
// returns true, because the pair is known here; false is left for pairs that no branch names.
bool DoWarItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  // Sickle and broom need the cloth between them. It may go on either one first: Sickle with
  // RollCloth and then Broom, or Broom with RollCloth and then Sickle, both end in BroomSickle.
  if (is(War::Sickle, War::Broom)) {
    Shout("need.somthing.to.hold.together");
  } else if (is(War::SickleRollCloth, War::Broom)) {
    grid.Merge(War::SickleRollCloth, War::Broom, War::BroomSickle, SoundFx::Textile1);
  } else if (is(War::BroomRollCloth, War::Sickle)) {
    grid.Merge(War::BroomRollCloth, War::Sickle, War::BroomSickle, SoundFx::Textile1);
  } else if (is(War::Sickle, War::RollCloth)) {
    grid.Merge(War::Sickle, War::RollCloth, War::SickleRollCloth, SoundFx::Textile1);
  } else if (is(War::Broom, War::RollCloth)) {
    grid.Merge(War::Broom, War::RollCloth, War::BroomRollCloth, SoundFx::Textile1);
  } else if (is(War::Pennant, War::Tablecloth)) {
    Shout("use.pennant.on.cloth");
  } else if (is(War::FishingRod, War::Carrot)) {
    Sound(SoundFx::Textile1);
    // The kitchen does not look for FishingRodCarrot in the briefcase, so this flag is what keeps
    // the carrot from reappearing there. The sound has been played above, hence None for the
    // merge.
    Flag(PrefsKeysWar::CarrotsUsed);
    grid.Merge(War::FishingRod, War::Carrot, War::FishingRodCarrot, SoundFx::None);
  } else if (is(War::FishingRod, War::Tomato)) {
    Shout("use.tomato.on.fishing.rod");
  } else if (is(War::Jar, War::Tomato)) {
    Shout("use.tomato.on.jar");
  } else if (is(War::Jar, War::HelmetSouce)) {
    Shout("use.souce.on.jar");
  } else if (is(War::Wood, War::Helmet)) {
    Shout("use.wood.on.empty.helmet");
  } else if (is(War::Tomato, War::Helmet)) {
    Sound(SoundFx::Textile1);
    // Keeps the kitchen's tomato hidden even after the sauce is poured and no tomato item is held
    // any more.
    Flag(PrefsKeysWar::TomatoUsed);
    grid.Merge(War::Helmet, War::Tomato, War::HelmetTomato, SoundFx::None);
  } else if (is(War::Wood, War::HelmetTomato)) {
    Sound(SoundFx::Textile1);
    Flag(PrefsKeysWar::WoodUsed);
    grid.Merge(War::Wood, War::HelmetTomato, War::HelmetSouce, SoundFx::None);
  } else if (is(War::Wood, War::Tomato)) {
    Shout("use.wood.with.tomate");
  } else if (is(War::BucketWar, War::Tomato)) {
    Shout("use.bucket.tomato");
  } else {
    return false;
  }
  return true;
}

}  // namespace game
