// Item on item in the Dog and Monster missions.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_steps.h"

namespace game {

bool GridManager::DoDogItemsCombinations(const std::string& c) {
  using namespace ItemSteps;
  // Returning false before anything has changed leaves the pair free for another case's handler.
  if (!Combinations::Equals(c, "Rubber", "RollingPin")) return false;
  Sound(SoundFx::Textile1);
  // Both ingredients go before the result is added, because the add is refused when the list is
  // full; two removals make room for one item.
  RemoveItem("RollingPin");
  RemoveItem("Rubber");
  AddSilently(*this, "Plunger");
  Flag("RolllingPinUsed");
  return true;
}

bool GridManager::DoMonsterItemsCombinations(const std::string& c) {
  using namespace ItemSteps;
  if (!Combinations::Equals(c, "MonsterRope", "Basket")) return false;
  Flag("BasketUsed");
  Flag("MonsterRopeUsed");
  // The tutorial hook runs with both flags set while the grid still holds the two ingredients.
  GetInventoryHost().UpdateTutorial();
  Sound(SoundFx::Textile1);
  RemoveItem("MonsterRope");
  RemoveItem("Basket");
  AddSilently(*this, "BasketRope");
  return true;
}

}  // namespace game
