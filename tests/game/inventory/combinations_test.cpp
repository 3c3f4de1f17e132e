// The item-on-object table: the size of each mission's list, either order, the current mission
// only, texts that are not pairs, and Equals.
#include <gtest/gtest.h>

#include <set>

#include "game/inventory/combinations.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "tests/game/storage/store_fixture.h"

namespace {

using game::Combinations;
namespace Tools = game::Tools;

// Stores a mission name in the global preferences, then asks Combinations about it, so the list
// and lookup cases need Play to run before each query. The tests move from list sizes and end
// entries, through lookups of a joined text, to Equals, which takes both ids as arguments and
// needs no mission.
class CombinationsTest : public storetest::StoreFixture {
 protected:
  void Play(const char* mission) { Tools::SetPrefGlobalString(game::PrefsKeys::CurrentMission, mission); }
};

TEST_F(CombinationsTest, EveryMissionHasItsListedPairs) {
  struct Case {
    const char* mission;
    size_t size;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"War", 70, "Flag_Captain", "Soldier_Jar"},
      {"OldLady", 37, "Cat_Tuna", "MagnifyingGlass_Negative"},
      {"Dog", 26, "CoffeeTable_Corn", "Plunger_Drawer3"},
      {"Monster", 7, "MonsterRope_Moon", "BasketRope_Boy"},
      {"Drug", 52, "Recorder_Window", "Floor_TowellWet"},
      {"Fire", 57, "Swab_FireAlarm", "Bar6_Prescription"},
  };
  // One test walks through six missions, so the list has to follow the preference at each call and
  // not stay with the first mission asked for.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    Play(c.mission);
    const game::StringList& list = Combinations::GetCurrentCombinations();
    // Stops here on a wrong size, because front() and back() on an empty list are undefined.
    ASSERT_EQ(list.size(), c.size);
    EXPECT_EQ(list.front(), c.first);
    EXPECT_EQ(list.back(), c.last);
    for (const std::string& entry : list) {
      EXPECT_EQ(std::count(entry.begin(), entry.end(), '_'), 1) << entry;
    }
  }
}

TEST_F(CombinationsTest, ExistsInEitherOrderForTheCurrentMissionOnly) {
  struct Case {
    const char* mission;
    const char* combination;
    bool exists;
  };
  // "Basket_Moon_Extra" counts as a pair in Monster, so a third part does not prevent a match,
  // while a text with no underscore finds nothing.
  const Case cases[] = {
      {"Monster", "Basket_Moon", true},
      {"Monster", "Moon_Basket", true},
      {"Monster", "Basket_Boy", true},
      {"Monster", "Basket_Door", false},
      {"Dog", "Moon_Basket", false},
      {"Fire", "Moon_Basket", false},
      {"War", "Moon_Basket", false},
      {"Dog", "Chains_Corkscrew", true},
      {"Dog", "Drawer2_Plunger", true},
      {"Fire", "Pan_Bar3", true},
      {"Fire", "Bar6_PillsOpen", true},
      {"Fire", "Bar7_Pan", false},
      {"Drug", "RemoteControl_AC", true},
      {"OldLady", "Negative_MagnifyingGlass", true},
      {"War", "Jar_Soldier", true},
      {"Interview", "Basket_Moon", false},
      {"Monster", "BasketMoon", false},
      {"Monster", "", false},
      {"Monster", "Basket_Moon_Extra", true},
  };
  for (const Case& c : cases) {
    Play(c.mission);
    EXPECT_EQ(Combinations::Exists(c.combination), c.exists) << c.mission << " " << c.combination;
  }
}

TEST_F(CombinationsTest, AMissionWithoutATableHasAnEmptyList) {
  Play("Interview");
  EXPECT_TRUE(Combinations::GetCurrentCombinations().empty());
  // Switching to a mission with a table shows that the empty result before it was not kept.
  Play("Drug");
  EXPECT_EQ(Combinations::GetCurrentCombinations().size(), 52u);
}

TEST_F(CombinationsTest, EqualsAcceptsBothOrdersAndNothingElse) {
  EXPECT_TRUE(Combinations::Equals("Rubber_RollingPin", "Rubber", "RollingPin"));
  EXPECT_TRUE(Combinations::Equals("RollingPin_Rubber", "Rubber", "RollingPin"));
  EXPECT_FALSE(Combinations::Equals("Rubber_RollingPins", "Rubber", "RollingPin"));
  EXPECT_FALSE(Combinations::Equals("RubberRollingPin_", "Rubber", "RollingPin"));
  EXPECT_FALSE(Combinations::Equals("Rubber-RollingPin", "Rubber", "RollingPin"));
  // The separator is required even when one id is empty: "" and "x" join to "_x", which the next
  // line accepts.
  EXPECT_FALSE(Combinations::Equals("", "", "x"));
  EXPECT_TRUE(Combinations::Equals("_x", "", "x"));
}

}  // namespace
