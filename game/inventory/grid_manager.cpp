/*
 * Keeps the inventory's slots, the items in them and the item in hand. Slots are the grid's child
 * objects, ordered by index; Layout places them in rows, and slots are created or replaced as
 * items come and go. Adding and removing also update the saved list in ItemsManager, from which
 * RestoreItems fills the grid again. Combinations are passed to the cases' handlers, which can
 * change the inventory through Merge. Entry points that read the slots run Prepare first, so the
 * grid works even before its Awake.
 */
#include "game/inventory/grid_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/inventory/combinations.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/items_manager.h"
#include "game/state/cases.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(GridManager);

namespace {

GridManager* active = nullptr;

// A slot with index 3 is named "GridItem3".
std::string SlotName(const GridItem& slot) { return "GridItem" + std::to_string(slot.index); }

}  // namespace

GridManager* GridManager::Active() { return active; }

void GridManager::Awake() {
  // Awake replaces any grid that Prepare had put here earlier.
  active = this;
  Prepare();
}

void GridManager::OnDestroy() {
  // Another grid may have taken over in the meantime; its registration must survive.
  if (active == this) active = nullptr;
}

void GridManager::Prepare() {
  if (prepared_) return;
  // Set before the work, so that a call coming back here during it returns at once.
  prepared_ = true;
  // A grid used before its first activation (an inventory panel that starts hidden) is the
  // grid in play all the same.
  if (!active) active = this;
  int next = 0;
  for (const auto& child : gameObject().children()) {
    GridItem* slot = child->GetComponent<GridItem>();
    if (!slot) continue;
    slot->gridManager = this;
    if (slot->index < 0) slot->index = next;
    // Numbering goes on after the highest index so far: children with -1, 5 and -1 get 0, 5 and 6.
    next = std::max(next, slot->index) + 1;
    if (!slot->notAnItem) child->name = SlotName(*slot);
  }
  Layout();
}

std::vector<GridItem*> GridManager::Slots() {
  Prepare();
  std::vector<GridItem*> slots;
  for (const auto& child : gameObject().children()) {
    GridItem* slot = child->GetComponent<GridItem>();
    if (slot && !slot->destroyed && !child->IsDestroyed()) slots.push_back(slot);
  }
  // A stable sort keeps slots with equal indices in child order.
  std::stable_sort(slots.begin(), slots.end(), SortByIndex);
  return slots;
}

bool GridManager::SortByIndex(const GridItem* o1, const GridItem* o2) { return o1->index < o2->index; }

GridItem* GridManager::GetGridItem(std::string_view name) {
  for (GridItem* slot : Slots()) {
    if (!slot->empty && !slot->notAnItem && slot->itemName == name) return slot;
  }
  return nullptr;
}

GridItem* GridManager::GetEmptyGridItem() {
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (GridItem* slot : Slots()) {
      if (slot->empty && !slot->notAnItem) return slot;
    }
    if (attempt == 0) {
      // A full grid grows by a whole row, then the second pass finds the first new slot. If a slot
      // cannot be made, the search ends with nullptr.
      for (int i = 0; i < GRID_ROW; ++i) {
        if (!CreateItem()) return nullptr;
      }
    }
  }
  return nullptr;
}

GridItem* GridManager::CreateItem() {
  Prepare();
  int highest = -1;
  for (const auto& child : gameObject().children()) {
    // Slots being removed count too, so their index, and with it their name, is not given out
    // again while they are still children.
    if (const GridItem* slot = child->GetComponent<GridItem>()) highest = std::max(highest, slot->index);
  }
  eng::GameObject* object = world().InstantiatePrefab(kSlotPrefab, &gameObject());
  if (!object) {
    eng::log::Error("The inventory cannot grow: no slot resource ", kSlotPrefab);
    return nullptr;
  }
  GridItem* slot = object->GetComponent<GridItem>();
  if (!slot) {
    eng::log::Error(kSlotPrefab, " has no GridItem");
    world().Destroy(object);
    return nullptr;
  }
  slot->gridManager = this;
  // The new slot goes to the end; in a grid without slots it gets -1 + 1 = 0.
  slot->index = highest + 1;
  slot->notAnItem = false;
  slot->ShowEmpty();
  object->name = SlotName(*slot);
  Layout();
  return slot;
}

void GridManager::AddItem(std::string_view name) {
  if (GridItem* slot = GetEmptyGridItem()) {
    slot->Fill(name);
  } else {
    // The saved list stays the truth: the item is kept even if it cannot be shown.
    eng::log::Error("No inventory slot for ", name);
  }
  ItemsManager::SaveItem(name);
}

void GridManager::RemoveItem(std::string_view name) {
  GridItem* slot = GetGridItem(name);
  if (!slot) return;
  // Marked before the replacement is made: Slots and Layout then skip it, even while it is still a
  // child.
  slot->destroyed = true;
  Forget(slot);
  world().Destroy(&slot->gameObject());
  // Keeps the number of slots the same. The new one is last, so the items behind the gap move up
  // by one place.
  CreateItem();
  ItemsManager::DeleteItem(name);
  Layout();
}

bool GridManager::AddInventoryItem(std::string_view name, bool showItem, bool playSound, bool move, bool withPref) {
  InventoryHost& hud = GetInventoryHost();
  // The saved list is counted, not the slots, and before any effect, so a refused item leaves no
  // progress mark, sound or picture.
  if (ItemsManager::GetItems().size() >= ItemsManager::MAX) {
    hud.Shout("briefcase.full");
    return false;
  }
  if (withPref) Tools::AddProgressPref(std::string(PrefsKeys::PickedItemPrefix) + std::string(name), 1);
  if (showItem) {
    if (playSound) hud.PlaySound(SoundFx::PickedItem);
    if (move) hud.MoveItem(name, false);
    hud.ShowPickedItem(name);
  }
  hud.UpdateMouseText("");
  AddItem(name);
  return true;
}

