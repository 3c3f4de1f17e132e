// The manager: clocks and time scale, kill by id, by target and all-but, queries, delayed
// calls, and callbacks that start or kill tweens while Update runs.
#include "tween_fixture.h"

using eng::Vec2;

namespace tweentest {
namespace {

using Journal = std::vector<std::string>;

// Tweens are made on the fixture's manager, time is stepped by hand, and the tests then check the
// driven values, the journal of callbacks and the counts returned by the kill calls. Update takes
// tweens in the order they were made, and callbacks may change that list during the pass. A kill
// takes effect at once, even for a tween whose turn is still to come, while a tween added during
// the pass waits for the next Update.
TEST_F(TweenTest, TimeScaleZeroStopsGameClockTweensButNotUnscaledOnes) {
  float game = 0, unscaled = 0;
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(game));
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(unscaled)).SetUnscaled();
  tweens.DelayedCall(0.5f, Note("game call"));
  tweens.DelayedCall(0.5f, Note("unscaled call"), true);
  Step(0.25f);
  time.timeScale = 0;
  Step(0.5f);
  EXPECT_FLOAT_EQ(game, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
  EXPECT_EQ(journal, (Journal{"unscaled call"}));
  time.timeScale = 0.5f;
  // Both game-clock items stood at 0.25 s while paused. Adding 1.0 * 0.5 brings them to 0.75 s,
  // which is past the call's 0.5 s.
  Step(1.0f);  // half speed: 0.5 s of game time
  EXPECT_FLOAT_EQ(game, 0.75f);
  EXPECT_EQ(journal, (Journal{"unscaled call", "game call"}));
}

TEST_F(TweenTest, KillByIdStopsOnlyThatIdAndCanComplete) {
  float a = 0, b = 0, c = 0;
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(a)).SetId("fade").OnComplete(Note("a"));
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)).SetId("fade").OnComplete(Note("b"));
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(c)).SetId("other");
  Step(0.5f);
  EXPECT_TRUE(tweens.IsTweening("fade"));
  // Passing true moves each match to its end value and runs its OnComplete, in the order they were
  // made. The result is the number of tweens stopped.
  EXPECT_EQ(tweens.Kill("fade", true), 2);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(journal, (Journal{"a", "b"}));
  EXPECT_FALSE(tweens.IsTweening("fade"));
  EXPECT_EQ(tweens.Kill("fade"), 0);
  EXPECT_TRUE(tweens.IsTweening("other"));
  EXPECT_EQ(tweens.Kill("other"), 1);
  // Without completion the value stays where the last step left it.
  EXPECT_EQ(c, 0.5f);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, KillByTargetStopsThatObjectsTweensAndLinkedSequences) {
  eng::GameObject& other = world.CreateObject("Other");
  box.transform.position = {0, 0};
  other.transform.position = {0, 0};
  tweens.MoveLocalX(&box, 10, 1);
  tweens.Scale(&box, 2.f, 1).OnComplete(Note("scaled"));
  // Nothing inside this sequence touches the box. SetTarget alone ties it to the object, which is
  // why KillTarget counts 3 and not 2.
  tweens.NewSequence().AppendInterval(1).SetTarget(&box).OnComplete(Note("linked"));
  tweens.MoveLocalX(&other, 10, 1);
  Step(0.5f);
  EXPECT_TRUE(tweens.IsTweeningTarget(&box));
  EXPECT_EQ(tweens.KillTarget(&box), 3);
  EXPECT_FALSE(tweens.IsTweeningTarget(&box));
  EXPECT_TRUE(tweens.IsTweeningTarget(&other));
  Step(1);
  EXPECT_FLOAT_EQ(box.transform.position.x, 5);
  EXPECT_FLOAT_EQ(other.transform.position.x, 10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.KillTarget(nullptr), 0);
}

TEST_F(TweenTest, KillTargetWithCompleteLandsOnTheEnd) {
  box.transform.position = {0, 0};
  tweens.MoveLocal(&box, {3, 4}, 1).OnComplete(Note("moved"));
  Step(0.1f);
  tweens.KillTarget(&box, true);
  EXPECT_EQ(box.transform.position, (Vec2{3, 4}));
  EXPECT_EQ(journal, (Journal{"moved"}));
}

