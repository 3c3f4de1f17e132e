// Dialogue triggers: what they reach, the exact log texts when they cannot, multi-touch, and
// triggers that start their own dialog again.
#include "tests/game/dialogue/presenter_fixture.h"

#include "game/dialogue/dialog_trigger.h"

namespace presentertest {

CASEWORK_COMPONENT(Recorder);

namespace {

struct TriggerCase {
  const char* dialog;
  int pings;
  eng::log::Level level;  // of the lines below; ignored when there are none
  std::vector<std::string> lines;
};

TEST_F(PresenterTest, TriggersOnLinesAndTheirFailures) {
  using eng::log::Level;
  const TriggerCase cases[] = {
      {"method", 1, Level::Info, {}},
      {"trigger.extra", 1, Level::Info, {}},  // pieces after a second ':' are ignored
      {"trigger.missing", 0, Level::Warning, {"Dialogue trigger \"Nobody:Ping\": there is no active object \"Nobody\""}},
      {"trigger.nomethod", 0, Level::Error, {"ERROR: Recorder has no method \"Nope\"", "Trigger was: Recorder:Nope"}},
      {"trigger.throws", 0, Level::Error, {"ERROR: boom", "Trigger was: Recorder:Throw"}},
      // Only the component whose class is the object's name answers.
      {"trigger.wrongclass", 0, Level::Error,
       {"ERROR: object \"Impostor\" has no component Impostor", "Trigger was: Impostor:Ping"}},
      {"trigger.nocolon", 0, Level::Error, {"ERROR: the trigger names no method", "Trigger was: Recorder"}},
  };
  for (const TriggerCase& c : cases) {
    Make();
    Recorder::pings = 0;
    eng::log::Capture log;
    d->ShowDialog(c.dialog);
    EXPECT_EQ(Recorder::pings, c.pings) << c.dialog;
    if (c.lines.empty()) {
      EXPECT_EQ(log.Count(Level::Warning) + log.Count(Level::Error), 0) << c.dialog << ": " << log.text();
    } else {
      EXPECT_EQ(log.Count(c.level), static_cast<int>(c.lines.size())) << c.dialog << ": " << log.text();
    }
    for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << c.dialog << ": " << log.text();
    // A failing trigger changes nothing else: the line shows and closes in its time.
    EXPECT_TRUE(BoxShows()) << c.dialog;
    Step(1.6);
    EXPECT_TRUE(d->IsIdle()) << c.dialog;
  }
}

TEST_F(PresenterTest, TriggersSwitchMultiTouchBackOnUnlessTheyReturnToTheOptions) {
  Make();
  struct Case {
    const char* trigger;
    bool multiTouch;
  };
  for (const Case c : {Case{"Recorder:Ping", true}, Case{"DialogController:ReturnToOptions", false},
                       Case{"Nobody:Ping", false}}) {
    engine_->input().SetMultiTouchEnabled(false);
    eng::log::Capture log;
    game::RunDialogTrigger(engine_->world(), &engine_->input(), c.trigger);
    EXPECT_EQ(MultiTouch(), c.multiTouch) << c.trigger;
  }
}

TEST_F(PresenterTest, OnlyRegisteredMethodsOfActiveObjectsCanBeReached) {
  Make();
  eng::log::Capture log;
  // A method that exists in C++ but is not registered, and an inactive object.
  EXPECT_EQ(game::RunDialogTrigger(engine_->world(), nullptr, "DialogController:Awake"), game::TriggerOutcome::Failed);
  engine_->world().Find("Recorder")->SetActive(false);
  EXPECT_EQ(game::RunDialogTrigger(engine_->world(), nullptr, "Recorder:Ping"), game::TriggerOutcome::NoObject);
  EXPECT_EQ(Recorder::pings, 0);
  EXPECT_EQ(game::RunDialogTrigger(engine_->world(), nullptr, "Impostor:Ping"), game::TriggerOutcome::Failed);
  EXPECT_EQ(game::RunDialogTrigger(engine_->world(), nullptr, "DialogController:HideOptions"),
            game::TriggerOutcome::Called);
}


TEST_F(PresenterTest, ADialogThatStartsItselfAgainIsRefusedOnceAndPlays) {
  struct Case {
    const char* dialog;
    const char* text;  // shown by the innermost dialog; nullptr when the conversation ends at once
  };
  const Case cases[] = {
      {"loop.line", "Again and again."},  // a line's trigger
      {"loop.method", "Round we go."},    // the dialog's "@method"
      // A farewell whose line leaves through itself again: the innermost leaving finds its
      // farewell refused and ends the conversation.
      {"loop.bye", nullptr},
  };
  for (const Case& c : cases) {
    Make();
    eng::log::Capture log;
    d->ShowDialog(c.dialog);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << c.dialog << ": " << log.text();
    EXPECT_TRUE(log.Contains(std::string("ShowDialog: \"") + c.dialog + "\" refused")) << c.dialog << ": " << log.text();
    EXPECT_EQ(d->lastDialogKey(), c.dialog);
    if (c.text) {
      EXPECT_EQ(Text(), c.text) << c.dialog;
      EXPECT_TRUE(BoxShows()) << c.dialog;
    } else {
      EXPECT_FALSE(BoxShows()) << c.dialog;
    }
    // The line closes in its time and the presenter is free again.
    Step(3);
    EXPECT_TRUE(d->IsIdle()) << c.dialog;
    EXPECT_FALSE(CatcherUp()) << c.dialog;
    // The next showing is refused the same way, once.
    log.Clear();
    d->ShowDialog(c.dialog);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << c.dialog << ": " << log.text();
  }
}

}  // namespace
}  // namespace presentertest
