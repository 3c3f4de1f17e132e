// The puzzle-panel base: state read when built, the "a panel shows" state, Escape and Close, a
// binding with one argument and its play-script name, and a panel destroyed mid-work (its lock
// freed, its timer never firing).
#include <SDL.h>

#include "engine/core/binding.h"
#include "engine/ui/button.h"
#include "engine/playscript/play_script.h"
#include "game/scene/puzzle_panel.h"
#include "game/state/general.h"
#include "game/state/input_lock.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

// Opens a minimal panel in a scene and checks how the panel base ties its lifetime to global
// state: the modal flag, the open count, the input lock and a timer. Tests open it by adding the
// component to a new object, act through bindings, key events or direct calls, then step frames
// before looking at the result. The timer count is static, so it can still be read once the panel
// is gone, and a test that reads it must zero it first. The last test needs no panel and works on
// the lock tokens alone.
class TestPadlock : public game::PuzzlePanel {
 public:
  TestPadlock() : PuzzlePanel("TestPadlock") {}
  static inline int timerRuns = 0;
  bool openedAtBuild = false;
  std::string digits;
  void ClickNum(int n) { digits += std::to_string(n); }
  // A wrong code: taps wait while the wheels spin back, then the panel shakes.
  void Spin() {
    // The lock taken here is given back only by the callback one second later. That callback uses
    // this panel, so it must not run once the panel is destroyed; the lock then has to be freed
    // another way.
    LockInput();
    After(1.0f, [this] {
      ++timerRuns;
      UnlockInput();
    });
  }
  static void Describe(eng::TypeBuilder<TestPadlock>& t) {
    DescribePanel(t);
    t.Method("ClickNum", &TestPadlock::ClickNum).Method("Spin", &TestPadlock::Spin);
  }

 protected:
  // The flag is copied once, so it has to be written before the component is added; a later write
  // would not show in openedAtBuild.
  void ReadState() override { openedAtBuild = game::Tools::GetPrefBool("PadlockOpen"); }
};
CASEWORK_COMPONENT(TestPadlock);

class PuzzlePanelTest : public BaseFixture {
 protected:
  TestPadlock* Open(const std::string& name = "TestPadlock") {
    auto& o = world().CreateObject(name);
    return &o.AddComponent<TestPadlock>();
  }
  // Presses and releases Escape with a frame between them, so the press is handled on its own. The
  // same event is reused with only its type changed, and the two frames after the release let the
  // closing finish before the caller looks.
  void Escape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    Frames(1);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    Frames(2);
  }
};

TEST_F(PuzzlePanelTest, ReadsTheFlagsAsTheyAreWhenBuilt) {
  LoadRoom("PanelRoom");
  Play("Dog");
  game::Tools::SetPrefBool("PadlockOpen", true);  // a combination wrote it just before opening
  EXPECT_TRUE(Open()->openedAtBuild);
}

TEST_F(PuzzlePanelTest, ShowsWhileAnyPanelIsOpenAndEscapeClosesIt) {
  LoadRoom("PanelRoom");
  Open("One");
  Open("Two");
  Frames(1);
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_EQ(game::PuzzlePanel::OpenCount(), 2);
  world().Destroy(world().Find("One"));
  Frames(1);
  EXPECT_TRUE(game::General::ShowingModal) << "the other panel still shows";
  Escape();
  EXPECT_FALSE(world().Find("Two"));
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_FALSE(game::PuzzlePanel::AnyOpen());
}

TEST_F(PuzzlePanelTest, TheCloseControlAndOneArgumentBindingsReachThePanel) {
  LoadRoom("PanelRoom");
  TestPadlock* panel = Open();
  Frames(1);
  EXPECT_TRUE(eng::InvokeBinding(world(), "TestPadlock.ClickNum(8)").ok);
  EXPECT_TRUE(eng::InvokeBinding(world(), "TestPadlock.ClickNum(0)").ok);
  // The quotes make the argument a string, which does not fit the int parameter, so the call is
  // refused and digits stays at "80".
  EXPECT_FALSE(eng::InvokeBinding(world(), "TestPadlock.ClickNum(\"5\")").ok);
  EXPECT_EQ(panel->digits, "80");
  EXPECT_TRUE(eng::InvokeBinding(world(), "TestPadlock.Close").ok);
  Frames(1);
  EXPECT_FALSE(world().Find("TestPadlock"));
}

