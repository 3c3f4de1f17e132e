// Item on item in the Dog case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/missions/dog/dog_case.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_steps.h"

namespace game {

bool DoDogItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  if (!Combinations::Equals(c, "Rubber", "RollingPin")) return false;
  Sound(SoundFx::Textile1);
  grid.RemoveItem("RollingPin");
  grid.RemoveItem("Rubber");
  AddSilently(grid, "Plunger");
  Flag("RolllingPinUsed");
  return true;
}

}  // namespace game
