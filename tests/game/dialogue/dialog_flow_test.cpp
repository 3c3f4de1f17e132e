// Conversations: lines left out, control lines, option menus and their slots, leaving through
// the farewell, going back to a menu or its parent, dialog keys that name nothing, and Kill.
#include "tests/game/dialogue/presenter_fixture.h"

namespace presentertest {
namespace {

using Texts = std::vector<std::string>;

// Runs scripted conversations on the presenter and checks which line, menu or state each step
// leads to. A test builds the presenter with Make, starts it with ShowDialog or ShowOptions, and
// moves it on with Step for timers, Choose for a choice or ClickEmpty for a tap outside. Control
// lines link the pieces: they open a menu, run a trigger, or return to the current or the parent
// menu. The menu a dialog came from stays current while the dialog plays, and both the way back
// and the farewell depend on that. Many tests end by checking that box, catcher and multi-touch
// were given back.
TEST_F(PresenterTest, LinesLeftOutStayOutForOneShowingOnly) {
  Make();
  d->ShowDialog("talk", {"second", "no.such.line"});
  // dialogLines holds the lines still to come. "talk" has three and the first is already showing,
  // so leaving out "second" gives 3 - 1 - 1 = 1. The unknown key in the list changes nothing.
  EXPECT_EQ(d->dialogLines.size(), 1u);
  // The first line ends at 1.5 s, so 1.6 s lands just inside the next one, here the third line of
  // the script.
  Step(1.6);
  EXPECT_EQ(Text(), "See you.");
  Step(2);
  d->ShowDialog("talk");
  EXPECT_EQ(d->dialogLines.size(), 2u);
}

TEST_F(PresenterTest, ADialogTakesTheConversationOver) {
  Make();
  // Zeroed after Make so that only clears caused by ShowDialog are counted below.
  host.cornerCleared = 0;
  d->ShowDialog("talk");
  EXPECT_TRUE(d->ShowingDialog && d->ShowingDialogOnly);
  EXPECT_FALSE(d->Shouting);
  EXPECT_TRUE(CatcherUp());
  EXPECT_FALSE(host.backVisible);
  EXPECT_FALSE(MultiTouch());
  EXPECT_EQ(host.cursor, "default");
  EXPECT_GE(host.cornerCleared, 1);
  EXPECT_EQ(d->actor, "You");
  EXPECT_EQ(d->lastDialogKey(), "talk");
  // Long enough for all three lines to run out, after which the back button returns and the actor
  // is cleared.
  Step(5);
  EXPECT_TRUE(host.backVisible);
  EXPECT_EQ(d->actor, "");
}

// Control lines show no text of their own and play no voice.
TEST_F(PresenterTest, AControlLineWithAMenuOpensIt) {
  Make();
  d->ShowDialog("to.menu");
  // The menu belongs to the second line, so it must not open while the first is still on screen.
  EXPECT_FALSE(d->ShowingOptions);
  Step(1.6);
  EXPECT_TRUE(d->ShowingOptions);
  EXPECT_EQ(Choices(), (Texts{"Ask one", "Ask sub", "Nothing here", "Ask two"}));
  EXPECT_FALSE(BoxShows());  // the menu fades the text out
  EXPECT_TRUE(CatcherUp());
  EXPECT_FALSE(d->IsOpponentTalking());
}

TEST_F(PresenterTest, AControlLineWithAMenuAndATriggerRunsTheTriggerOnly) {
  Make();
  d->ShowDialog("menu.trigger");
  Step(1.6);
  EXPECT_EQ(Recorder::pings, 1);
  // The trigger wins when a control line carries both; the menu it names is not opened.
  EXPECT_FALSE(d->ShowingOptions);
}

TEST_F(PresenterTest, AControlLineWithATriggerClosesTheBoxUnlessCloseIsFalse) {
  struct Case {
    const char* dialog;
    bool boxStays;
  };
  for (const Case c : {Case{"control.close", false}, Case{"control.keep", true}}) {
    Make();
    // The counter is static and outlives Make, so each case has to start it from zero.
    Recorder::pings = 0;
    d->ShowDialog(c.dialog);
    Step(1.6);
    EXPECT_EQ(Recorder::pings, 1) << c.dialog;
    EXPECT_EQ(d->ShowingDialog, c.boxStays) << c.dialog;
    EXPECT_EQ(BoxShows(), c.boxStays) << c.dialog;
    EXPECT_EQ(CatcherUp(), c.boxStays) << c.dialog;
  }
}

TEST_F(PresenterTest, ATriggerThatStartsAnotherDialogHandsTheBoxToIt) {
  Make();
  d->ShowDialog("trigger.redirect");
  Step(1.6);
  // The trigger's dialog has become the current one, and the end of the control line must not
  // close the box it now uses.
  EXPECT_EQ(d->lastDialogKey(), "talk");
  EXPECT_EQ(Text(), "Hello there.");
  EXPECT_TRUE(BoxShows());
  // The redirected dialog runs on its own timers, once.
  Step(1.6);
  EXPECT_EQ(Text(), "Hi.");
  // If timers of the first dialog were still alive, or the new ones ran twice, the text would be
  // ahead of this line.
  Step(1.5);
  EXPECT_EQ(Text(), "See you.");
}

TEST_F(PresenterTest, ChoicesPlayTheirDialogs) {
  Make();
  d->ShowOptions("menu");
  ASSERT_EQ(Choices().size(), 4u);
  Choice(0).Choose();
  EXPECT_FALSE(d->ShowingOptions);
  EXPECT_FALSE(d->panelOptions->activeSelf());
  EXPECT_EQ(d->lastDialogKey(), "ask.1");
  EXPECT_EQ(Text(), "Answer one.");
  // The menu stays current while its dialog plays.
  ASSERT_TRUE(d->currentOptionDialog);
  EXPECT_EQ(d->currentOptionDialog->key, "menu");
}

TEST_F(PresenterTest, AChoiceWithoutADialogDoesNothing) {
  Make();
  d->ShowOptions("menu");
  Choice(2).Choose();
  // "Nothing here" has no dialog to play, so the menu stays open and no dialog key is recorded.
  EXPECT_TRUE(d->ShowingOptions);
  EXPECT_EQ(d->lastDialogKey(), "");
}

TEST_F(PresenterTest, ReturnToOptionsShowsTheSameMenuWithItsChoicesStillLeftOut) {
  Make();
  // Choices are left out by the key of their dialog, not by their text: "ask.2" removes "Ask two".
  d->ShowOptions("menu", {"ask.2"});
  EXPECT_EQ(Choices(), (Texts{"Ask one", "Ask sub", "Nothing here"}));
  Choice(0).Choose();
  const bool multiTouchDuringDialog = MultiTouch();
  Step(1.6);  // "Answer one." then the control line "DialogController:ReturnToOptions"
  EXPECT_TRUE(d->ShowingOptions);
  EXPECT_EQ(Choices(), (Texts{"Ask one", "Ask sub", "Nothing here"}));
  // Returning to the options leaves multi-touch as the dialog set it.
  EXPECT_EQ(MultiTouch(), multiTouchDuringDialog);
  EXPECT_FALSE(MultiTouch());
}

TEST_F(PresenterTest, GoBackToParentOptionsOpensTheParentAfresh) {
  Make();
  d->ShowOptions("menu", {"ask.2"});
  Choice(1).Choose();  // "ask.sub" opens "submenu" at once
  EXPECT_EQ(Choices(), (Texts{"Sub one"}));
  EXPECT_EQ(d->currentOptionDialog->key, "submenu");
  Choice(0).Choose();  // "sub.back": a line, then GoBackToParentOptions
  Step(1.6);
  EXPECT_EQ(d->currentOptionDialog->key, "menu");
  // "Ask two" is back, although the first opening left it out. Going to the parent drops the
  // left-out list, while ReturnToOptions keeps it.
  EXPECT_EQ(Choices(), (Texts{"Ask one", "Ask sub", "Nothing here", "Ask two"}));
}

TEST_F(PresenterTest, GoBackToParentOptionsWithoutAParentIsLoggedAndEndsTheStep) {
  Make();
  d->ShowOptions("orphan");
  Choice(0).Choose();
  // The capture must exist before the step, because the message is logged when the control line
  // runs.
  eng::log::Capture log;
  Step(1.6);
  EXPECT_TRUE(log.Contains("\"orphan\" has no parent")) << log.text();
  EXPECT_FALSE(d->ShowingOptions);
}

TEST_F(PresenterTest, TappingOutsideAMenuPlaysItsFarewellWhichEndsTheConversation) {
  Make();
  d->ShowOptions("menu");
  d->ClickEmpty();
  EXPECT_FALSE(d->ShowingOptions);
  EXPECT_FALSE(d->panelOptions->activeSelf());
  EXPECT_EQ(d->lastDialogKey(), "menu.bye");
  EXPECT_EQ(Text(), "Goodbye.");
  // A farewell gives multi-touch back while its line is still showing, unlike an ordinary dialog,
  // which keeps it off.
  EXPECT_TRUE(MultiTouch());
  // Its last line does not close the box, but a farewell ends everything at its end.
  Step(1.6);
  EXPECT_FALSE(d->currentOptionDialog);
  EXPECT_FALSE(d->currentDialog);
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(BoxShows());
}

TEST_F(PresenterTest, ExitFromADialogUsesTheMenuItCameFrom) {
  Make();
  d->ShowOptions("menu");
  Choice(0).Choose();
  // The answer is still playing and its menu is still current, which is how Exit finds the
  // farewell.
  d->Exit();
  EXPECT_EQ(d->lastDialogKey(), "menu.bye");
}

TEST_F(PresenterTest, LeavingAMenuWithoutAFarewellEndsTheConversation) {
  Make();
  d->ShowOptions("nobye");
  d->ClickEmpty();
  // No step is needed: without a farewell line to play, the conversation ends within the tap.
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(d->currentOptionDialog);
  EXPECT_TRUE(host.backVisible);
}

TEST_F(PresenterTest, AMenuKeyThatNamesNoMenuDoesNothing) {
  Make();
  eng::log::Capture log;
  d->ShowOptions("no.such.menu");
  EXPECT_FALSE(d->ShowingOptions);
  EXPECT_FALSE(CatcherUp());
  EXPECT_TRUE(log.Contains("\"no.such.menu\"")) << log.text();
}

TEST_F(PresenterTest, ADialogKeyThatNamesNoDialogIsLoggedAndLeavesNoCatcherUp) {
  Make();
  {
    eng::log::Capture log;
    EXPECT_FALSE(d->ShowDialog("no.such.dialog"));
    EXPECT_TRUE(log.Contains("no dialog \"no.such.dialog\"")) << log.text();
    EXPECT_TRUE(d->IsIdle());
    EXPECT_FALSE(CatcherUp());
    EXPECT_TRUE(MultiTouch());
  }
  {
    // A choice whose dialog is missing: the menu goes, and nothing is left waiting for a tap.
    eng::log::Capture log;
    d->ShowOptions("broken");
    // This differs from a choice without any dialog, which leaves its menu open. Here a key is
    // given but names nothing, so the menu closes and the conversation ends.
    Choice(0).Choose();
    EXPECT_TRUE(log.Contains("no dialog \"no.such.dialog\"")) << log.text();
    EXPECT_TRUE(d->IsIdle());
    EXPECT_FALSE(CatcherUp());
    EXPECT_TRUE(host.backVisible);
  }
  {
    // Inside a playing dialog, the dialog goes on.
    d->ShowDialog("talk");
    // The failed call returns false and leaves the running dialog its box, catcher and timer, so
    // "Hi." still comes on time.
    EXPECT_FALSE(d->ShowDialog("no.such.dialog"));
    EXPECT_TRUE(BoxShows());
    EXPECT_TRUE(CatcherUp());
    Step(1.6);
    EXPECT_EQ(Text(), "Hi.");
  }
}

TEST_F(PresenterTest, ATapEndsADialogWhoseLastLineNeitherClosesNorOpensAMenu) {
  Make();
  d->ShowDialog("trailing");
  Step(3);
  EXPECT_TRUE(BoxShows());  // nothing closes it by itself
  d->ClickEmpty();
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(BoxShows());
}

TEST_F(PresenterTest, UnusedSlotsAreHiddenAndInactive) {
  Make();
  eng::log::Capture log;
  d->ShowOptions("big");
  // The nine-choice menu fills every slot, which gives each of them a text that the next menu has
  // to clear.
  EXPECT_EQ(Choices().size(), d->options.size());
  EXPECT_TRUE(log.Contains("has 9 choices")) << log.text();
  d->HideOptions();
  d->ShowOptions("submenu");
  EXPECT_EQ(Choices(), (Texts{"Sub one"}));
  // Slot 0 holds "Sub one", so the check for leftovers starts at 1.
  for (size_t i = 1; i < d->options.size(); ++i) {
    game::DialogOption& slot = *d->options[i];
    EXPECT_FALSE(slot.gameObject().activeSelf()) << i;
    EXPECT_FALSE(slot.choice()) << i;
    EXPECT_EQ(slot.text()->text, "") << i;
  }
}

TEST_F(PresenterTest, SlotsStackUpwardsFirstChoiceOnTopWithoutOverlapping) {
  Make();
  d->ShowOptions("menu");
  const auto slots = d->VisibleOptions();
  ASSERT_EQ(slots.size(), 4u);
  for (size_t i = 1; i < slots.size(); ++i) {
    const eng::Transform& above = slots[i - 1]->gameObject().transform;
    const eng::Transform& below = slots[i]->gameObject().transform;
    // Positions are centres, so two slots clear each other when the centres are at least half the
    // summed heights apart: heights of 40 and 60 need a distance of 50.
    EXPECT_GE(above.position.y - below.position.y, (above.size.y + below.size.y) / 2) << i;
  }
}

TEST_F(PresenterTest, KillEndsEverythingAtOnce) {
  Make();
  d->ShowOptions("menu");
  Choice(0).Choose();
  // Killing in the middle of an answer matters: a dialog and the menu it came from are both
  // current, so both have to be cleared.
  ASSERT_TRUE(d->IsOpponentTalking());
  d->Kill();
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(d->IsOpponentTalking());
  EXPECT_FALSE(d->currentDialog);
  EXPECT_FALSE(d->currentOptionDialog);
  EXPECT_FALSE(CatcherUp());
  EXPECT_FALSE(BoxShows());
  EXPECT_TRUE(MultiTouch());
  // No timer of the killed dialog comes back.
  Step(5);
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(d->ShowingOptions);
}

TEST_F(PresenterTest, ALineAfterAMenuStillPlaysByItsTimer) {
  Make();
  d->ShowDialog("menu.then.more");
  // The menu is the dialog's first line, so it opens without a step, and opening it does not
  // discard the lines behind it.
  EXPECT_TRUE(d->ShowingOptions);
  Step(0.1);
  EXPECT_EQ(Text(), "After the menu.");
}

}  // namespace
}  // namespace presentertest
