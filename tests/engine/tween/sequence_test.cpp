// Sequences: leftover time between steps, join, intervals, callbacks in time order, loops,
// nesting, targets of steps, and completing or killing part-way.
#include "tween_fixture.h"

#include "engine/core/log.h"

using eng::LoopType;
using eng::Vec2;

namespace tweentest {
namespace {

using Journal = std::vector<std::string>;

// A sequence lays tweens, gaps and callbacks along its own timeline: Append adds at the end, Join
// starts beside the last appended step, and InsertCallback takes a time from the start. Advancing
// it runs whatever the frame passes over in time order, handing unused time on to the next step or
// loop cycle. A step belongs to its sequence once added, so the manager counts and kills the
// outermost sequence as one tween. Many tests use frames longer than a step to exercise that
// handover.
TEST_F(TweenTest, AStepEndingMidFrameHandsTheRestToTheNext) {
  float a = 0, b = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 0.5f, Into(a))).Append(tweens.Float(nullptr, 0.f, 1.f, 0.5f, Into(b)));
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  Step(0.6f);
  EXPECT_EQ(a, 1.f);
  // The first step uses 0.5 s of the 0.6 s frame, leaving 0.1 s of the second step's 0.5 s, which
  // is 0.2.
  EXPECT_NEAR(b, 0.2f, 1e-5f);
  Step(0.4f);
  EXPECT_EQ(b, 1.f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ChainedMovesStartWhereThePreviousStepEnded) {
  box.transform.position = {0, 0};
  tweens.NewSequence()
      .Append(tweens.MoveLocalX(&box, 10, 1))
      .Append(tweens.MoveLocalX(&box, 20, 1))
      .Append(tweens.MoveLocalX(&box, 0, 1));
  // Each move takes its start value when its turn comes, not when it is built. The second runs
  // from 10 to 20 and is at 15 halfway; had it captured 0 at the start, it would be at 10.
  Step(1.5f);  // one frame over the first step's end
  EXPECT_FLOAT_EQ(box.transform.position.x, 15);
  Step(1.0f);
  EXPECT_FLOAT_EQ(box.transform.position.x, 10);
}

TEST_F(TweenTest, JoinStartsWithTheLastAppendedStep) {
  float a = 0, b = 0, c = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(a)))
      .Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)))
      .Join(tweens.Float(nullptr, 0.f, 1.f, 0.5f, Into(c)));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  // Steps b and c both start at 1 s, so 0.25 s in they are at 0.25 / 1 and 0.25 / 0.5. The joined
  // step ends at 1.5 s, inside b, so it adds nothing to the duration of 2.
  Step(1.25f);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  Step(0.25f);
  EXPECT_EQ(c, 1.f);
}

TEST_F(TweenTest, IntervalsAndCallbacksKeepTheirTimes) {
  // Slide in, wait, slide out: the notification bar's shape.
  float y = 200;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 200.f, 0.f, 0.35f, Into(y)))
      .AppendInterval(2)
      .AppendCallback(Note("waited"))
      .Append(tweens.Float(nullptr, 0.f, 200.f, 0.35f, Into(y)))
      .InsertCallback(1, Note("at 1"))
      .OnComplete(Note("done"));
  // The total is 0.35 + 2 + 0.35. The inserted callback adds no length, and its time of 1 counts
  // from the start of the sequence although it is added last.
  EXPECT_FLOAT_EQ(s.Duration(), 2.7f);
  Steps(29, 0.05f);  // 1.45 s
  EXPECT_EQ(journal, (Journal{"at 1"}));
  EXPECT_EQ(y, 0.f);
  // These frames add up to the very time of the "waited" callback, so a callback due right at a
  // frame's end belongs to that frame.
  Steps(18, 0.05f);  // 2.35 s
  EXPECT_EQ(journal, (Journal{"at 1", "waited"}));
  Steps(7, 0.05f);  // 2.7 s
  EXPECT_EQ(journal, (Journal{"at 1", "waited", "done"}));
  EXPECT_EQ(y, 200.f);
}

TEST_F(TweenTest, CallbacksAndCompletionsRunInTimeOrderWithinOneFrame) {
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 1, nullptr).OnComplete(Note("long")))
      .Join(tweens.Float(nullptr, 0.f, 1.f, 0.3f, nullptr).OnComplete(Note("short")))
      .InsertCallback(0.5f, Note("half"))
      .AppendCallback(Note("end"))
      .Append(tweens.DelayedCall(0.2f, Note("delayed step")))
      .InsertCallback(0, Note("start"))
      .OnComplete(Note("sequence"));
  // One frame covers the whole 1.2 s: 0, 0.3, 0.5, 1, 1, 1.2, 1.2. On a tie, a step's completion
  // comes before the callback appended after it, and the sequence's own OnComplete comes last.
  Step(5);
  EXPECT_EQ(journal, (Journal{"start", "short", "half", "long", "end", "delayed step", "sequence"}));
}

