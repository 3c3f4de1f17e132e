#pragma once
// The inventory grid inside the HUD: slots (GridItem) in rows of GRID_ROW, filled in index
// order, mirroring the saved item list (ItemsManager); the selection (the item in hand) and the
// drag state; and item-on-item combinations, tried case by case in the order of their records'
// itemOnItemRank, whatever case is current.
//
// In the HUD. The HUD places the prefab "Prefabs/HUD/InventoryGrid" inside its inventory
// panel, for example
//   {"prefab": "Prefabs/HUD/InventoryGrid", "position": [0, 330]}
// The prefab is one object "Grid" (layer ui, pivot at its top edge [0.5, 1]) carrying this
// component, with 16 slots as children: "PagerSlot" (the fixed hint slot) and fifteen item
// slots made from "Prefabs/GridItem". The grid lays its slots out from its top edge and grows
// downward by a row of 5 when it runs out of slots; put it under a ScrollRect content if the
// panel has to scroll. Slots of the grid are numbered by their order among its children; item
// slots are renamed "GridItem" + index so that scripts can find them.
//
// The drag copy of a slot's picture ("CLONE") goes two levels above the slot (the grid's
// parent), drawn above the grid, and lets pointer rays through (CanvasGroup blocksRaycasts
// off), so the slot under the pointer still sees it enter.
//
// The HUD's part (see inventory_host.h for what the grid asks of the HUD):
//   HUD.AddItem(name, showItem, playSound, move, withPref) -> AddInventoryItem(...)
//   HUD.RemoveItem(name)                                    -> RemoveItem(name)
//   HUD.RestoreState()                                      -> RestoreItems()
//   HUD.UnselectItem / ClearSelectedItem / HideInventory    -> ClearSelection()
//   "no drag in progress" (the "I" key)                     -> !draggingItem
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "game/audio/sound_ids.h"

namespace game {

class GridItem;

class GridManager : public eng::Component {
 public:
  static constexpr int GRID_ITEMS = 16;  // slots the grid is laid out for
  static constexpr int GRID_ROW = 5;     // slots per row; the grid grows by a row when full
  static constexpr const char* kSlotPrefab = "Prefabs/GridItem";
  static constexpr float kDelayedShoutSeconds = 0.5f;

  GridItem* selectedItem = nullptr;  // the item in hand; none when that slot goes
  GridItem* overItem = nullptr;      // the slot under the pointer during a drag
  bool draggingItem = false;

  // Layout, canvas pixels: each cell's size and the gaps between cells.
  eng::Vec2 cellSize{168, 184};
  eng::Vec2 spacing{22, 22};

  // The grid in play (the HUD's); nullptr when there is none.
  static GridManager* Active();

  // ---- slots and items
  // Fills the first free slot with the item and saves it in the list.
  void AddItem(std::string_view name);
  // Removes the item's slot (an empty one is appended, so the grid keeps its size) and deletes
  // it from the list. An id no slot holds changes nothing, not even the list.
  void RemoveItem(std::string_view name);
  // The slot holding the id (not empty, not going, not a fixed slot), or nullptr.
  GridItem* GetGridItem(std::string_view name);
  // The first free slot by index; a row of empty slots is appended when there is none.
  GridItem* GetEmptyGridItem();
  // Appends one empty slot after the highest index.
  GridItem* CreateItem();
  static bool SortByIndex(const GridItem* o1, const GridItem* o2);
  // Every slot, going ones excepted, by index.
  std::vector<GridItem*> Slots();

  // HUD.AddItem: refuses with the shout "briefcase.full" when the list holds MAX ids; else the
  // progress "picked_item_" + name (withPref), the pick-up sound, flight and banner (showItem),
  // the corner text cleared, and AddItem. True when added.
  bool AddInventoryItem(std::string_view name, bool showItem = true, bool playSound = true, bool move = true,
                        bool withPref = true);
  // Fills the grid from the saved list, in its order (ids already in a slot are skipped).
  void RestoreItems();

  // ---- selection
  void ClearAllSelected();       // every slot's `selected` off
  GridItem* GetSelectedItem();   // the first slot with `selected`, or nullptr
  // The selection becomes none: the slot in hand is put down (frame back, `selected` off).
  void ClearSelection();
  // `slot` becomes the item in hand (another slot in hand is put down first).
  void Select(GridItem* slot);

  // ---- combinations (item on item)
  static std::string GetCombination(const GridItem& item1, const GridItem& item2);
  // Tries the cases' item-on-item handlers by rank; true when one took the pair.
  bool DoCombination(GridItem* item1, GridItem* item2);
  // DoCombination when the current mission lists the pair, else "does.not.work"; then the
  // selection, the corner text and the item-in-hand banner are cleared.
  void CombineItems(GridItem* item1, GridItem* item2);
  void CombinationFailed();  // shout "does.not.work"
  void DelayedShout();       // shout "need.something.to.hold.cables"
  // DelayedShout after kDelayedShoutSeconds on the game clock.
  void ScheduleDelayedShout();

  // merge A, B -> C: the sound, A and B removed in this order, C added silently.
  void Merge(std::string_view a, std::string_view b, std::string_view c, SoundFx sound);

  // Places the slots in rows by index and sizes the grid to them.
  void Layout();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<GridManager>& t) {
    t.Field("cellSize", &GridManager::cellSize).Field("spacing", &GridManager::spacing);
  }

 private:
  friend class GridItem;
  // Numbers the slots the grid was built with, once.
  void Prepare();
  // A slot is going away: forget every reference to it.
  void Forget(GridItem* slot);
  eng::Routine DelayedShoutRoutine();

  bool prepared_ = false;
};

}  // namespace game
