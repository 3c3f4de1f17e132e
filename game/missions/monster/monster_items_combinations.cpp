// Item on item in the Monster case.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_steps.h"
#include "game/missions/monster/monster_case.h"
#include "game/missions/monster/monster_names.h"
#include "game/missions/monster/prefs_keys_monster.h"

namespace game {

// Returns false for any other pair before touching anything. The two flags outlive the items:
// MonsterRoomManager reads them on a later visit to keep the basket and the rope out of the room.
bool DoMonsterItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  if (!Combinations::Equals(c, Monster::MonsterRope, Monster::Basket)) return false;
  Flag(PrefsKeysMonster::BasketUsed);
  Flag(PrefsKeysMonster::MonsterRopeUsed);
  GetInventoryHost().UpdateTutorial();
  Sound(SoundFx::Textile1);
  grid.RemoveItem(Monster::MonsterRope);
  grid.RemoveItem(Monster::Basket);
  AddSilently(grid, Monster::BasketRope);
  return true;
}

}  // namespace game
