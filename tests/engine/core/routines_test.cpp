// Timed routines on the game clock: waits, nesting, ownership and stopping.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "test_components.h"

using eng::Routine;
using eng::WaitFrames;
using eng::WaitSeconds;
using eng::WaitUntil;

namespace {

// The members are initialized in the order they are declared, so world has to come first: obj and
// owner are references to things created inside it.
struct Fixture {
  eng::World world;
  eng::GameObject& obj = world.CreateObject("Owner");
  coretest::Recorder& owner = obj.AddComponent<coretest::Recorder>();
  std::vector<std::string> log;
  // One game frame: the clock moves before Update so that waits see the new time, and EndFrame
  // closes the frame. The default step of 0.1 is what the frame counts in these tests are based
  // on.
  void Frame(float dt = 0.1f) {
    world.time().Advance(dt);
    world.Update();
    world.EndFrame();
  }
};

// Both parameters are references kept in the suspended routine, so the log and the clock have to
// outlive it. The time is turned into rounded hundredths because summed float steps may land just
// under 0.3; adding 0.5 before the cast gives 30 rather than 29.
Routine Steps(std::vector<std::string>& log, const eng::GameTime& t) {
  log.push_back("start");
  co_await WaitSeconds(0.25f);
  log.push_back("after 0.25 at " + std::to_string(static_cast<int>(t.time * 100 + 0.5)));
  co_await WaitFrames(2);
  log.push_back("after 2 frames");
}

TEST(Routines, RunToFirstWaitThenStepOnTheClock) {
  Fixture f;
  f.owner.StartRoutine(Steps(f.log, f.world.time()));
  EXPECT_EQ(f.log, (std::vector<std::string>{"start"}));
  // Two frames reach 0.2, short of 0.25. The wait ends on the first frame at or past its deadline,
  // at 0.3.
  f.Frame();
  f.Frame();
  EXPECT_EQ(f.log.size(), 1u);
  f.Frame();  // t = 0.3
  EXPECT_EQ(f.log.back(), "after 0.25 at 30");
  // The two-frame wait began during the third frame, so the fourth only counts and the fifth
  // resumes.
  f.Frame();
  EXPECT_EQ(f.log.size(), 2u);
  f.Frame();
  EXPECT_EQ(f.log.back(), "after 2 frames");
  EXPECT_EQ(f.world.routines().Count(), 0u);
}

TEST(Routines, TimeScaleZeroHoldsGameWaitsButNotUnscaledOnes) {
  Fixture f;
  bool scaled = false, unscaled = false;
  // The flag comes in as a parameter, not a capture. Captures live in the lambda object, which is
  // gone after this statement, while parameters are kept in the routine's own frame.
  f.owner.StartRoutine([](bool& done) -> Routine { co_await WaitSeconds(0.5f); done = true; }(scaled));
  f.owner.StartRoutine([](bool& done) -> Routine { co_await WaitSeconds(0.5f, true); done = true; }(unscaled));
  f.world.time().timeScale = 0;
  // Six frames add 0.6 of unscaled time, enough for the 0.5 wait, while game time stands still.
  for (int i = 0; i < 6; ++i) f.Frame();
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(unscaled);
}

Routine Inner(std::vector<std::string>& log) {
  log.push_back("inner start");
  co_await WaitFrames(1);
  log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
  log.push_back("outer start");
  // The inner routine runs up to its own first wait straight away, which is why both start lines
  // are logged before a frame has passed.
  co_await Inner(log);
  log.push_back("outer resumed");
  co_await Routine();  // an empty routine resumes at once
  log.push_back("outer end");
}

TEST(Routines, NestedRoutinesResumeTheirParent) {
  Fixture f;
  f.owner.StartRoutine(Outer(f.log));
  EXPECT_EQ(f.log, (std::vector<std::string>{"outer start", "inner start"}));
  f.Frame();
  // One frame ends the inner wait and carries the parent to its end; neither the return to the
  // parent nor the empty routine costs a frame of its own.
  EXPECT_EQ(f.log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer resumed", "outer end"}));
}

TEST(Routines, WaitUntilPollsEachFrame) {
  Fixture f;
  bool gate = false, passed = false;
  f.owner.StartRoutine([](bool& g, bool& p) -> Routine { co_await WaitUntil([&g] { return g; }); p = true; }(gate, passed));
  f.Frame();
  EXPECT_FALSE(passed);
  gate = true;
  f.Frame();
  EXPECT_TRUE(passed);
}

TEST(Routines, StopByHandleAndByDestroyingTheOwner) {
  Fixture f;
  int ticks = 0;
  auto forever = [](int& n) -> Routine { for (;;) { ++n; co_await WaitFrames(1); } };
  auto id = f.owner.StartRoutine(forever(ticks));
  f.owner.StartRoutine(forever(ticks));
  f.Frame();
  // Each start runs to its first wait and ticks once, making 2; the frame resumes both, making 4.
  EXPECT_EQ(ticks, 4);
  f.owner.StopRoutine(id);
  EXPECT_FALSE(f.world.routines().IsRunning(id));
  f.Frame();
  // Only the second routine is left to tick, so 4 becomes 5.
  EXPECT_EQ(ticks, 5);
  f.world.Destroy(&f.obj);
  f.Frame();
  // The count is taken after the frame of the destruction, so the test leaves open whether that
  // frame still ticks and only demands that nothing runs later.
  const int after = ticks;
  f.Frame();
  EXPECT_EQ(ticks, after);
  EXPECT_EQ(f.world.routines().Count(), 0u);
}

TEST(Routines, ARoutineMayStopItselfOrStartAnother) {
  Fixture f;
  int started = 0;
  eng::RoutineId self = 0;
  auto* owner = &f.owner;
  self = f.owner.StartRoutine([](coretest::Recorder* o, eng::RoutineId& me, int& s) -> Routine {
    // This wait lets StartRoutine return and fill in the id that me refers to. Without it the body
    // would run inside that call and still read 0.
    co_await WaitFrames(1);
    // The started routine has no wait, so it raises the count to 1 before the stop below.
    o->StartRoutine([](int& n) -> Routine { ++n; co_return; }(s));
    o->StopRoutine(me);
    co_await WaitFrames(1);
    s += 100;  // never reached
  }(owner, self, started));
  f.Frame();
  f.Frame();
  EXPECT_EQ(started, 1);
}

}  // namespace
