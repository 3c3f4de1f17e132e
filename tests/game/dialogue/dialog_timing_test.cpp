// How long lines and shouts stay: voice clip, forced time or word count, on the simulated clock;
// the 200 ms tap guard; and manual mode, where only taps advance.
#include "tests/game/dialogue/presenter_fixture.h"

#include "game/dialogue/dialog_text_time.h"
#include "tests/game/state/test_input_lock.h"

namespace presentertest {
namespace {

using game::GetTextTime;
using game::Line;

struct TimeCase {
  const char* name;
  std::optional<double> voice;
  std::optional<std::string> value;
  bool forceTime;
  std::optional<std::string> time;
  float seconds;
};

TEST(TextTime, Rules) {
  const TimeCase cases[] = {
      {"four words", {}, "one two three four", false, {}, 1.5f},
      {"six words", {}, "one two three four five six", false, {}, 2.f},
      {"nine words", {}, "a b c d e f g h i", false, {}, 3.f},
      {"two spaces make an empty piece", {}, "a  b c d e", false, {}, 2.f},
      {"empty text", {}, "", false, {}, 1.5f},
      {"no text", {}, {}, false, {}, 0.f},
      {"short voice", 0.8, "one two three four five six", false, {}, 1.5f},
      {"long voice", 2.5, "a", false, {}, 2.5f},
      {"forced", {}, "Short.", true, "4", 4.f},
      {"forced zero", {}, "Short.", true, "0", 0.f},
      {"voice beats forced", 2.5, "Short.", true, "4", 2.5f},
      {"short voice beats forced", 0.8, "Short.", true, "4", 1.5f},
      {"forced without a number", {}, "one two three four five six", true, "soon", 2.f},
      {"forced without a time", {}, "a", true, {}, 1.5f},
      {"time without force", {}, "a", false, "9", 1.5f},
      // Japanese and Chinese have no spaces: three characters read as a word.
      {"Japanese, 24 kana and kanji", {}, "ここはオフィスビル。長い夜、そして長い廊下が待ってる", false, {}, 3.f},
      {"Chinese, 15 characters", {}, "这间屋子里全是烟，窗户还开着呢，唉。", false, {}, 2.f},
      {"a short Japanese line keeps the floor", {}, "はい。", false, {}, 1.5f},
      {"Korean is spaced: its words count", {}, "창문이 열려 있어요 연기가 빠져나가요", false, {}, 5.f / 3.f},
  };
  for (const TimeCase& c : cases) {
    eng::log::Capture log;
    Line line;
    line.value = c.value;
    line.forceTime = c.forceTime;
    line.time = c.time;
    EXPECT_FLOAT_EQ(GetTextTime(c.voice, line), c.seconds) << c.name;
  }
}

struct ShowCase {
  const char* dialog;
  double seconds;  // how long its one closeable line stays
};

class LineTimeTest : public PresenterTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LineTimeTest, TheLineStaysItsTimeThenTheBoxCloses) {
  Make();
  ASSERT_TRUE(d->ShowDialog(GetParam().dialog));
  EXPECT_TRUE(BoxShows());
  Step(GetParam().seconds - 0.1);
  EXPECT_TRUE(BoxShows()) << "closed before " << GetParam().seconds << " s";
  EXPECT_TRUE(d->ShowingDialog);
  Step(0.2);
  EXPECT_FALSE(BoxShows()) << "still up after " << GetParam().seconds << " s";
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(CatcherUp());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LineTimeTest,
                         ::testing::Values(ShowCase{"four.words", 1.5}, ShowCase{"six.words", 2.0},
                                           ShowCase{"nine.words", 3.0}, ShowCase{"double.space", 2.0},
                                           ShowCase{"voiced.short", 1.5}, ShowCase{"voiced.long", 2.5},
                                           ShowCase{"forced", 4.0}, ShowCase{"forced.voice", 2.5}));

TEST_F(PresenterTest, AMissingVoiceClipFallsBackToTheWordCount) {
  Make();
  host.clipSeconds.clear();
  d->ShowDialog("voiced.short");
  EXPECT_EQ(host.played, std::vector<std::string>{"vo_short"});
  Step(1.9);
  EXPECT_TRUE(BoxShows());
  Step(0.2);
  EXPECT_FALSE(BoxShows());
}

TEST_F(PresenterTest, ShoutsCloseAfterTheirTime) {
  Make();
  d->Shout("nine.words");
  EXPECT_TRUE(d->Shouting && d->ShowingDialog);
  Step(2.9);
  EXPECT_TRUE(BoxShows());
  Step(0.2);
  EXPECT_FALSE(BoxShows());
  EXPECT_TRUE(d->IsIdle());
  EXPECT_GE(host.voicesStopped, 1);
}

TEST_F(PresenterTest, LinesAdvanceByThemselvesInAutomaticMode) {
  Make();
  d->ShowDialog("talk");
  EXPECT_EQ(Text(), "Hello there.");
  Step(1.6);
  EXPECT_EQ(Text(), "Hi.");
  Step(1.5);
  EXPECT_EQ(Text(), "See you.");
  Step(1.5);
  EXPECT_TRUE(d->IsIdle());
}

// A tap within 200 ms of a line appearing is ignored; later ones cut the line short.
TEST_F(PresenterTest, TheTapGuard) {
  struct Case {
    int framesBeforeTap;
    bool advances;
  };
  const Case cases[] = {{0, false}, {1, false}, {5, false}, {7, true}, {20, true}};
  for (const Case& c : cases) {
    Make();
    d->ShowDialog("talk");
    Frames(c.framesBeforeTap);
    d->ClickEmpty();
    EXPECT_EQ(Text(), c.advances ? "Hi." : "Hello there.") << c.framesBeforeTap << " frames";
  }
}

TEST_F(PresenterTest, ATapCutsTheLineShortAndStopsItsVoice) {
  Make();
  d->ShowDialog("talk");
  Step(0.5);
  d->ClickEmpty();
  EXPECT_EQ(Text(), "Hi.");
  EXPECT_EQ(host.voicesStopped, 1);
  // The new line has its own whole time: the cut line's timer does not fire for it.
  Step(1.4);
  EXPECT_EQ(Text(), "Hi.");
  Step(0.2);
  EXPECT_EQ(Text(), "See you.");
}

// In automatic mode a tap just after a line came up by itself was aimed at the line before: the
// new line is not cut but shown whole, and only a later tap moves on. One tap, one line.
TEST_F(PresenterTest, ATapJustAfterALineCameUpByItselfDoesNotSkipIt) {
  struct Case {
    const char* what;
    double afterLine;  // seconds between "Hi." coming up by itself and the tap
    bool advances;
  };
  const Case cases[] = {
      {"0.3 s after: meant for the line before", 0.3, false},
      {"0.6 s after: still meant for it", 0.6, false},
      {"a second later: meant for this line", 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make();
    d->ShowDialog("talk");
    Step(1.5);
    ASSERT_EQ(Text(), "Hi.");
    Step(c.afterLine);
    d->ClickEmpty();
    if (c.advances) {
      EXPECT_EQ(Text(), "See you.");
      continue;
    }
    EXPECT_EQ(Text(), "Hi.");
    // Shown whole from the tap on: its 1.5 s start again.
    Step(1.4);
    EXPECT_EQ(Text(), "Hi.");
    Step(0.2);
    EXPECT_EQ(Text(), "See you.");
  }
}

TEST_F(PresenterTest, ATapAfterALateTapMovesOnByOneLine) {
  Make();
  d->ShowDialog("talk");
  Step(1.8);  // "Hi." came up by itself 0.3 s ago
  d->ClickEmpty();
  EXPECT_EQ(Text(), "Hi.");
  Step(0.3);
  d->ClickEmpty();
  EXPECT_EQ(Text(), "See you.");
}

// A player tapping every 1.3 s through a dialog whose lines last 1.5 s sees every line.
TEST_F(PresenterTest, RegularTapsSeeEveryLine) {
  Make();
  d->ShowDialog("talk");
  std::vector<std::string> seen{Text()};
  for (int i = 0; i < 6 && !d->IsIdle(); ++i) {
    Step(1.3);
    d->ClickEmpty();
    if (!Text().empty() && Text() != seen.back()) seen.push_back(Text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Hello there.", "Hi.", "See you."}));
}

TEST_F(PresenterTest, ManualModeWaitsForTaps) {
  Make(/*frozen=*/true);
  EXPECT_TRUE(d->frozenDialogs);
  d->ShowDialog("talk");
  Step(10);
  EXPECT_EQ(Text(), "Hello there.");
  d->ClickEmpty();
  EXPECT_EQ(Text(), "Hi.");
  EXPECT_TRUE(d->IsOpponentTalking());
  // The talking stops when the line's time is over; the line stays.
  Step(1.6);
  EXPECT_FALSE(d->OpponentTalking);
  EXPECT_EQ(Text(), "Hi.");
  Step(0.3);
  d->ClickEmpty();
  EXPECT_EQ(Text(), "See you.");
  Step(0.3);
  d->ClickEmpty();
  EXPECT_TRUE(d->IsIdle());
  EXPECT_FALSE(CatcherUp());
}

TEST_F(PresenterTest, ManualModeShoutsStayUntilATap) {
  Make(/*frozen=*/true);
  d->Shout("other");
  Step(10);
  EXPECT_TRUE(BoxShows());
  d->ClickEmpty();
  EXPECT_FALSE(BoxShows());
  EXPECT_TRUE(d->IsIdle());
}

TEST_F(PresenterTest, TapsAreIgnoredWhileActionsAreInactive) {
  Make();
  d->ShowDialog("talk");
  Step(0.5);
  testsupport::TestInputLock().Hold();
  d->ClickEmpty();
  EXPECT_EQ(Text(), "Hello there.");
}

}  // namespace
}  // namespace presentertest
