// The War case's item-on-item rows through the HUD's grid: the pole built in two steps from
// either tool, each merge the same whichever item is dragged, the rows that only comment, and
// the flags the kitchen's merges set.
#include <string>
#include <vector>

#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "tests/game/missions/war_test_fixture.h"

namespace {

// Merges pairs of held items through the HUD's grid and checks what is left in the briefcase. The
// tests put items in hand with Hold, then Combine finds their slots, runs the grid's combination
// and steps one frame. After that they read the held items, the flags and the last shout. Flags
// and held items carry over between rows of a table, so each row first resets what it depends on.
class WarItemsTest : public wartest::WarTest {
 protected:
  const char* FirstScene() const override { return "WarStreet"; }
  // `dragged` onto `target`, both held: true when the case handled the pair.
  bool Combine(const char* dragged, const char* target) {
    game::GridManager* grid = game::HUD::Instance()->gridManager;
    game::GridItem* a = grid->GetGridItem(dragged);
    game::GridItem* b = grid->GetGridItem(target);
    // A missing slot is recorded as a failure here, and the early return keeps a null from
    // reaching DoCombination. ASSERT_TRUE would not compile, as it returns no value from a
    // function that must return bool.
    EXPECT_TRUE(a && b) << dragged << " " << target;
    if (!a || !b) return false;
    const bool handled = grid->DoCombination(a, b);
    Frames(1);
    return handled;
  }
};

TEST_F(WarItemsTest, MergesGiveTheSameItemInEitherOrder) {
  struct Case {
    std::vector<const char*> parts;
    const char* result;
    const char* flag;  // "" when none
  };
  // Rows chain but do not depend on each other: Sickle and RollCloth give SickleRollCloth, and the
  // third row holds that item directly instead of building it.
  const Case cases[] = {
      {{"Sickle", "RollCloth"}, "SickleRollCloth", ""},
      {{"Broom", "RollCloth"}, "BroomRollCloth", ""},
      {{"SickleRollCloth", "Broom"}, "BroomSickle", ""},
      {{"BroomRollCloth", "Sickle"}, "BroomSickle", ""},
      {{"FishingRod", "Carrot"}, "FishingRodCarrot", "CarrotsUsed"},
      {{"Tomato", "Helmet"}, "HelmetTomato", "TomatoUsed"},
      {{"Wood", "HelmetTomato"}, "HelmetSouce", "WoodUsed"},
  };
  for (const Case& c : cases) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.result) + (reversed ? " reversed" : ""));
      EmptyBriefcase();
      // The first order has already set the flag, so without this the reversed pass would succeed
      // on the old value.
      if (*c.flag) SetFlag(c.flag, false);
      for (const char* p : c.parts) Hold(p);
      const char* dragged = reversed ? c.parts[1] : c.parts[0];
      const char* target = reversed ? c.parts[0] : c.parts[1];
      EXPECT_TRUE(Combine(dragged, target));
      EXPECT_TRUE(Holds(c.result));
      for (const char* p : c.parts) EXPECT_FALSE(Holds(p)) << p;
      if (*c.flag) {
        EXPECT_TRUE(Flag(c.flag));
      }
    }
  }
}

TEST_F(WarItemsTest, TheCommentingRowsKeepBothItems) {
  struct Case {
    const char* a;
    const char* b;
    const char* shout;
  };
  const Case cases[] = {{"Sickle", "Broom", "need.somthing.to.hold.together"},
                        {"Pennant", "Tablecloth", "use.pennant.on.cloth"},
                        {"Wood", "Helmet", "use.wood.on.empty.helmet"},
                        {"BucketWar", "Tomato", "use.bucket.tomato"}};
  for (const Case& c : cases) {
    EmptyBriefcase();
    Hold(c.a);
    Hold(c.b);
    // True although nothing merges: a row that only comments still counts as handled.
    EXPECT_TRUE(Combine(c.a, c.b)) << c.shout;
    EXPECT_EQ(LastShout(), c.shout);
    EXPECT_TRUE(Holds(c.a) && Holds(c.b)) << c.shout;
  }
}

TEST_F(WarItemsTest, APairNoCaseTakesIsNotHandled) {
  Hold("Flag");
  Hold("Battery");
  // Combine also returns false for a missing slot, but it records a failure then, so this test
  // passes only when DoCombination itself declined the pair.
  EXPECT_FALSE(Combine("Flag", "Battery"));
  EXPECT_TRUE(Holds("Flag") && Holds("Battery"));
}

}  // namespace
