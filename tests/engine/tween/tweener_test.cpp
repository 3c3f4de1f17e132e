// Single tweens: transform and value tweens, start values, delays, loops with carry-over,
// completion, and what a finished tween's handle does.
#include "tween_fixture.h"

#include "engine/core/log.h"

using eng::Ease;
using eng::LoopType;
using eng::Vec2;

namespace tweentest {
namespace {

// The duration is not a whole number of frames: ten frames reach 0.333 s, short of 0.35 s, and the
// eleventh reaches about 0.367 s. The end position is compared exactly, so the last update has to
// store the given value itself, not a start plus a rounded difference.
TEST_F(TweenTest, MoveLocalReachesItsEndExactlyAndCompletesOnce) {
  box.transform.position = {0.1f, 0.2f};
  int done = 0;
  tweens.MoveLocal(&box, {0.3f, -1200.7f}, 0.35f).OnComplete([&] { ++done; });
  Steps(10, 1.f / 30);  // 0.333 s
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(box.transform.position.y, 0.2f + (-1200.9f) * (10 / 30.f) / 0.35f, 1e-2f);
  Step(1.f / 30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(box.transform.position, (Vec2{0.3f, -1200.7f}));
  Steps(5, 1.f / 30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, FloatStepsThatSumToTheDurationFinishOnTheLastOne) {
  // 0.1f three times falls a hair short of 0.3f in floating point; it still ends there.
  float v = -1;
  int done = 0;
  // With a null target the tween belongs to no object and only drives the setter. Starting `v` at
  // -1 shows that the final 1 was written by the tween.
  tweens.Float(nullptr, 0.f, 1.f, 0.3f, Into(v)).OnComplete([&] { ++done; });
  Steps(3, 0.1f);
  EXPECT_EQ(v, 1.f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TransformTweensMoveTheirProperty) {
  eng::GameObject& parent = world.CreateObject("Parent");
  parent.transform.position = {10, 10};
  eng::GameObject& child = world.CreateObject("Child", &parent);
  child.transform.position = {1, 2};
  box.transform.scale = {1, 1};

  // The child starts at world y 10 + 2 = 12, so halfway is (12 - 2.24) / 2 = 4.88. The result is
  // stored as a local position, hence -2.24 - 10 = -12.24 at the end.
  tweens.MoveWorldY(&child, -2.24f, 1);
  tweens.MoveLocalX(&box, 8, 1);
  // One number sets both axes of the scale.
  tweens.Scale(&box, 0.f, 1);
  Step(0.5f);
  EXPECT_NEAR(child.WorldPosition().y, (12 + -2.24f) / 2, 1e-4f);
  EXPECT_FLOAT_EQ(child.WorldPosition().x, 11);  // the other axis stays
  EXPECT_FLOAT_EQ(box.transform.position.x, 4);
  EXPECT_EQ(box.transform.scale, (Vec2{0.5f, 0.5f}));
  Step(0.5f);
  EXPECT_NEAR(child.WorldPosition().y, -2.24f, 1e-5f);
  EXPECT_NEAR(child.transform.position.y, -12.24f, 1e-5f);
  EXPECT_EQ(box.transform.scale, (Vec2{0, 0}));
}

TEST_F(TweenTest, MoveWorldFollowsAMovedParentFromWhereItStarts) {
  eng::GameObject& parent = world.CreateObject("Parent");
  eng::GameObject& child = world.CreateObject("Child", &parent);
  tweens.MoveWorld(&child, {4, 0}, 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(child.WorldPosition().x, 2);
  // With the parent at x 100, world x 4 means local x -96. The local position therefore has to be
  // worked out from the parent's place when a value is applied, not once at the start.
  parent.transform.position = {100, 0};  // world target stays the same
  Step(0.5f);
  EXPECT_FLOAT_EQ(child.WorldPosition().x, 4);
}

TEST_F(TweenTest, RotateTakesTheShortWayAndLandsOnTheValue) {
  struct Case {
    float from, to;
    eng::RotateMode mode;
    float half, end;
  };
  // Shortest picks the signed way of at most half a turn: 315 to 0 goes up 45 degrees through
  // 337.5, and 10 to 350 goes down 20 through 0. Full goes through the plain numbers, so 0 to 720
  // is two turns and 315 to 0 runs backwards through 157.5.
  const Case cases[] = {
      {315, 0, eng::RotateMode::Shortest, 337.5f, 0},
      {10, 350, eng::RotateMode::Shortest, 0, 350},
      {0, 90, eng::RotateMode::Shortest, 45, 90},
      {0, 720, eng::RotateMode::Full, 360, 720},
      {315, 0, eng::RotateMode::Full, 157.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    box.transform.rotation = c.from;
    tweens.Rotate(&box, c.to, 1, c.mode);
    Step(0.5f);
    EXPECT_NEAR(box.transform.rotation, c.half, 1e-4f);
    Step(0.5f);
    // Compared exactly: the short way from 315 arrives at 360 and the one from 10 at -10, yet the
    // stored rotation must be the requested 0 and 350.
    EXPECT_EQ(box.transform.rotation, c.end);
  }
}

TEST_F(TweenTest, EaseShapesTheMotion) {
  // InSine at half time is 1 - cos(45 degrees) = 0.2928932, which puts y near -351.5.
  tweens.MoveLocalY(&box, -1200, 1).SetEase(Ease::InSine);
  Step(0.5f);
  EXPECT_NEAR(box.transform.position.y, -1200 * 0.2928932f, 1e-2f);
}

// A plain TEST with its own manager, because the fixture's constructor replaces the default ease
// with Linear. OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75.
TEST(TweenDefaults, TheDefaultEaseIsOutQuad) {
  eng::TweenManager tweens;
  eng::GameTime time;
  float v = 0;
  tweens.Float(nullptr, 0.f, 1.f, 1, [&](float x) { v = x; });
  time.Advance(0.5f);
  tweens.Update(time);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  box.transform.position = {0, 0};
  tweens.MoveLocalX(&box, 10, 1).SetDelay(0.5f);
  Step(0.25f);
  box.transform.position.x = 4;  // moved by someone else while the tween waits
  Step(0.25f);
  EXPECT_FLOAT_EQ(box.transform.position.x, 4);  // nothing applied during the delay
  // Half of the way from 4 to 10 is 7. A start captured at creation would give 5 here.
  Step(0.5f);
  EXPECT_FLOAT_EQ(box.transform.position.x, 7);
}

TEST_F(TweenTest, GetterStartIsReadAtTheStartNotAtCreation) {
  float alpha = 0.2f;
  auto get = [&] { return alpha; };
  // The start is a getter here. Read after the delay it gives 0.6, and half of the way to 1 is
  // 0.8; read at creation it would give 0.2 and end this step at 0.6.
  tweens.Float(nullptr, get, 1.f, 1, Into(alpha)).SetDelay(1);
  alpha = 0.6f;
  Step(1.5f);  // the delay's leftover 0.5 s moves it at once
  EXPECT_FLOAT_EQ(alpha, 0.8f);
}

TEST_F(TweenTest, LoopsCarryTheLeftoverIntoTheNextCycle) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> steps;
    std::vector<float> values;  // after each step
    int completions;
  };
  // Each cycle lasts 1 s, so the running total gives the value. Restart with 3 loops passes 1.25,
  // 2.25 and 2.75 s, then stops at 3 s on 1. Yoyo runs odd cycles backwards, counting from 0: 1.25
  // s is a quarter into cycle 1, so 0.75, and two loops end on 0. A single step may cross many
  // cycles, as 10.25 s does, and -1 loops never complete.
  const Case cases[] = {
      {LoopType::Restart, 3, {1.25f, 1.0f, 0.5f, 1.0f}, {0.25f, 0.25f, 0.75f, 1.0f}, 1},
      {LoopType::Yoyo, 2, {1.25f, 0.5f, 0.5f}, {0.75f, 0.25f, 0.0f}, 1},
      {LoopType::Yoyo, 3, {2.5f, 0.75f}, {0.5f, 1.0f}, 1},
      {LoopType::Yoyo, -1, {10.25f, 1.0f, 0.5f}, {0.25f, 0.75f, 0.25f}, 0},
      {LoopType::Restart, -1, {0.5f, 100.25f}, {0.5f, 0.75f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loops);
    float v = -1;
    int done = 0;
    tweens.Float(nullptr, 0.f, 1.f, 1, Into(v)).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
    for (size_t i = 0; i < c.steps.size(); ++i) {
      Step(c.steps[i]);
      EXPECT_NEAR(v, c.values[i], 1e-4f) << "after step " << i;
    }
    EXPECT_EQ(done, c.completions);
    // The endless cases are still running here and their callbacks refer to `v` and `done` of this
    // pass, so they must be gone before those variables are.
    tweens.KillAll();
  }
}

TEST_F(TweenTest, AnEndlessLoopKeepsItsPaceOverManyFrames) {
  float v = 0;
  tweens.Float(nullptr, 0.f, 1.f, 0.3f, Into(v)).SetLoops(-1, LoopType::Yoyo);
  // 18000 frames are 600 s, and 600 / 0.3 = 2000 cycles. Any time lost at the turn of a cycle
  // would add up and show here. Three more frames are 0.1 s, a third of the next forward cycle.
  Steps(30 * 60 * 10, 1.f / 30);  // ten minutes: 2000 cycles exactly, a forward one next
  EXPECT_NEAR(v, 0.f, 1e-3f);
  Steps(3, 1.f / 30);
  EXPECT_NEAR(v, 1 / 3.f, 1e-3f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillLeavesTheValue) {
  float a = 0, b = 0;
  int aDone = 0, bDone = 0;
  auto ta = tweens.Float(nullptr, 0.f, 1.f, 1, Into(a)).OnComplete([&] { ++aDone; });
  auto tb = tweens.Float(nullptr, 0.f, 1.f, 1, Into(b)).OnComplete([&] { ++bDone; });
  Step(0.25f);
  // Both calls act at once: the values and counters are checked before another frame runs.
  // Complete writes the end and calls back, while this Kill leaves the value at 0.25 and stays
  // silent.
  ta.Complete();
  tb.Kill();
  EXPECT_EQ(a, 1.f);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(b, 0.25f);
  EXPECT_EQ(bDone, 0);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  Step(1);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(b, 0.25f);
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
  float v = 0;
  int done = 0;
  auto t = tweens.Float(nullptr, 0.f, 1.f, 1, Into(v)).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  Step(1.25f);  // second cycle, going back
  // An endless tween has no last cycle, so completing it finishes the one in progress. At 1.25 s
  // that cycle runs from 1 back to 0, which makes 0 the end.
  t.Complete();
  EXPECT_EQ(v, 0.f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, CompletingBeforeTheDelayEndsStillAppliesTheEnd) {
  box.transform.position = {0, 0};
  int done = 0;
  auto t = tweens.MoveLocalX(&box, 5, 1).SetDelay(3).OnComplete([&] { ++done; });
  t.Complete();
  EXPECT_FLOAT_EQ(box.transform.position.x, 5);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, AZeroLengthTweenEndsOnItsFirstFrame) {
  float v = 0;
  int done = 0;
  tweens.Float(nullptr, 0.f, 0.5f, 0, Into(v)).OnComplete([&] { ++done; });
  EXPECT_EQ(done, 0);  // nothing before a frame
  Step(1.f / 30);
  EXPECT_EQ(v, 0.5f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ABadDurationIsLoggedAndTakenAsZero) {
  eng::log::Capture log;
  float v = 0;
  // Each bad duration logs its own warning when the tween is created, before any frame. NaN needs
  // care because every ordered comparison with it is false.
  tweens.Float(nullptr, 0.f, 1.f, -2, Into(v));
  tweens.Float(nullptr, 0.f, 1.f, std::numeric_limits<float>::quiet_NaN(), Into(v));
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 2);
  Step(0.1f);
  EXPECT_EQ(v, 1.f);
}

TEST_F(TweenTest, AHandleOutlivesItsTweenSafely) {
  float v = 0;
  int done = 0;
  auto t = tweens.Float(nullptr, 0.f, 1.f, 0.1f, Into(v));
  Step(0.2f);
  EXPECT_FALSE(t.IsActive());
  // Every call on a finished tween does nothing.
  t.SetId("late").SetEase(Ease::OutBack).SetLoops(3).OnComplete([&] { ++done; }).Kill(true);
  Step(1);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(tweens.IsTweening("late"));
  // A default handle never had a tween, and calls on it must be just as harmless.
  eng::TweenHandle empty;
  EXPECT_FALSE(empty.IsActive());
  empty.SetDelay(1).Complete();
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweenSilently) {
  box.transform.position = {0, 0};
  int done = 0;
  float alpha = 1;
  auto move = tweens.MoveLocalX(&box, 10, 1).OnComplete([&] { ++done; });
  // This tween never touches the box, but naming it as target ties the tween to its lifetime.
  tweens.Float(&box, 1.f, 0.f, 1, Into(alpha)).OnComplete([&] { ++done; });
  Step(0.5f);
  world.Destroy(&box);  // marked now, removed at the end of the frame
  EXPECT_FALSE(move.IsActive());
  Step(0.25f);
  // Reading `box` is still valid here because the object is freed only by EndFrame. After that the
  // reference dangles, so the checks below look only at the counters.
  EXPECT_FLOAT_EQ(box.transform.position.x, 5);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  world.EndFrame();  // the object is freed
  Step(1);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, ATweenOnAMissingObjectDoesNothing) {
  eng::log::Capture log;
  int done = 0;
  // Unlike Float, which accepts a null target, a transform tween has nothing to move without one.
  // It logs a message and returns an inactive handle that can still be chained.
  auto t = tweens.MoveLocal(nullptr, {1, 1}, 0.5f).OnComplete([&] { ++done; });
  EXPECT_TRUE(log.Contains("missing object"));
  EXPECT_FALSE(t.IsActive());
  Step(1);
  t.Complete();
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ColorAndVec2TweensLerpEveryComponent) {
  eng::Color c;
  Vec2 p;
  tweens.ToColor(&box, eng::Color{1, 0, 0, 1}, eng::Color{0, 1, 0, 0}, 1, [&](eng::Color x) { c = x; });
  tweens.ToVec2(nullptr, [] { return Vec2{2, 2}; }, Vec2{4, 0}, 1, [&](Vec2 x) { p = x; });
  Step(0.5f);
  EXPECT_EQ(c, (eng::Color{0.5f, 0.5f, 0, 0.5f}));
  EXPECT_EQ(p, (Vec2{3, 1}));
}

TEST_F(TweenTest, OvershootingEasesGoBeyondTheEnds) {
  float v = 0, low = 0, high = 0;
  // OutBack passes the end and then returns to it, so the setter must receive values above 1
  // unclamped. The last value is still exactly 1.
  tweens.Float(nullptr, 0.f, 1.f, 1, [&](float x) {
    v = x;
    low = std::min(low, x);
    high = std::max(high, x);
  }).SetEase(Ease::OutBack);
  Steps(20, 0.05f);
  EXPECT_GT(high, 1.05f);
  EXPECT_EQ(v, 1.f);
  EXPECT_EQ(low, 0.f);
}

}  // namespace
}  // namespace tweentest
