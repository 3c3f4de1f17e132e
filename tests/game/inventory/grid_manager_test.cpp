// The grid: the prefab's 16 slots with the pager, filling in index order, capacity 15 with
// "briefcase.full", growth by a row of 5, order kept on removal, restore from the saved list,
// the HUD.AddItem rule (progress, sound, flight, banner) and the selection.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/items_manager.h"
#include "game/localization/string_tools.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace {

using game::GridItem;
using game::ItemsManager;
using game::StringList;
using inventorytest::InventoryTest;
namespace Tools = game::Tools;

using GridTest = InventoryTest;

// Calls the grid directly, without pointer events, and compares its slots with the saved id list
// and the HUD's recorded calls. AddItem fills a slot and the list; AddInventoryItem adds the HUD's
// side, where it can refuse an item, record progress and announce the pick-up. Slots() includes
// the pager at position 0, so 16 slots hold 15 items. Tests that need many items use Numbered,
// where ("Item", 3) gives Item1, Item2 and Item3.
StringList Numbered(const char* prefix, int n) {
  StringList out;
  for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

TEST_F(GridTest, ThePrefabHasThePagerAndFifteenEmptySlots) {
  const std::vector<GridItem*> slots = grid->Slots();
  ASSERT_EQ(slots.size(), static_cast<size_t>(game::GridManager::GRID_ITEMS));
  EXPECT_TRUE(slots.front()->IsPagerSlot());
  EXPECT_FALSE(slots.front()->empty);
  EXPECT_EQ(slots.front()->gameObject().name, "PagerSlot");
  // Starts at 1 to pass over the pager, so in a fresh grid the first item gets index 1.
  for (size_t i = 1; i < slots.size(); ++i) {
    EXPECT_TRUE(slots[i]->empty);
    EXPECT_TRUE(slots[i]->clickDisabled);
    EXPECT_EQ(slots[i]->index, static_cast<int>(i));
    EXPECT_EQ(slots[i]->gameObject().name, "GridItem" + std::to_string(i));
    EXPECT_EQ(slots[i]->gameObject().tag, GridItem::kTag);
  }
  // Five to a row from the top edge, the pager first.
  EXPECT_EQ(slots[0]->gameObject().transform.position.y, slots[4]->gameObject().transform.position.y);
  // Y grows upwards here, so slot 5, the first of the second row, has the smaller value.
  EXPECT_GT(slots[0]->gameObject().transform.position.y, slots[5]->gameObject().transform.position.y);
  EXPECT_EQ(slots[0]->gameObject().transform.position.x, slots[5]->gameObject().transform.position.x);
  EXPECT_EQ(grid->GetGridItem("Pager"), nullptr);  // the pager is no item
}

TEST_F(GridTest, AddingFillsTheFirstFreeSlotAndShowsTheItem) {
  grid->AddItem("MonsterRope");
  grid->AddItem("Basket");
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"MonsterRope", "Basket"}));
  GridItem* rope = Slot("MonsterRope");
  ASSERT_NE(rope, nullptr);
  EXPECT_EQ(rope->index, 1);
  EXPECT_FALSE(rope->empty);
  EXPECT_FALSE(rope->clickDisabled);
  EXPECT_EQ(rope->imageItem()->sprite, "Sprites/Items/MonsterItems/MonsterRope");
  EXPECT_EQ(rope->imageItem()->color.a, 1);
  EXPECT_FALSE(rope->imageEmpty()->gameObject().activeSelf());
  // The label shows the localized text for the id, not the id itself.
  EXPECT_EQ(rope->imageText()->text, game::StringTools::GetString("MonsterRope"));
  EXPECT_EQ(Slot("Basket")->index, 2);
}

