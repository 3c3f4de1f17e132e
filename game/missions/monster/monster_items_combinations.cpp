// Item on item in the Monster case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/missions/monster/monster_case.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_steps.h"

namespace game {

bool DoMonsterItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  if (!Combinations::Equals(c, "MonsterRope", "Basket")) return false;
  Flag("BasketUsed");
  Flag("MonsterRopeUsed");
  GetInventoryHost().UpdateTutorial();
  Sound(SoundFx::Textile1);
  grid.RemoveItem("MonsterRope");
  grid.RemoveItem("Basket");
  AddSilently(grid, "BasketRope");
  return true;
}

}  // namespace game