TEST_F(PuzzlePanelTest, APlayScriptNamesAControlByItsMethodAndArgument) {
  LoadRoom("PanelRoom");
  Open();
  // Two keys share the method and differ only in the argument, so finding Key7 shows that the
  // argument takes part in the match.
  for (int n : {3, 7}) {
    auto& key = world().CreateObject("Key" + std::to_string(n));
    key.AddComponent<eng::Button>().onClick = "TestPadlock.ClickNum(" + std::to_string(n) + ")";
  }
  Frames(1);
  eng::PlayScript script(engine());
  std::string error;
  eng::GameObject* seven = script.Resolve("@ClickNum(7)", error);
  ASSERT_TRUE(seven) << error;
  EXPECT_EQ(seven->name, "Key7");
  EXPECT_FALSE(script.Resolve("@ClickNum(5)", error));
  EXPECT_FALSE(script.Resolve("@ClickNum", error)) << "the argument is part of the name";
}

TEST_F(PuzzlePanelTest, DestroyedWhileItHoldsTheLockAndItsTimerRunsInputIsFreeAndNothingRunsLate) {
  LoadRoom("PanelRoom");
  TestPadlock::timerRuns = 0;
  TestPadlock* panel = Open();
  Frames(1);
  panel->Spin();
  // Three frames are far short of the one-second timer, so the lock is still held when the panel
  // is destroyed.
  Frames(3);
  ASSERT_TRUE(game::General::ActionsInactive);
  world().Destroy(world().Find("TestPadlock"));  // a hint request destroys every panel
  Frames(1);
  EXPECT_FALSE(game::General::ActionsInactive);
  // Runs well past the moment the one-second timer was due, so a callback that had outlived its
  // panel would have been counted.
  Seconds(2);
  EXPECT_EQ(TestPadlock::timerRuns, 0) << "the panel's timer went with it";
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(PuzzlePanelTest, ItsOwnTimerEndsItsLock) {
  LoadRoom("PanelRoom");
  TestPadlock::timerRuns = 0;
  Open()->Spin();
  Frames(1);
  EXPECT_TRUE(game::General::ActionsInactive);
  Seconds(1.2f);
  EXPECT_EQ(TestPadlock::timerRuns, 1);
  EXPECT_FALSE(game::General::ActionsInactive);
}

TEST(InputLocks, TokensOwnTheirLocks) {
  // Locks are global, so any left by an earlier test are dropped first; otherwise the count of 2
  // below would not be exact.
  game::InputLock::ReleaseAll();
  {
    game::InputLock a = game::InputLock::Take();
    game::InputLock b = game::InputLock::Take();
    EXPECT_EQ(game::InputLock::HeldCount(), 2);
    a.Release();
    EXPECT_TRUE(game::General::ActionsInactive) << "b still holds one";
    // The move hands over b's lock without taking another. As a has already let go, moved is now
    // the sole holder, and input becomes free when it leaves the scope.
    game::InputLock moved = std::move(b);
    EXPECT_FALSE(b.held());
    EXPECT_TRUE(moved.held());
  }
  EXPECT_FALSE(game::General::ActionsInactive) << "every token went out of scope";
  game::InputLock c = game::InputLock::Take();
  // Token c is still in scope here, yet it must stop counting as held, so that its own release
  // cannot take the count below zero.
  game::InputLock::ReleaseAll();
  EXPECT_FALSE(c.held());
  c.Release();  // harmless after a release of all
  EXPECT_EQ(game::InputLock::HeldCount(), 0);
}

}  // namespace
}  // namespace basetest
