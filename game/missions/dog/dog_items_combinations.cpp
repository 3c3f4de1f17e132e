// Item on item in the Dog case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_steps.h"
#include "game/missions/dog/dog_case.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"

namespace game {

bool DoDogItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  // Any other pair leaves here before the grid is touched.
  if (!Combinations::Equals(c, Dog::Rubber, Dog::RollingPin)) return false;
  Sound(SoundFx::Textile1);
  // Both items go before the Plunger comes in, so their places are free for it. RolllingPinUsed
  // then keeps the kitchen cabinet from offering the pin again.
  grid.RemoveItem(Dog::RollingPin);
  grid.RemoveItem(Dog::Rubber);
  AddSilently(grid, Dog::Plunger);
  Flag(PrefsKeysDog::RolllingPinUsed);
  return true;
}

}  // namespace game
