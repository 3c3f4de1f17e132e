// The hint pager: the step lists, the depth (raised by more-hints, back to 1 when a listed step
// is reached), the bold newest line, the more-hints button hidden at the last line, the end
// texts, the Monster exception, and the pager panel itself (taps, closing, flags).
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "tests/game/hud/hints_fixture.h"

namespace hudtest {
namespace {

using game::Pager;
namespace Hints = game::Hints;
namespace Tools = game::Tools;

using HintsTest = HintsFixture;

// Requests hints against the fixture's table and checks the pager's text, its more-hints button
// and the stored depth. A request takes the first listed step not yet reached, here Rubber, and
// shows its lines up to the depth, the last one in bold. The depth and the record of shown lines
// live in prefs, so they outlast the pager; recording progress on a listed step sets the depth
// back. Once the mission has succeeded or the steps run out, end texts can replace the lines.
TEST_F(HintsTest, AFreshMissionShowsTheFirstLineThenOneMorePerPressUntilTheLast) {
  Hints::RequestHint(true);
  EXPECT_EQ(Body(), "<B>LOOK AROUND</B>\n");
  EXPECT_TRUE(MoreHintsShown());
  EXPECT_TRUE(Pager::showing);
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_TRUE(Tools::GetPrefGlobalBool("PagerUsed"));

  OpenPager()->OnClickMoreHints();
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 2);
  EXPECT_EQ(Body(), "LOOK AROUND\n<B>CHECK THE SINK</B>\n");
  EXPECT_TRUE(MoreHintsShown());

  OpenPager()->OnClickMoreHints();
  EXPECT_EQ(Body(), "LOOK AROUND\nCHECK THE SINK\n<B>TAKE THE RUBBER GLOVE</B>\n");
  EXPECT_FALSE(MoreHintsShown());
  // A line's string key doubles as the pref that records it as shown; the fallback to a smaller
  // depth depends on that record.
  EXPECT_TRUE(Tools::GetPrefBool("help_dog_picked_item_Rubber_3"));
  Frames(1);
}

TEST_F(HintsTest, ReachingTheNextListedStepStartsItsHintsAtTheFirstLine) {
  Hints::RequestHint(true);
  OpenPager()->OnClickMoreHints();
  OpenPager()->Close();
  Frames(1);
  // Closing the pager leaves the depth at 2, so the reset below can only come from the progress.
  ASSERT_EQ(Tools::GetPrefInt("hint_depth", 1), 2);
  Tools::AddProgressPref("picked_item_Rubber");
  EXPECT_EQ(Tools::GetPrefInt("hint_depth", 1), 1);
  EXPECT_EQ(Hints::GetPrefHelp(), "picked_item_Paper");
  Hints::RequestHint(true);
  EXPECT_EQ(Body(), "<B>SOMETHING TO WRITE ON</B>\n");
}

TEST_F(HintsTest, ADepthWhoseLineWasNeverShownFallsBackOneLine) {
  struct Row {
    int depth;
    bool lineShown;
    std::string body;
  };
  // A depth whose line is not marked as shown opens one lower: 3 gives two lines and 2 gives one.
  // Depth 1 stays at 1, as there is nothing below it.
  const Row rows[] = {{1, false, "<B>LOOK AROUND</B>\n"},
                      {2, false, "<B>LOOK AROUND</B>\n"},
                      {2, true, "LOOK AROUND\n<B>CHECK THE SINK</B>\n"},
                      {3, false, "LOOK AROUND\n<B>CHECK THE SINK</B>\n"}};
  for (const Row& r : rows) {
    Tools::SetPrefInt("hint_depth", r.depth);
    Tools::SetPrefBool(Hints::LineKey("Dog", "picked_item_Rubber", r.depth), r.lineShown);
    Hints::RequestHint(false);
    EXPECT_EQ(Body(), r.body) << r.depth << " " << r.lineShown;
    // An open pager would block the next row's request.
    if (Pager* pager = OpenPager()) pager->Destroy();
    Tools::SetPrefBool(Hints::LineKey("Dog", "picked_item_Rubber", r.depth), false);
    Tools::SetPrefBool(Hints::LineKey("Dog", "picked_item_Rubber", r.depth - 1 > 0 ? r.depth - 1 : 1), false);
  }
}

TEST_F(HintsTest, TheMonsterCaseAlwaysOpensAtTheSavedDepth) {
  Tools::SetPrefGlobalString("CurrentMission", "Monster");
  Tools::SetPrefInt("hint_depth", 2);
  Hints::RequestHint(true);
  EXPECT_EQ(Body(), "ROPE ONE\n<B>ROPE TWO</B>\n");
  EXPECT_FALSE(MoreHintsShown());
}

TEST_F(HintsTest, AMissingLineAtTheRequestedDepthLeavesTheBodyEmpty) {
  Tools::AddProgressPref("picked_item_Rubber");
  Tools::AddProgressPref("picked_item_Paper");
  ASSERT_EQ(Hints::GetPrefHelp(), "picked_item_RollingPin");
  Hints::ShowPager(1);
  EXPECT_EQ(Body(), "");
  EXPECT_TRUE(MoreHintsShown());  // line 2 exists
}

struct EndCase {
  const char* name;
  bool success;
  bool extrasDone;
  bool everyStep;
  const char* body;
  bool more;
};

class HintsEndTest : public HintsFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HintsEndTest, ShowsTheEndTextThatFits) {
  const EndCase c = GetParam();
  Tools::SetPrefBool("Success", c.success);
  // In the Dog case this single extra entry is enough for the extras to count as done.
  if (c.extrasDone) Tools::AddProgressExtraPref("returned_item_Everything", 1);
  if (c.everyStep) ReachEveryStep();
  Hints::RequestHint(true);
  EXPECT_EQ(Body(), c.body);
  EXPECT_EQ(MoreHintsShown(), c.more);
}