TEST_F(GridTest, RemovingKeepsTheOrderAndTheNumberOfSlots) {
  for (const char* item : {"A", "B", "C"}) grid->AddItem(item);
  grid->RemoveItem("B");
  StringList expected{"A", "C"};
  // SlotItems leaves out the pager, so the expected list is A, C and 13 empty names.
  expected.resize(15, "");
  EXPECT_EQ(SlotItems(), expected);
  EXPECT_EQ(grid->Slots().size(), 16u);
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"A", "C"}));
  // The first and third now sit side by side; the new empty slot is at the end.
  EXPECT_EQ(Slot("C")->gameObject().transform.position.x - Slot("A")->gameObject().transform.position.x,
            grid->cellSize.x + grid->spacing.x);
  // Indices 0 to 15 were taken and the removed slot's 2 is not handed out again, so the new slot
  // at position 15 carries index 16. After a removal, index and position can differ.
  EXPECT_EQ(grid->Slots().back()->index, 16);
  EXPECT_TRUE(grid->Slots().back()->empty);
  Frames(1);  // the removed slot is gone at the end of the frame
  EXPECT_EQ(grid->gameObject().children().size(), 16u);
}

TEST_F(GridTest, RemovingAnIdNoSlotHoldsChangesNothing) {
  grid->AddItem("A");
  // Puts Ghost in the saved list only. RemoveItem works from the slot, so without one the list
  // entry stays too.
  Tools::SetPrefStringArray("items", {"A", "Ghost"});
  grid->RemoveItem("Ghost");
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"A", "Ghost"}));
  EXPECT_EQ(grid->Slots().size(), 16u);
}

TEST_F(GridTest, FifteenItemsFitAndTheSixteenthIsRefused) {
  // showItem is false here, which keeps hud.calls empty for the last check of this test.
  for (const std::string& item : Numbered("Item", 15)) EXPECT_TRUE(grid->AddInventoryItem(item, false));
  EXPECT_EQ(grid->Slots().size(), 16u);  // nothing grew
  EXPECT_TRUE(hud.shouts.empty());
  EXPECT_FALSE(grid->AddInventoryItem("Item16"));
  EXPECT_EQ(hud.shouts, StringList{"briefcase.full"});
  EXPECT_EQ(ItemsManager::GetItems().size(), ItemsManager::MAX);
  // A refused item must not count as picked up, so the refusal has to come before the progress is
  // recorded.
  EXPECT_FALSE(Tools::ContainsProgressPref("picked_item_Item16"));
  EXPECT_EQ(Slot("Item16"), nullptr);
  EXPECT_TRUE(hud.calls.empty());  // no banner, no flight
}

TEST_F(GridTest, AFullGridGrowsByARowOfFive) {
  // A duplicate id fills a second slot (the list keeps one), so the slots can run out.
  for (const std::string& item : Numbered("Item", 15)) grid->AddItem(item);
  grid->AddItem("Item1");
  // 16 slots plus a row of 5 make 21: the duplicate takes position 16, and 17 to 20 stay empty.
  EXPECT_EQ(grid->Slots().size(), 21u);
  EXPECT_EQ(grid->Slots()[16]->itemName, "Item1");
  for (int i = 17; i < 21; ++i) EXPECT_TRUE(grid->Slots()[i]->empty);
  EXPECT_EQ(ItemsManager::CountItem("Item1"), 1);
  // Five rows now: the grid is taller and the new row sits below the last one.
  EXPECT_EQ(grid->gameObject().transform.size.y, 5 * grid->cellSize.y + 4 * grid->spacing.y);
  EXPECT_LT(grid->Slots()[20]->gameObject().transform.position.y, grid->Slots()[15]->gameObject().transform.position.y);
}

