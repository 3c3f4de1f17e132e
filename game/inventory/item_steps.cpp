/*
 * Thin wrappers that send flags and progress to Tools, shouts and sounds to the current host, and
 * items to the saved list or the grid.
 */
#include "game/inventory/item_steps.h"

#include <string>

#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/items_manager.h"
#include "game/state/tools_state.h"

namespace game::ItemSteps {

void Flag(std::string_view key) { Tools::SetPrefBool(key, true); }
bool IsFlag(std::string_view key) { return Tools::GetPrefBool(key); }
void Progress(std::string_view key) { Tools::AddProgressPref(key, 1); }
void FlagAndProgress(std::string_view key) {
  Flag(key);
  Progress(key);
}
void Shout(std::string_view key) { GetInventoryHost().Shout(key); }
void Sound(SoundFx sound) { GetInventoryHost().PlaySound(sound); }
bool Holds(std::string_view item) { return ItemsManager::ContainsItem(item); }
// The three false values are showItem, playSound and move; withPref stays true, so the pick-up
// still counts as progress. The result is dropped, so callers do not learn of a refused add.
void AddSilently(GridManager& grid, std::string_view item) { grid.AddInventoryItem(item, false, false, false); }

}  // namespace game::ItemSteps