// Without success, a finished list gives "NO STEP LEFT". With success and the extras done, "ALL
// DONE" wins even if steps remain. With extras missing, a remaining step still gets its ordinary
// hint, and "PUT THINGS BACK" comes only when the list is finished.
INSTANTIATE_TEST_SUITE_P(
    EndTexts, HintsEndTest,
    ::testing::Values(EndCase{"NoStepLeft", false, false, true, "NO STEP LEFT", false},
                      EndCase{"DoneWithEverything", true, true, true, "ALL DONE", false},
                      EndCase{"DoneWithExtrasMissing", true, false, true, "PUT THINGS BACK", false},
                      EndCase{"DoneWithExtrasAndStepsLeft", true, true, false, "ALL DONE", false},
                      EndCase{"DoneWithExtrasMissingAndAStepLeft", true, false, false, "<B>LOOK AROUND</B>\n", true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HintsTest, CountsTheLinesOfAStepUpToTheFirstGap) {
  EXPECT_EQ(Hints::GetPrefsDepth("picked_item_Rubber"), 3);
  EXPECT_EQ(Hints::GetPrefsDepth("picked_item_Paper"), 2);
  EXPECT_EQ(Hints::GetPrefsDepth("picked_item_RollingPin"), 0);
  EXPECT_EQ(Hints::GetPrefsDepth("NoSuchStep"), 0);
  // Only the mission name is put in lower case; the step keeps its capitals, so string keys must
  // be written that way.
  EXPECT_EQ(Hints::LineKey("OldLady", "BeltUsed", 2), "help_oldlady_BeltUsed_2");
}

TEST_F(HintsTest, EveryMissionHasItsStepListAndTheStateSeesIt) {
  const std::pair<const char*, size_t> sizes[] = {{"Monster", 5}, {"Dog", 13},     {"Fire", 32},
                                                  {"OldLady", 34}, {"War", 49},    {"Drug", 34}};
  for (const auto& [mission, size] : sizes) {
    EXPECT_EQ(Tools::GetHelpValues(mission).size(), size) << mission;
  }
  EXPECT_TRUE(Tools::GetHelpValues("Interview").empty());
  // The same step stands at positions 13 and 16. Lists may repeat a step, and dropping the repeat
  // would change both the size and the later positions.
  EXPECT_EQ(Tools::GetHelpValues("OldLady")[13], "BeltUsed");
  EXPECT_EQ(Tools::GetHelpValues("OldLady")[16], "BeltUsed");
  EXPECT_EQ(Tools::GetHelpValues("War").back(), "MilitaryNecklaceUsed");
}

TEST_F(HintsTest, ReachingAListedStepMarksANewHintOnTheController) {
  game::GameController* controller = game::GameController::Instance();
  ASSERT_NE(controller, nullptr);
  // Progress on a step outside the mission's list must not raise the new-hint mark.
  Tools::AddProgressPref("SomethingUnlisted");
  EXPECT_FALSE(controller->newHint);
  Tools::AddProgressPref("picked_item_Rubber");
  EXPECT_TRUE(controller->newHint);
}

TEST_F(HintsTest, NoPagerOpensOverThePauseOrAnotherPager) {
  Hints::ShowPager(1);
  Pager* first = OpenPager();
  ASSERT_NE(first, nullptr);
  // Asking for another depth neither replaces the open pager nor adds a second one: the same
  // object is found afterwards.
  Hints::ShowPager(2);
  EXPECT_EQ(OpenPager(), first);
  // The first pager goes before the pause panel comes, so the pause alone explains the last
  // refusal.
  first->Destroy();
  ASSERT_NE(game::NamedObjects::Instantiate("Prefabs/Common/PauseModal", "PauseModal"), nullptr);
  Hints::ShowPager(1);
  EXPECT_EQ(OpenPager(), nullptr);
}

TEST_F(HintsTest, ATapOnThePagerRunsItsActionAndClosesIt) {
  int taps = 0;
  Pager* pager = Hints::ShowTutorialPager("help_empty", [&taps] { ++taps; });
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(Body(), "ALL DONE");
  EXPECT_FALSE(MoreHintsShown());
  Frames(1);
  pager->Click();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(OpenPager(), nullptr);
  EXPECT_FALSE(Pager::showing);
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(HintsTest, APagerWithoutLogicStaysOpenOnATap) {
  Hints::ShowPager(1);
  Pager* pager = OpenPager();
  ASSERT_NE(pager, nullptr);
  pager->logic = false;
  pager->Click();
  EXPECT_EQ(OpenPager(), pager);
  // Logic is switched back on below, so only the closing flag can make the second tap do nothing.
  pager->closing = true;  // a closing pager ignores taps altogether
  pager->logic = true;
  pager->Click();
  EXPECT_EQ(OpenPager(), pager);
}

TEST_F(HintsTest, FlyingToTheBriefcaseShrinksThePagerAndThenDestroysIt) {
  int calls = 0;
  Pager* pager = Hints::ShowTutorialPager("help_empty", [&calls] { ++calls; });
  ASSERT_NE(pager, nullptr);
  pager->CloseToBriefcase();
  // The action runs as the flight starts, not when the pager is finally destroyed.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(pager->closing);
  Advance(Pager::kToBriefcase / 2);
  ASSERT_NE(OpenPager(), nullptr);
  EXPECT_LT(pager->contentRectTransform->transform.scale.x, 1.f);
  // The extra 0.05 s carries the clock clearly past the end of the flight.
  Advance(Pager::kToBriefcase / 2 + 0.05);
  EXPECT_EQ(OpenPager(), nullptr);
  EXPECT_FALSE(Pager::showing);
}

TEST_F(HintsTest, AnItemHintShowsItsTextAsItStandsWithoutMoreHints) {
  // The argument is the text itself and not a string key; it is put in upper case but gets no bold
  // tags and no line break.
  game::HudSeams::ShowItemHint("the key is under the mat");
  EXPECT_EQ(Body(), "THE KEY IS UNDER THE MAT");
  EXPECT_FALSE(MoreHintsShown());
}

TEST_F(HintsTest, EscapeClosesThePager) {
  Hints::ShowPager(1);
  ASSERT_NE(OpenPager(), nullptr);
  Key(SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(OpenPager(), nullptr);
  EXPECT_FALSE(game::General::ShowingModal);
}

}  // namespace
}  // namespace hudtest
