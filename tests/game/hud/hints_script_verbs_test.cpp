// The pager's play-script conditions: the newest line, any shown text, and no pager.
#include "engine/playscript/play_script.h"
#include "game/hud/hints_script_verbs.h"
#include "tests/game/hud/hints_fixture.h"

namespace hudtest {
namespace {

using HintsVerbsTest = HintsFixture;

// Calls the conditions straight through Check and reads the reason given on failure. With two
// lines in the pager, "hint" accepts only the newest, while "pager" accepts the older one too and
// refuses a text that is not there.
TEST_F(HintsVerbsTest, TellTheNewestLineFromTheOthers) {
  eng::PlayScript script(engine());
  game::AddHintsVerbs(script);
  std::string why;
  EXPECT_TRUE(script.Check({"no-pager"}, why));
  EXPECT_FALSE(script.Check({"hint", "help_dog_picked_item_Rubber_1"}, why));
  EXPECT_EQ(why, "no pager is open");
  game::Tools::SetPrefInt("hint_depth", 2);
  game::Tools::SetPrefBool("help_dog_picked_item_Rubber_2", true);
  game::Hints::RequestHint(true);
  EXPECT_TRUE(script.Check({"hint", "help_dog_picked_item_Rubber_2"}, why)) << why;
  EXPECT_FALSE(script.Check({"hint", "help_dog_picked_item_Rubber_1"}, why));
  EXPECT_TRUE(script.Check({"pager", "help_dog_picked_item_Rubber_1"}, why)) << why;
  EXPECT_FALSE(script.Check({"pager", "help_empty"}, why));
  EXPECT_FALSE(script.Check({"no-pager"}, why));
  EXPECT_FALSE(script.Check({"hint"}, why));
  EXPECT_EQ(why, "hint takes KEY");
}

}  // namespace
}  // namespace hudtest
