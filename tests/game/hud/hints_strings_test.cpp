// The shipped English strings: every step of every mission's hint list has at least two lines
// (a nudge, then nearly the answer), and the three fixed texts exist.
#include "game/state/tools_state.h"
#include "tests/game/hud/tutorial_fixture.h"

namespace hudtest {
namespace {

using HintStringsTest = TutorialFixture;

TEST_F(HintStringsTest, EveryListedStepHasAtLeastTwoLines) {
  for (const std::string mission : {"Monster", "Dog", "Fire", "OldLady", "War", "Drug"}) {
    game::Tools::SetPrefGlobalString("CurrentMission", mission);
    for (const std::string& step : game::Tools::GetHelpValues(mission)) {
      EXPECT_GE(game::Hints::GetPrefsDepth(step), 2) << mission << " " << step;
    }
  }
  for (const char* key : {"help_empty", "help_empty_1", "help_put_back"}) {
    EXPECT_TRUE(game::StringTools::ContainsString(key)) << key;
  }
}

}  // namespace
}  // namespace hudtest
