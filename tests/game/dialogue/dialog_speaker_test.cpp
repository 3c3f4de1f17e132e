// Who speaks: every speaker keeps one colour in every scene (speakers.json over a dialog's own
// "@color"), and the box names the speaker above the line; comments name no one.
#include "game/dialogue/speakers.h"

#include <cmath>

#include "engine/ui/text.h"
#include "game/dialogue/dialog_colors.h"
#include "tests/game/dialogue/presenter_fixture.h"

namespace presentertest {
namespace {

// Plays one three-line dialog on the simulated clock and, as each line comes up, checks its text,
// its colour and the speaker label, then does the same for a shouted comment. The speaker table is
// static, so it is reset on both sides of a test. Speaker() and SpeakerColor() read through d, so
// Make() has to come first.
class SpeakerTest : public PresenterTest {
 protected:
  void SetUp() override {
    PresenterTest::SetUp();
    game::Speakers::Reset();
  }
  void TearDown() override {
    game::Speakers::Reset();
    PresenterTest::TearDown();
  }
  std::string Speaker() const { return d->speakerText ? d->speakerText->text : "(no label)"; }
  eng::Color SpeakerColor() const { return d->speakerText ? d->speakerText->color : eng::Color{}; }
};

// Allows 0.001 per channel for float rounding; alpha is not compared.
bool Same(eng::Color a, eng::Color b) {
  return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

TEST_F(SpeakerTest, EachSpeakerHasOneColourAndTheBoxNamesThem) {
  Make();
  ASSERT_NE(d->speakerText, nullptr) << "the dialogue box has a speaker label";
  const std::optional<eng::Color> boy = game::Speakers::ColorOf("Boy");
  ASSERT_TRUE(boy.has_value()) << "speakers.json lists the boy";
  EXPECT_FALSE(game::Speakers::ColorOf("Nobody").has_value());

  d->ShowDialog("speakers");
  EXPECT_EQ(Text(), "It growls.");
  EXPECT_TRUE(Same(d->dialogText->color, *boy)) << "the speaker's own colour, not the dialog's #123456";
  EXPECT_EQ(Speaker(), "The boy");
  EXPECT_TRUE(Same(SpeakerColor(), *boy));

  // Lines of up to four words stay 1.5 s, so 1.6 s moves on by exactly one; a second advance would
  // need 3 s.
  Step(1.6);
  EXPECT_EQ(Text(), "Who, me?");
  EXPECT_TRUE(Same(d->dialogText->color, *game::ParseDialogColor("#123456"))) << "an unlisted speaker keeps the dialog's";
  EXPECT_EQ(Speaker(), "") << "no name written for them";

  Step(1.6);
  EXPECT_EQ(Text(), "Leave it to me.");
  EXPECT_TRUE(Same(d->dialogText->color, eng::Color::White()));
  EXPECT_EQ(Speaker(), "Detective");

  d->Shout("a.comment", {});
  EXPECT_EQ(Speaker(), "") << "a comment is no one's line";
}

}  // namespace
}  // namespace presentertest