TEST_F(GridTest, TheHudRuleRecordsProgressAndShowsThePickUp) {
  hud.mouseText = "Look at Basket";
  EXPECT_TRUE(grid->AddInventoryItem("Basket"));
  EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Basket"));
  EXPECT_EQ(hud.sounds, std::vector<game::SoundFx>{game::SoundFx::PickedItem});
  EXPECT_EQ(hud.calls, (StringList{"MoveItem(Basket,0)", "ShowPickedItem(Basket)"}));
  EXPECT_EQ(hud.mouseText, "");
  EXPECT_TRUE(ItemsManager::ContainsItem("Basket"));

  struct Case {
    bool showItem, playSound, move, withPref;
    StringList calls;
    size_t sounds;
  };
  // The first case has sound and move switched on but expects neither, because showItem set to
  // false silences the whole announcement. Progress is still recorded there; only withPref
  // controls that.
  const Case cases[] = {
      {false, true, true, true, {}, 0},
      {true, false, true, true, {"MoveItem(B,0)", "ShowPickedItem(B)"}, 0},
      {true, true, false, true, {"ShowPickedItem(B)"}, 1},
      {true, true, true, false, {"MoveItem(B,0)", "ShowPickedItem(B)"}, 1},
  };
  for (const Case& c : cases) {
    hud.calls.clear();
    hud.sounds.clear();
    grid->RemoveItem("B");
    // The progress mark is removed separately from the item. Left over from an earlier case, it
    // would make the last one, which expects no mark, fail.
    Tools::RemoveMissionProgressPref("picked_item_B");
    EXPECT_TRUE(grid->AddInventoryItem("B", c.showItem, c.playSound, c.move, c.withPref));
    EXPECT_EQ(hud.calls, c.calls);
    EXPECT_EQ(hud.sounds.size(), c.sounds);
    EXPECT_EQ(Tools::ContainsProgressPref("picked_item_B"), c.withPref);
  }
}

TEST_F(GridTest, ANewGridMirrorsTheSavedList) {
  Tools::SetPrefStringArray("items", {"Rubber", "Paper", "RollingPin"});
  // A second grid under the same panel starts with its own slots, so what it shows has to come
  // from the saved list.
  eng::GameObject* other = world().InstantiatePrefab("Prefabs/HUD/InventoryGrid", panel);
  auto* restored = other->GetComponent<game::GridManager>();
  restored->RestoreItems();
  StringList shown;
  for (GridItem* slot : restored->Slots()) {
    // The pager slot is not empty, so the empty flag alone would let it into the list.
    if (!slot->empty && !slot->notAnItem) shown.push_back(slot->itemName);
  }
  EXPECT_EQ(shown, (StringList{"Rubber", "Paper", "RollingPin"}));
  restored->RestoreItems();  // twice changes nothing
  EXPECT_EQ(restored->GetGridItem("Paper")->index, 2);
  // Restoring only reads the saved list; adding the items to it again would double them.
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"Rubber", "Paper", "RollingPin"}));
}

TEST_F(GridTest, SelectionFollowsTheSlotInHand) {
  grid->AddItem("A");
  grid->AddItem("B");
  grid->Select(Slot("A"));
  EXPECT_EQ(grid->GetSelectedItem(), Slot("A"));
  EXPECT_EQ(Slot("A")->container()->transform.scale.x, GridItem::kHighlightScale);
  grid->Select(Slot("B"));
  // Only one slot is in hand at a time: selecting B clears A's flag and its highlight.
  EXPECT_FALSE(Slot("A")->selected);
  EXPECT_EQ(Slot("A")->container()->transform.scale.x, 1);
  EXPECT_EQ(grid->selectedItem, Slot("B"));
  grid->RemoveItem("B");  // the slot in hand goes: nothing is in hand
  // The selection must not keep pointing at a slot that has been removed.
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_EQ(grid->GetSelectedItem(), nullptr);
  grid->Select(Slot("A"));
  grid->ClearSelection();
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_FALSE(Slot("A")->selected);
}

TEST_F(GridTest, CombineItemsGoesThroughTheTableAndPutsTheItemDown) {
  grid->AddItem("MonsterRope");
  grid->AddItem("Basket");
  grid->AddItem("Corn");
  grid->Select(Slot("Corn"));
  // The two slots are passed in explicitly, but the call also puts down whatever is in hand, even
  // when the pair fails.
  grid->CombineItems(Slot("Corn"), Slot("Basket"));  // not listed in Monster
  EXPECT_EQ(hud.shouts, StringList{"does.not.work"});
  EXPECT_EQ(grid->selectedItem, nullptr);
  EXPECT_TRUE(hud.Called("HideSelectedItem"));
  // Cleared so that the empty check below speaks for the second pair alone.
  hud.shouts.clear();
  grid->CombineItems(Slot("Basket"), Slot("MonsterRope"));  // listed, and the handler joins them
  EXPECT_TRUE(hud.shouts.empty());
  EXPECT_TRUE(ItemsManager::ContainsItem("BasketRope"));
}

}  // namespace
