// Shouts (line cycling, missing keys, parameters, the rooms' form, taps) and how text looks:
// the colours and font styles of shouts, lines and choices.
#include "tests/game/dialogue/presenter_fixture.h"

#include "engine/tween/tween_manager.h"
#include "game/dialogue/dialog_colors.h"

namespace presentertest {
namespace {

using game::kShoutColor;

// Checks shouts, the short remarks that use the dialog box without taking over the conversation,
// and the colours and styles of everything the presenter writes. Most tests build the presenter
// with Make, call Shout, ShowDialog or ShowOptions, and step time to just before and just after an
// expected change. Shouts and dialogs share one box and one text component, so several tests start
// one during the other and check whose timer and style win. The last test covers the colour parser
// alone and needs no presenter.
TEST_F(PresenterTest, RepeatingAShoutWalksThroughItsLinesAndAnotherShoutRestartsIt) {
  Make();
  // The walk wraps after the second line. After the third step the next line of "two.lines" would
  // be the second, but "other" comes between, so the fifth step shows the first again.
  const std::pair<const char*, const char*> steps[] = {
      {"two.lines", "First remark."}, {"two.lines", "Second remark."}, {"two.lines", "First remark."},
      {"other", "Something else."},   {"two.lines", "First remark."},  {"two.lines", "Second remark."},
  };
  for (const auto& [key, text] : steps) {
    d->Shout(key);
    EXPECT_EQ(Text(), text) << key;
    EXPECT_EQ(d->lastShoutKey, key);
  }
}

TEST_F(PresenterTest, AShoutKeyThatNamesNoShoutShowsTheKeyFor1_5Seconds) {
  Make();
  eng::log::Capture log;
  d->Shout("no.such.shout");
  EXPECT_EQ(Text(), "no.such.shout");
  EXPECT_TRUE(log.Contains("no shout \"no.such.shout\"")) << log.text();
  // The two steps bracket the limit: at 1.4 s the box still shows, at 1.6 s it is gone.
  Step(1.4);
  EXPECT_TRUE(BoxShows());
  Step(0.2);
  EXPECT_FALSE(BoxShows());
}

TEST_F(PresenterTest, ShoutParametersFillThePlaceholders) {
  Make();
  // Parameters are matched by position: "3" fills the first placeholder and "friend" the second.
  d->Shout("coins", {"3", "friend"});
  EXPECT_EQ(Text(), "You have 3 coins, friend.");
}

TEST_F(PresenterTest, ShoutsPlayTheirVoiceAndShowWithoutTheCatcher) {
  Make();
  d->Shout("voiced");
  EXPECT_EQ(host.played, std::vector<std::string>{"vo_short"});
  EXPECT_TRUE(d->Shouting && d->ShowingDialog);
  // ShowingDialog is true for shouts and dialogs alike; ShowingDialogOnly is what tells a dialog
  // from a shout.
  EXPECT_FALSE(d->ShowingDialogOnly);
  EXPECT_FALSE(CatcherUp());
  EXPECT_GE(host.cornerCleared, 1);
}

TEST_F(PresenterTest, ATapDismissesAShout) {
  Make();
  d->Shout("nine.words");
  // The shout would run for 3 s, so at 0.5 s only the tap can have closed it.
  Step(0.5);
  d->ClickEmpty();
  EXPECT_FALSE(BoxShows());
  EXPECT_TRUE(d->IsIdle());
  EXPECT_EQ(host.voicesStopped, 1);
}

TEST_F(PresenterTest, TheRoomsShoutFormIsSeenAndMayStayUntilATap) {
  Make();
  // The rooms pass the shout colour with alpha 0.
  d->Shout("other", eng::Color{kShoutColor.r, kShoutColor.g, kShoutColor.b, 0}, true, -1);
  EXPECT_EQ(d->dialogText->color, kShoutColor);
  Step(1.6);
  EXPECT_FALSE(BoxShows());
  // With false as the third argument the box does not close by itself, so after 5 s it is still up
  // and only the tap removes it.
  d->Shout("other", kShoutColor, false, -1);
  Step(5);
  EXPECT_TRUE(BoxShows());
  d->ClickEmpty();
  EXPECT_FALSE(BoxShows());
  // A positive last argument sets the duration in seconds. With -1 the same shout was gone by 1.6
  // s; with 3 it still shows at 2.9 s.
  d->Shout("other", kShoutColor, true, 3);
  Step(2.9);
  EXPECT_TRUE(BoxShows());
  Step(0.2);
  EXPECT_FALSE(BoxShows());
}

TEST_F(PresenterTest, ADialogReplacesAShoutAndTheShoutsTimerLeavesItAlone) {
  Make();
  d->Shout("nine.words");  // would close at 3 s
  Step(0.5);
  d->ShowDialog("forced");  // 4 s
  EXPECT_FALSE(d->Shouting);
  // Now 3.5 s after the shout and 3 s into the dialog: the shout's timer would have fired, while
  // the dialog still has a second left.
  Step(3.0);
  EXPECT_TRUE(BoxShows());
  EXPECT_TRUE(CatcherUp());
  EXPECT_EQ(Text(), "Short.");
}

TEST_F(PresenterTest, AShoutDuringADialogLeavesTheDialogsTimerRunning) {
  Make();
  d->ShowDialog("talk");
  Step(0.5);
  d->Shout("other");
  EXPECT_EQ(Text(), "Something else.");
  // 0.5 + 1.1 = 1.6 s since the dialog began. The shout covered its text but did not stop or
  // restart its clock.
  Step(1.1);  // the dialog's first line ends at 1.5 s and the next line shows
  EXPECT_EQ(Text(), "Hi.");
}

struct LookCase {
  const char* dialog;
  std::vector<eng::Color> colors;  // of each spoken line in turn
};

TEST_F(PresenterTest, LineColoursAndStyles) {
  // The orange is FF8800 written as fractions: 0x88 is 136, so green is 136 / 255, about 0.533.
  const eng::Color white = eng::Color::White(), cyan{0, 1, 1, 1}, orange{1, 136.f / 255.f, 0, 1}, green{0, 1, 0, 1};
  const LookCase cases[] = {
      {"talk", {white, cyan, white}},
      {"plain.opponent", {cyan}},
      {"colored", {orange, green, white, white, cyan}},
  };
  for (const LookCase& c : cases) {
    Make();
    eng::log::Capture log;
    d->ShowDialog(c.dialog);
    for (size_t i = 0; i < c.colors.size(); ++i) {
      const eng::Color got = d->dialogText->color;
      EXPECT_NEAR(got.r, c.colors[i].r, 1e-3) << c.dialog << " line " << i;
      EXPECT_NEAR(got.g, c.colors[i].g, 1e-3) << c.dialog << " line " << i;
      EXPECT_NEAR(got.b, c.colors[i].b, 1e-3) << c.dialog << " line " << i;
      EXPECT_EQ(got.a, 1.f);
      EXPECT_TRUE(d->dialogText->bold && !d->dialogText->italic) << c.dialog;
      Step(0.3);
      // The tap moves on to the next line before its timer would, so each pass of the loop reads
      // the colour of one line.
      d->ClickEmpty();
    }
    if (std::string(c.dialog) == "colored") {
      // A colour name is not a hex form the parser accepts, so it is reported in the log.
      EXPECT_TRUE(log.Contains("colour \"green\"")) << log.text();
    }
  }
  Make();
  d->Shout("other");
  EXPECT_EQ(d->dialogText->color, kShoutColor);
  EXPECT_TRUE(d->dialogText->bold && d->dialogText->italic);
  // A dialog after a shout goes back to bold only.
  d->ShowDialog("talk");
  EXPECT_FALSE(d->dialogText->italic);
}

TEST_F(PresenterTest, ChoicesAreWhiteAndFadeToTheShoutColourOnHover) {
  Make();
  d->ShowOptions("menu");
  game::DialogOption& slot = Choice(0);
  EXPECT_EQ(slot.text()->color, eng::Color::White());
  slot.OnPointerEnter({});
  EXPECT_EQ(host.cursor, "over");
  Step(0.15);
  // The fade is sampled on its way at 0.15 s and at its end at 0.35 s, so a jump straight to the
  // shout colour would fail here.
  EXPECT_NE(slot.text()->color, kShoutColor);  // on its way
  Step(0.2);
  EXPECT_EQ(slot.text()->color, kShoutColor);
  slot.OnPointerExit({});
  EXPECT_EQ(host.cursor, "default");
  Step(0.35);
  EXPECT_EQ(slot.text()->color, eng::Color::White());
  // Reopening a menu shows every choice white at once.
  slot.OnPointerEnter({});
  Step(0.35);
  d->HideOptions();
  d->ShowOptions("menu");
  EXPECT_EQ(Choice(0).text()->color, eng::Color::White());
  // The slot had been hovered when the menu closed. Waiting out a full fade shows that no earlier
  // tween goes on recolouring it.
  Step(0.35);
  EXPECT_EQ(Choice(0).text()->color, eng::Color::White());
}

TEST(DialogColor, Forms) {
  // Six hex digits are required, with an optional "#", "0x" or "0X" in front and either letter
  // case. Three or seven digits, names, non-hex letters and an empty string give no value.
  const std::pair<const char*, bool> cases[] = {{"FF8800", true}, {"#ff8800", true}, {"0xFF8800", true},
                                                {"0XFF8800", true}, {"#F80", false},  {"FF88001", false},
                                                {"green", false},  {"", false},      {"#GG8800", false}};
  for (const auto& [text, ok] : cases) {
    const auto c = game::ParseDialogColor(text);
    EXPECT_EQ(c.has_value(), ok) << text;
    if (c) {
      EXPECT_EQ(*c, (eng::Color{1, 136.f / 255.f, 0, 1})) << text;
    }
  }
}

}  // namespace
}  // namespace presentertest
