// The play-script conditions of the saved state (flag, global, progress) and the wide "idle":
// nothing moving on the HUD, in the room change or in the dialogue.
#include "engine/playscript/play_script.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialogue_script_verbs.h"
#include "game/hud/hud_script_verbs.h"
#include "game/scene/scene_transition.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

// Evaluates script conditions against state the tests set up themselves: prefs written through
// Tools, or a movement started on the HUD. SetUp gives every test a new PlayScript with both verb
// sets added. Holds then checks one condition and leaves the reason for a failure in why, so a
// test has to compare why before its next Holds call. The last test takes the same idle condition
// through script text instead of a direct check.
class HudVerbsTest : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    script = std::make_unique<eng::PlayScript>(engine());
    game::AddDialogueVerbs(*script);
    game::AddHudVerbs(*script);  // after the presenter's: the wider "idle" wins
  }
  bool Holds(const eng::PlayScript::Args& condition) {
    // Cleared first, so a reason left by an earlier failure cannot pass for this one's.
    why.clear();
    return script->Check(condition, why);
  }

  std::unique_ptr<eng::PlayScript> script;
  std::string why;
};

TEST_F(HudVerbsTest, FlagReadsTheCurrentOrTheNamedMissionsScope) {
  namespace T = game::Tools;
  T::SetPrefBool("FridgeUnlock", true);
  T::SetPrefInt("Guilt", 3);
  T::SetPrefString("LastScenePlayed", "DogKitchen");
  // With three arguments the first names the mission, so DrawerOpen is set for Fire alone and the
  // Dog lookups below must miss it.
  T::SetPrefBool("Fire", "DrawerOpen", true);
  const struct {
    eng::PlayScript::Args condition;
    bool holds;
  } cases[] = {
      {{"flag", "FridgeUnlock", "true"}, true},
      {{"flag", "FridgeUnlock", "false"}, false},
      {{"flag", "NeverSet", "false"}, true},
      {{"flag", "NeverSet", "true"}, false},
      {{"flag", "Guilt", "3"}, true},
      {{"flag", "Guilt", "4"}, false},
      {{"flag", "LastScenePlayed", "DogKitchen"}, true},
      {{"flag", "Fire", "DrawerOpen", "true"}, true},
      {{"flag", "Dog", "DrawerOpen", "true"}, false},
      {{"flag", "DrawerOpen", "true"}, false},  // not in the current (Dog) scope
      {{"flag", "only-one"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Holds(c.condition), c.holds) << ::testing::PrintToString(c.condition) << " " << why;
  }
  // Checked again because the loop ends on the malformed "only-one" condition, so why no longer
  // belongs to the Guilt case.
  Holds({"flag", "Guilt", "4"});
  EXPECT_EQ(why, "the Dog flag Guilt is 3");
}

TEST_F(HudVerbsTest, GlobalAndProgressReadTheirKeys) {
  namespace T = game::Tools;
  T::SetPrefGlobalBool("EndMission", true);
  T::SetPrefGlobalString("LastScenePlayedGlobal", "DogKitchen");
  T::AddProgressPref("picked_item_Rope");
  EXPECT_TRUE(Holds({"global", "EndMission", "true"}));
  EXPECT_FALSE(Holds({"global", "EndMission", "false"}));
  EXPECT_TRUE(Holds({"global", "LastScenePlayedGlobal", "DogKitchen"}));
  // NewGame is not set in this test; the condition holds because an unset key reads as false.
  EXPECT_TRUE(Holds({"global", "NewGame", "false"}));
  EXPECT_TRUE(Holds({"progress", "picked_item_Rope"}));
  EXPECT_FALSE(Holds({"progress", "picked_item_Key"}));
  EXPECT_EQ(why, "Dog has not reached picked_item_Key");
}

TEST_F(HudVerbsTest, IdleWaitsForEverythingThatMoves) {
  game::HUD& hud = Hud();
  EXPECT_TRUE(Holds({"idle"})) << why;

  hud.ShowInventory();
  EXPECT_FALSE(Holds({"idle"}));
  EXPECT_EQ(why, "the inventory is sliding");
  Advance(0.4);
  EXPECT_TRUE(Holds({"idle"})) << why;
  // Closed and given time to slide out, so the next failure is put down to the banner and not to
  // the inventory.
  hud.HideInventory(false);
  Advance(0.4);

  hud.ShowPickedItem("Rope");
  EXPECT_FALSE(Holds({"idle"}));
  EXPECT_EQ(why, "a banner shows");
  Advance(3.1);
  EXPECT_TRUE(Holds({"idle"})) << why;

  hud.MoveItem("Rope", false);
  EXPECT_FALSE(Holds({"idle"}));
  EXPECT_EQ(why, "an item flies to the briefcase");
  Advance(0.7);
  EXPECT_TRUE(Holds({"idle"})) << why;

  hud.Shout("a.comment");
  EXPECT_FALSE(Holds({"idle"}));
  EXPECT_EQ(why, "a dialogue shows");
  Advance(2);
  EXPECT_TRUE(Holds({"idle"})) << why;

  game::Tools::LoadScene("HudRoomB");
  EXPECT_FALSE(Holds({"idle"}));
  EXPECT_EQ(why, "a room change runs");
  // Covers 0.4 s of closing, the scene switch and 0.4 s of opening, with some 0.4 s to spare.
  Advance(1.2);
  EXPECT_TRUE(Holds({"idle"})) << why;
  EXPECT_EQ(world().activeSceneName(), "HudRoomB");
}

TEST_F(HudVerbsTest, TheScriptVerbUntilIdleRunsARoomChangeToItsEnd) {
  Hud();
  game::Tools::LoadScene("HudRoomB");
  // The expect line guards against idle holding too early: if it held before the switch, the scene
  // would still be HudRoom and the result would not be 0.
  EXPECT_EQ(script->RunText("until idle 5\nexpect scene HudRoomB\n", "idle.script"), 0);
}

}  // namespace
}  // namespace hudtest
