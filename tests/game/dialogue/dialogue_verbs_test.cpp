// The play-script verbs and conditions of the presenter, through the real input path.
#include "tests/game/dialogue/presenter_fixture.h"

#include "engine/playscript/play_script.h"
#include "game/dialogue/dialogue_script_verbs.h"

namespace presentertest {
namespace {

class DialogueVerbsTest : public PresenterTest {
 protected:
  void SetUp() override {
    PresenterTest::SetUp();
    Make();
    script_ = std::make_unique<eng::PlayScript>(*engine_);
    game::AddDialogueVerbs(*script_);
  }
  // 0 when every line passes.
  int Run(const std::string& text) { return script_->RunText(text, "test.script"); }

  std::unique_ptr<eng::PlayScript> script_;
};

TEST_F(DialogueVerbsTest, ChooseAdvanceAndTheConditionsPlayAConversation) {
  EXPECT_EQ(Run("expect idle\n"), 0);
  d->ShowOptions("menu");
  EXPECT_EQ(Run("expect no-object nothing\n"
                "choose sub\n"           // "Ask sub" opens the submenu
                "choose 1\n"             // "Sub one"
                "expect dialog sub.back\n"
                "expect text Back up.\n"
                "wait 0.3\n"
                "advance\n"              // the line ends: back to the parent menu
                "choose Nothing here\n"  // a choice without a dialog does nothing
                "expect dialog sub.back\n"
                "advance\n"              // outside the menu: the farewell
                "expect dialog menu.bye\n"
                "until idle 5\n"),
            0);
  EXPECT_FALSE(CatcherUp());
}

TEST_F(DialogueVerbsTest, AdvanceFindsAFreeSpotWhenATallMenuCoversTheCentre) {
  d->ShowOptions("big");
  EXPECT_EQ(Run("advance\nexpect idle\n"), 0);  // "big" has no farewell: the menu just goes
}

TEST_F(DialogueVerbsTest, ShoutConditionAndIdle) {
  d->Shout("two.lines");
  EXPECT_EQ(Run("expect shout two.lines\nexpect text First remark.\nuntil idle 3\nexpect shout two.lines\n"), 0);
  EXPECT_EQ(Run("expect shout other\n"), 1);
}

TEST_F(DialogueVerbsTest, LinesThatCannotBeDoneFailWithAReason) {
  const char* const failing[] = {
      "advance\n",             // nothing up
      "choose 1\n",            // no menu
      "expect dialog talk\n",  // none played yet
  };
  for (const char* line : failing) EXPECT_EQ(Run(line), 1) << line;
  d->ShowOptions("menu");
  EXPECT_EQ(Run("choose 5\n"), 1);
  EXPECT_EQ(Run("choose Nowhere\n"), 1);
  EXPECT_TRUE(d->ShowingOptions);
  // During a shout the catcher is down: a shout is dismissed on the scene, not by "advance".
  d->Kill();
  d->Shout("other");
  EXPECT_EQ(Run("advance\n"), 1);
}

TEST_F(DialogueVerbsTest, AdvanceTapsThroughTheTapGuard) {
  d->ShowDialog("talk");
  // Too soon after the line appeared: the tap is ignored, as a player's would be.
  EXPECT_EQ(Run("advance\nexpect text Hello there.\nwait 0.3\nadvance\nexpect text Hi.\n"), 0);
}

}  // namespace
}  // namespace presentertest
