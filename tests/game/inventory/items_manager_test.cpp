// The saved item list: order of addition, no duplicates, first-occurrence removal, counts,
// per-mission scope, absent lists, and every change on disk at once.
#include <gtest/gtest.h>

#include "game/inventory/items_manager.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"
#include "tests/game/storage/store_fixture.h"

namespace {

using game::ItemsManager;
using game::StringList;
namespace Tools = game::Tools;

// Exercises the saved item list through ItemsManager on top of the prefs store. Each test starts
// in mission Dog, and Play() switches the mission by writing the CurrentMission pref, which
// decides the list that calls without a mission name work on. Restart() is put between a change
// and its check where the change must have reached the disk.
class ItemsManagerTest : public storetest::StoreFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first because Play() already writes a pref.
    StoreFixture::SetUp();
    Play("Dog");
  }
  void Play(const char* mission) { Tools::SetPrefGlobalString(game::PrefsKeys::CurrentMission, mission); }
};

TEST_F(ItemsManagerTest, KeepsOrderWithoutDuplicatesAndSavesAtOnce) {
  EXPECT_EQ(ItemsManager::GetItems(), StringList{});
  ItemsManager::SaveItem("Rubber");
  ItemsManager::SaveItem("Paper");
  // The repeated save neither adds a second entry nor moves Rubber to the end.
  ItemsManager::SaveItem("Rubber");
  ItemsManager::SaveItem("RollingPin");
  Restart();
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"Rubber", "Paper", "RollingPin"}));
  ItemsManager::DeleteItem("Paper");
  Restart();
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"Rubber", "RollingPin"}));
}

TEST_F(ItemsManagerTest, DeleteRemovesOnlyTheFirstOccurrenceAndIgnoresUnknownIds) {
  // Written straight to the pref, because SaveItem would refuse the second A.
  Tools::SetPrefStringArray("items", {"A", "B", "A"});
  ItemsManager::DeleteItem("A");
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"B", "A"}));
  ItemsManager::DeleteItem("Missing");
  EXPECT_EQ(ItemsManager::GetItems(), (StringList{"B", "A"}));
}

TEST_F(ItemsManagerTest, CountsEqualAndContainingEntries) {
  Tools::SetPrefStringArray("items", {"PaperPiece1", "PaperPiece2", "Paper", "PaperPiece1"});
  EXPECT_EQ(ItemsManager::CountItem("PaperPiece1"), 2);
  EXPECT_EQ(ItemsManager::CountItem("Paper"), 1);
  // This count matches any entry that contains the text: all four here, while the exact count
  // above finds only the single Paper.
  EXPECT_EQ(ItemsManager::CountItemConaining("Paper"), 4);
  EXPECT_EQ(ItemsManager::CountItemConaining("Piece"), 3);
  EXPECT_EQ(ItemsManager::CountItemConaining("Tuna"), 0);
}

TEST_F(ItemsManagerTest, EachMissionHasItsOwnList) {
  ItemsManager::SaveItem("Rubber");
  Play("Fire");
  EXPECT_FALSE(ItemsManager::ContainsItem("Rubber"));
  EXPECT_TRUE(ItemsManager::ContainsItem("Dog", "Rubber"));
  EXPECT_FALSE(ItemsManager::ContainsItem("Fire", "Rubber"));
  ItemsManager::SaveItem("Nails");
  EXPECT_EQ(ItemsManager::GetItems("Fire"), (std::optional<StringList>{{"Nails"}}));
  EXPECT_EQ(ItemsManager::GetItems("Dog"), (std::optional<StringList>{{"Rubber"}}));
}

TEST_F(ItemsManagerTest, AnAbsentListIsNoneForANamedMissionAndEmptyForTheCurrentOne) {
  EXPECT_EQ(ItemsManager::GetItems("War"), std::nullopt);
  EXPECT_FALSE(ItemsManager::ContainsItem("War", "Sickle"));
  ItemsManager::SaveItem("Rubber");
  ItemsManager::DeleteItems();
  EXPECT_EQ(ItemsManager::GetItems(), StringList{});
  // DeleteItems leaves the list absent rather than saved as empty. Asking by name shows the
  // difference as nullopt, while the call for the current mission turns it into an empty list.
  EXPECT_EQ(ItemsManager::GetItems("Dog"), std::nullopt);
  Restart();
  EXPECT_EQ(ItemsManager::GetItems("Dog"), std::nullopt);
}

}  // namespace