TEST_F(TweenTest, ACallbackAtTheStartRunsOnTheFirstFrame) {
  tweens.NewSequence().AppendCallback(Note("first")).AppendInterval(1);
  // Building a sequence runs nothing, not even a callback at time 0; that waits for the first
  // Update.
  EXPECT_TRUE(journal.empty());
  Step(0.01f);
  EXPECT_EQ(journal, (Journal{"first"}));
}

TEST_F(TweenTest, StepsLeaveTheManagerAndRunOnlyInTheirSequence) {
  float v = 0;
  // The manager owns this tween until Append moves it into the sequence, which is why the count is
  // 1 and not 2.
  auto step = tweens.Float(nullptr, 0.f, 1.f, 1, Into(v));
  auto s = tweens.NewSequence().AppendInterval(1).Append(step);
  EXPECT_EQ(tweens.Count(), 1);  // the sequence
  Step(0.5f);
  EXPECT_EQ(v, 0.f);  // not run on its own
  Step(1);
  EXPECT_FLOAT_EQ(v, 0.5f);
  step.Kill();  // a step stops with its sequence only
  EXPECT_TRUE(step.IsActive());
}

TEST_F(TweenTest, ARestartLoopReplaysStepsAndCallbacksCarryingTheLeftover) {
  float v = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(v)))
      .AppendCallback(Note("cycle"))
      .SetLoops(3)
      .OnComplete(Note("done"));
  // Each cycle lasts 1 s, so 1.5 s is one full cycle plus half of the second. The next step
  // reaches 2.75 s, which is 0.75 into the third.
  Step(1.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_EQ(journal, (Journal{"cycle"}));
  Step(1.25f);  // through the end of the second cycle into the third
  EXPECT_FLOAT_EQ(v, 0.75f);
  EXPECT_EQ(journal, (Journal{"cycle", "cycle"}));
  // Far more time than the last cycle needs: the surplus is dropped, and the value stays at its
  // end without wrapping to a new cycle.
  Step(10);
  EXPECT_EQ(v, 1.f);
  EXPECT_EQ(journal, (Journal{"cycle", "cycle", "cycle", "done"}));
}

TEST_F(TweenTest, AnEndlessPulseReturnsToItsCapturedStartEachCycle) {
  box.transform.scale = {1, 1};
  auto pulse = tweens.NewSequence();
  pulse.Append(tweens.Scale(&box, 1.2f, 0.3f)).Append(tweens.Scale(&box, 1.0f, 0.3f)).SetLoops(-1);
  struct Probe {
    int frames;  // of 0.05 s
    float scale;
  };
  // A cycle is 0.6 s, or 12 frames. The first six probes cover one and a half cycles; the last
  // adds 120 frames, exactly ten cycles, and must find the same 1.2, so no drift builds up from
  // replaying the captured starts.
  const Probe probes[] = {{3, 1.1f}, {3, 1.2f}, {3, 1.1f}, {3, 1.0f}, {3, 1.1f}, {3, 1.2f}, {120, 1.2f}};
  for (const Probe& p : probes) {
    Steps(p.frames, 0.05f);
    EXPECT_NEAR(box.transform.scale.x, p.scale, 1e-4f) << "at " << time.time;
  }
  EXPECT_TRUE(pulse.IsActive());
  pulse.Kill();
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, AYoyoSequencePlaysBackValuesOnlyAndCallbacksForwardOnly) {
  float a = 0, b = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(a)).OnComplete(Note("a")))
      .AppendCallback(Note("middle"))
      .Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Note("done"));
  // The forward pass takes 2 s, so 0.5 s of the way back has played and b has fallen from 1 to
  // 0.5. At 3.5 s b is at 0 and a is halfway back.
  Step(2.5f);  // back through b's second half
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Step(1);  // b back at its start, a on its way back
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(1);
  EXPECT_EQ(a, 0.f);
  // The way back passes the step's completion and the middle callback again, yet each is recorded
  // once.
  EXPECT_EQ(journal, (Journal{"a", "middle", "done"}));
}

TEST_F(TweenTest, NestedSequencesRunAsSteps) {
  float a = 0, b = 0;
  auto inner = tweens.NewSequence();
  inner.Append(tweens.Float(nullptr, 0.f, 1.f, 0.5f, Into(a))).AppendCallback(Note("inner")).SetLoops(2);
  auto outer = tweens.NewSequence();
  outer.Append(inner).Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(b))).OnComplete(Note("outer"));
  // The inner loops count towards the length: 2 * 0.5 for the inner sequence plus 1 for the tween
  // after it.
  EXPECT_FLOAT_EQ(outer.Duration(), 2);
  EXPECT_EQ(tweens.Count(), 1);
  Step(0.75f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(journal, (Journal{"inner"}));
  Step(0.75f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(journal, (Journal{"inner", "inner"}));
  Step(0.5f);
  EXPECT_EQ(journal, (Journal{"inner", "inner", "outer"}));
}

TEST_F(TweenTest, AStepWhoseTargetGoesIsSkippedAndTheSequenceGoesOn) {
  eng::GameObject& other = world.CreateObject("Other");
  float v = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.MoveLocalX(&box, 10, 1).OnComplete(Note("box moved")))
      .Append(tweens.Float(&other, 0.f, 1.f, 1, Into(v)))
      .AppendCallback(Note("after"));
  Step(0.5f);
  world.Destroy(&box);
  // Keeping the missing step's second means the next tween still starts at 1 s and is at 0.5 by
  // 1.5 s. The skipped step's OnComplete does not run.
  Step(1.0f);  // the box's step keeps its time
  EXPECT_FLOAT_EQ(v, 0.5f);
  Step(0.5f);
  EXPECT_EQ(journal, (Journal{"after"}));
}