void GridManager::RestoreItems() {
  for (const std::string& item : ItemsManager::GetItems()) {
    // Items already shown are skipped, so a repeated call adds no second slot for them.
    if (!GetGridItem(item)) AddItem(item);
  }
}

void GridManager::ClearAllSelected() {
  for (GridItem* slot : Slots()) slot->selected = false;
}

GridItem* GridManager::GetSelectedItem() {
  for (GridItem* slot : Slots()) {
    // Goes by the flag that Select sets; an item held only by a drag is not found here.
    if (slot->selected) return slot;
  }
  return nullptr;
}

void GridManager::ClearSelection() {
  if (selectedItem) {
    selectedItem->selected = false;
    selectedItem->SetHighlighted(false);
  }
  selectedItem = nullptr;
  // Clears flags on the other slots as well, in case one is set without being the item in hand.
  ClearAllSelected();
}

void GridManager::Select(GridItem* slot) {
  // Select(nullptr) comes through here too and so puts down whatever is in hand.
  if (selectedItem && selectedItem != slot) ClearSelection();
  if (!slot) return;
  slot->selected = true;
  slot->SetHighlighted(true);
  selectedItem = slot;
}

void GridManager::Forget(GridItem* slot) {
  // Only pointers are compared and the slot itself is not touched, as it may be on its way out.
  if (selectedItem == slot) selectedItem = nullptr;
  if (overItem == slot) overItem = nullptr;
}

std::string GridManager::GetCombination(const GridItem& item1, const GridItem& item2) {
  return item1.itemName + "_" + item2.itemName;
}

bool GridManager::DoCombination(GridItem* item1, GridItem* item2) {
  if (!item1 || !item2) return false;
  const std::string c = GetCombination(*item1, *item2);
  std::vector<const CaseRecord*> cases = Cases::All();
  // Every case's handler is asked, not just the current one's, from the lowest rank up, and the
  // first to return true ends the search. Where two handlers know the same pair, the rank decides.
  std::stable_sort(cases.begin(), cases.end(),
                   [](const CaseRecord* a, const CaseRecord* b) { return a->itemOnItemRank < b->itemOnItemRank; });
  for (const CaseRecord* record : cases) {
    if (record->itemsCombinations && record->itemsCombinations(*this, c)) return true;
  }
  return false;
}

void GridManager::CombineItems(GridItem* item1, GridItem* item2) {
  InventoryHost& hud = GetInventoryHost();
  // Unlike a tap or a drag between slots, this path also requires the pair to be in the current
  // case's list.
  const bool listed = item1 && item2 && Combinations::Exists(GetCombination(*item1, *item2));
  // A listed pair that no handler takes fails aloud too, rather than silently.
  if (!listed || !DoCombination(item1, item2)) CombinationFailed();
  ClearSelection();
  hud.UpdateMouseText("");
  hud.HideSelectedItem();
}

void GridManager::CombinationFailed() { GetInventoryHost().Shout("does.not.work"); }

void GridManager::DelayedShout() { GetInventoryHost().Shout("need.something.to.hold.cables"); }

void GridManager::ScheduleDelayedShout() { StartRoutine(DelayedShoutRoutine()); }

eng::Routine GridManager::DelayedShoutRoutine() {
  co_await eng::WaitSeconds{kDelayedShoutSeconds};
  DelayedShout();
}

void GridManager::Merge(std::string_view a, std::string_view b, std::string_view c, SoundFx sound) {
  if (sound != SoundFx::None) GetInventoryHost().PlaySound(sound);
  // Both parts leave before the result is added; otherwise a full briefcase would refuse it after
  // the parts were used.
  RemoveItem(a);
  RemoveItem(b);
  AddInventoryItem(c, false, false, false);
}

void GridManager::Layout() {
  // Collected here and not through Slots, which calls Prepare, which itself calls Layout.
  std::vector<GridItem*> slots;
  for (const auto& child : gameObject().children()) {
    GridItem* slot = child->GetComponent<GridItem>();
    if (slot && !slot->destroyed && !child->IsDestroyed()) slots.push_back(slot);
  }
  std::stable_sort(slots.begin(), slots.end(), SortByIndex);
  const int count = static_cast<int>(slots.size());
  // Rounds up, with at least one row: if a row held 4, 9 slots would give (9 + 3) / 4 = 3 rows.
  const int rows = std::max(1, (count + GRID_ROW - 1) / GRID_ROW);
  eng::Transform& t = gameObject().transform;
  t.size = {GRID_ROW * cellSize.x + (GRID_ROW - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  // The corner relative to the grid's pivot: a 400 by 200 grid with its pivot at 0.5, 0.5 has it
  // at -200, 100.
  const eng::Vec2 topLeft{-t.pivot.x * t.size.x, (1 - t.pivot.y) * t.size.y};
  for (int i = 0; i < count; ++i) {
    eng::Transform& s = slots[i]->gameObject().transform;
    const int column = i % GRID_ROW, row = i / GRID_ROW;
    s.size = cellSize;
    // A position is where the slot's own pivot lies, and y falls with each row. With cells 100
    // wide, gaps of 10 and a centred pivot, column 2 lies at 2 x 110 + 50 = 270 from the left
    // edge.
    s.position = {topLeft.x + column * (cellSize.x + spacing.x) + cellSize.x * s.pivot.x,
                  topLeft.y - row * (cellSize.y + spacing.y) - cellSize.y * (1 - s.pivot.y)};
  }
}

}  // namespace game