TEST_F(TweenTest, KillAllExceptKeepsTheListedIds) {
  float kept = 0, gone = 0, plain = 0;
  // The id sits on the sequence, and the Float inside is protected along with it although it has
  // no id itself.
  tweens.NewSequence().Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(kept))).SetId("keep_a");
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(gone)).SetId("room_fade");
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(plain));
  tweens.DelayedCall(0.5f, Note("room call")).SetId("keep_b");
  Step(0.25f);
  // The two killed are room_fade and the tween without an id. A listed id that matches nothing,
  // such as keep_c, does no harm.
  EXPECT_EQ(tweens.KillAllExcept({"keep_a", "keep_b", "keep_c"}), 2);
  Step(0.5f);
  EXPECT_FLOAT_EQ(kept, 0.75f);
  EXPECT_FLOAT_EQ(gone, 0.25f);
  EXPECT_FLOAT_EQ(plain, 0.25f);
  EXPECT_EQ(journal, (Journal{"room call"}));
  // The delayed call ran at 0.5 s and has left the manager, so the kept sequence is the one tween
  // remaining.
  EXPECT_EQ(tweens.KillAll(), 1);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, ATweenStartedByACallbackFirstMovesOnTheNextFrame) {
  float second = -1;
  // The call is due at 0.5 s in a frame of 0.75 s. The 0.25 s left over is not handed to the new
  // tween, which starts from zero on the next step.
  tweens.DelayedCall(0.5f, [&] { tweens.Float(nullptr, 0.f, 1.f, 1, Into(second)).SetId("second"); });
  Step(0.75f);
  EXPECT_TRUE(tweens.IsTweening("second"));
  EXPECT_EQ(second, -1.f);  // made during this Update: not moved yet
  Step(0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, ACallbackCanKillATweenLaterInTheList) {
  float later = 0;
  // Creation order matters here: the call is made before the tween it kills, so its turn comes
  // first within the same Update.
  tweens.DelayedCall(0.1f, [&] { tweens.Kill("later"); });
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(later)).SetId("later").OnComplete(Note("later done"));
  Step(0.5f);
  EXPECT_EQ(later, 0.f);  // killed before its turn in this frame
  Step(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ACallbackCanKillEverythingIncludingItself) {
  int calls = 0;
  float v = 0;
  tweens.Float(nullptr, 0.f, 1.f, 1, Into(v)).SetLoops(-1);
  // With a cycle of 0.05 s, this sequence is also endless, so completing it must not try to play
  // out its remaining loops.
  auto pulse = tweens.NewSequence().AppendInterval(0.05f).AppendCallback(Note("pulse")).SetLoops(-1);
  tweens.DelayedCall(0.1f, [&] {
    ++calls;
    tweens.KillAll(true);  // itself included: it is completing already
  });
  Step(0.5f);
  // A count of 1 shows that KillAll(true) does not run the callback of the call that is already
  // completing a second time.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(v, 1.f);  // the endless loop ended its cycle
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, ACompletionCanRestartItsOwnId) {
  // A banner queue: when one showing ends, the next one starts under the same id.
  int shown = 0;
  // The lambda names itself, so it needs a declared std::function type, and it must outlive the
  // calls that refer to it. Each showing starts counting on the frame after the last one ended, so
  // they end at 1, 2 and 3 s, well within the 5 s stepped.
  std::function<void()> show = [&] {
    ++shown;
    if (shown < 3) tweens.DelayedCall(1, show).SetId("banner");
  };
  tweens.DelayedCall(1, show).SetId("banner");
  Steps(10, 0.5f);
  EXPECT_EQ(shown, 3);
  EXPECT_FALSE(tweens.IsTweening("banner"));
}

TEST_F(TweenTest, DestroyingATargetFromACallbackStopsItsTweenAtOnce) {
  box.transform.position = {0, 0};
  tweens.DelayedCall(0.25f, [&] { world.Destroy(&box); });
  tweens.MoveLocalX(&box, 10, 1).OnComplete(Note("moved"));
  Step(0.5f);
  // The position is read before EndFrame, showing that the tween stops at Destroy and does not
  // wait for the end-of-frame cleanup.
  EXPECT_FLOAT_EQ(box.transform.position.x, 0);  // its turn came after the destroy
  world.EndFrame();
  Step(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, KillWithCompleteFromOutsideUpdateRunsCallbacksThatKillOthers) {
  tweens.Float(nullptr, 0.f, 1.f, 1, nullptr).SetId("first").OnComplete([&] {
    journal.push_back("first");
    tweens.Kill("second");
  });
  tweens.Float(nullptr, 0.f, 1.f, 1, nullptr).SetId("second").OnComplete(Note("second"));
  // The kill inside the callback changes the list while KillAll is still working through it. The
  // second tween is neither completed nor counted.
  EXPECT_EQ(tweens.KillAll(true), 1);  // the second was stopped by the first's completion
  EXPECT_EQ(journal, (Journal{"first"}));
}

}  // namespace
}  // namespace tweentest