TEST_F(TweenTest, ASequenceWithATargetDiesWithIt) {
  auto s = tweens.NewSequence();
  // Here the target is on the sequence itself, so losing the box ends all of it; in the test
  // above, it cost a single step.
  s.AppendInterval(1).AppendCallback(Note("late")).SetTarget(&box).OnComplete(Note("done"));
  Step(0.5f);
  world.Destroy(&box);
  world.EndFrame();
  Step(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftInOrder) {
  float a = 0, b = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(a)).OnComplete(Note("a")))
      .AppendInterval(2)
      .AppendCallback(Note("callback"))
      .Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)).OnComplete(Note("b")))
      .SetId("seq")
      .OnComplete(Note("done"));
  Step(0.5f);
  // Completing at 0.5 s plays the rest of a, skips over the interval, then runs the callback and b
  // before the sequence's own OnComplete. The result counts the sequence, not its steps.
  EXPECT_EQ(tweens.Kill("seq", true), 1);
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(b, 1.f);
  EXPECT_EQ(journal, (Journal{"a", "callback", "b", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ACallbackCanKillItsOwnSequence) {
  float b = 0;
  auto s = tweens.NewSequence();
  s.AppendCallback(Note("one"))
      .AppendCallback([&] { s.Kill(); })
      .AppendCallback(Note("never"))
      .Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)))
      .OnComplete(Note("never done"));
  Step(0.5f);
  EXPECT_EQ(journal, (Journal{"one"}));
  EXPECT_EQ(b, 0.f);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, ACallbackCanCompleteItsOwnSequence) {
  float b = 0;
  auto s = tweens.NewSequence();
  // Complete is called from inside the pass that is running this callback. The rest must run once:
  // the interrupted pass may not repeat it afterwards, nor may a later Update, hence the journal
  // size of 3.
  s.AppendCallback([&] { s.Complete(); })
      .AppendCallback(Note("then"))
      .Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)).OnComplete(Note("b")))
      .OnComplete(Note("done"));
  Step(0.1f);
  EXPECT_EQ(journal, (Journal{"then", "b", "done"}));
  EXPECT_EQ(b, 1.f);
  Step(1);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenTest, UnscaledSequencesRunWhilePaused) {
  float v = 0;
  // SetUnscaled is set on the sequence, and its step follows that clock without being marked
  // itself.
  tweens.NewSequence().Append(tweens.Float(nullptr, 0.f, 1.f, 1, Into(v))).SetUnscaled();
  time.timeScale = 0;
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(TweenTest, AStepThatIsGoneIsNotAddedAndSaysSo) {
  auto quick = tweens.Float(nullptr, 0.f, 1.f, 0.1f, nullptr);
  Step(0.5f);  // finished and dropped
  // The capture must exist before Append is called, since that is the call that logs. The duration
  // stays at 1, not 1.1, because the finished tween adds no time.
  eng::log::Capture log;
  auto s = tweens.NewSequence();
  s.AppendInterval(1).Append(quick);
  EXPECT_TRUE(log.Contains("no longer exists"));
  EXPECT_FLOAT_EQ(s.Duration(), 1);
}

TEST_F(TweenTest, AnEmptySequenceCompletesOnItsFirstFrame) {
  tweens.NewSequence().OnComplete(Note("done"));
  // With no length at all, the sequence still waits for an Update before it completes.
  Step(0.1f);
  EXPECT_EQ(journal, (Journal{"done"}));
}

TEST_F(TweenTest, AHugeFrameOverAShortLoopDoesNotStall) {
  int calls = 0;
  float v = 0;
  auto s = tweens.NewSequence();
  s.Append(tweens.Float(nullptr, 0.f, 1.f, 0.001f, Into(v))).AppendCallback([&] { ++calls; }).SetLoops(-1);
  // Running every cycle would mean 1000 / 0.001 callbacks. The work for one frame is bounded
  // instead, so at most 100 run, and the endless loop stays active afterwards.
  Step(1000);  // a million cycles in one frame
  EXPECT_GT(calls, 0);
  EXPECT_LE(calls, 100);
  EXPECT_TRUE(s.IsActive());
}

}  // namespace
}  // namespace tweentest
