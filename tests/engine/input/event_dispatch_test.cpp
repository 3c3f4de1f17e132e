// Pointer events: the order of enter, down, up, click and exit; click against drag and the drag
// threshold; begin-drag, drag, end-drag and drop; handlers found on parents; touch and mouse
// unified without doubles; several fingers; clicks counted; the world changing under handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/input/pointer_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using pointertest::Events;
using pointertest::LastData;
using pointertest::PointerTest;
using Strings = std::vector<std::string>;

using Dispatch = PointerTest;

TEST_F(Dispatch, MouseEventsComeInOrder) {
  Listen(Ui("A", {0, 0}, {100, 100}));
  // The mouse starts beside A, so the single Enter can only come from the move onto it.
  MouseMove(Screen({-300, 0}));
  Step();
  MouseMove(Screen({0, 0}));
  Step();
  EXPECT_EQ(Events(), Strings{"A.Enter"});
  MouseDown(Screen({0, 0}));
  Step();
  // Five pixels from the press is still short of a drag, so this release clicks. The mouse goes on
  // hovering A until it moves away.
  MouseUp(Screen({5, 0}));
  Step();
  MouseMove(Screen({300, 0}));
  Step();
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
  EXPECT_EQ(LastData().pointerId, eng::kMousePointerId);
}

TEST_F(Dispatch, FingerEntersOnTouchAndExitsOnLift) {
  Listen(Ui("A", {0, 0}, {100, 100}));
  Finger(SDL_FINGERDOWN, 4, Screen({0, 0}));
  Step();
  Finger(SDL_FINGERUP, 4, Screen({0, 0}));
  Step();
  // Unlike the mouse, a lifted finger hovers nothing, so Exit comes in the same frame as Up and
  // Click.
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
  EXPECT_EQ(LastData().pointerId, 4);
  EXPECT_TRUE(LastData().touch);
}

TEST_F(Dispatch, TapDownAndUpInOneFrameStillClicks) {
  Listen(Ui("A", {0, 0}, {100, 100}));
  Finger(SDL_FINGERDOWN, 1, Screen({0, 0}));
  Finger(SDL_FINGERUP, 1, Screen({0, 0}));
  // Both events wait for this one step. The dispatcher has to play them in order; looking only at
  // the state at the end of the frame would show no finger at all and miss the tap.
  Step();
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
}

TEST_F(Dispatch, TouchWithSdlsSyntheticMouseCopiesClicksOnce) {
  Listen(Ui("A", {0, 0}, {100, 100}));
  Finger(SDL_FINGERDOWN, 1, Screen({0, 0}));
  // SDL can mirror a touch as mouse events marked with SDL_TOUCH_MOUSEID. They are fed beside the
  // finger's own events, as SDL would send them, and must not press a second time.
  MouseButton(true, Screen({0, 0}), SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Step();
  Finger(SDL_FINGERUP, 1, Screen({0, 0}));
  MouseButton(false, Screen({0, 0}), SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Step();
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "A.Down"), 1);
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "A.Click"), 1);
}

TEST_F(Dispatch, TwoFingersAreTwoPointers) {
  Listen(Ui("A", {-300, 0}, {100, 100}));
  Listen(Ui("B", {300, 0}, {100, 100}));
  Finger(SDL_FINGERDOWN, 1, Screen({-300, 0}));
  Finger(SDL_FINGERDOWN, 2, Screen({300, 0}));
  // Fingers are counted when their events arrive, before the dispatcher has run.
  EXPECT_EQ(input.touchCount(), 2);
  Step();
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Down", "B.Enter", "B.Down"}));
  Events().clear();
  Finger(SDL_FINGERUP, 2, Screen({300, 0}));
  Step();
  // Finger 1 is still held on A but did nothing in this frame, so A gets no event.
  EXPECT_EQ(Events(), (Strings{"B.Up", "B.Click", "B.Exit"}));
}

TEST_F(Dispatch, HandlersAreFoundOnTheFirstParentThatHasThem) {
  GameObject& parent = Ui("Parent", {0, 0}, {300, 300});
  Listen(parent);
  GameObject& middle = Ui("Middle", {0, 0}, {200, 200}, &parent);
  middle.AddComponent<pointertest::ClickOnly>();
  // Leaf has no handler itself, so each event climbs from it in search of its own. Click finds
  // Middle first, although the press was handled by Parent.
  Ui("Leaf", {0, 0}, {100, 100}, &middle);
  Tap({0, 0});
  // Down and up climb past Middle, which takes only clicks.
  EXPECT_EQ(Events(), (Strings{"Parent.Enter", "Parent.Down", "Parent.Up", "Middle.Click"}));
}

TEST_F(Dispatch, EnterAndExitFollowTheHoveredChain) {
  GameObject& row = Ui("Row", {0, 0}, {400, 100});
  Listen(row);
  Listen(Ui("Left", {-100, 0}, {100, 100}, &row));
  Listen(Ui("Right", {100, 0}, {100, 100}, &row));
  // In turn the mouse is on Left, on Right, in the gap between them (Left ends at -50, Right
  // begins at 50) and outside Row. Row is the parent of both, so it is entered once and left only
  // at the last step.
  for (Vec2 p : {Vec2{-100, 0}, Vec2{100, 0}, Vec2{0, 0}, Vec2{0, 300}}) {
    MouseMove(Screen(p));
    Step();
  }
  EXPECT_EQ(Events(), (Strings{"Left.Enter", "Row.Enter", "Left.Exit", "Right.Enter", "Right.Exit", "Row.Exit"}));
}

TEST_F(Dispatch, HoverFollowsThingsMovingUnderAStillMouse) {
  GameObject& a = Ui("A", {0, 0}, {100, 100});
  Listen(a);
  MouseMove(Screen({0, 0}));
  Step();
  a.transform.position = {500, 0};
  // No mouse event arrived since the last step, so hover has to be worked out again each frame
  // from the last known position.
  Step();
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Exit"}));
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  // A is put back under the last known mouse position, so only the leave event keeps it from being
  // entered again.
  a.transform.position = {0, 0};
  Feed(leave);
  Step();
  EXPECT_EQ(Events().size(), 2u) << "a mouse outside the window hovers nothing";
}

struct ClickCase {
  const char* name;
  // The offsets are measured from the press, not from the point before, with y growing downwards
  // as on the screen.
  std::vector<Vec2> path;  // screen offsets from the press, the last one is where it lifts
  bool clicks;
};

// The second path moves 9 pixels from the press both times, though its two points are nearly 13
// apart: the distance to the press counts, not the way travelled. The third comes back to the
// press and still does not click, because once the threshold is passed the click is lost.
const ClickCase kClickCases[] = {
    {"still", {{0, 0}}, true},
    {"inside the threshold", {{-9, 0}, {0, -9}}, true},
    {"past the threshold and back", {{-12, 0}, {0, 0}}, false},
    {"lifted over another object", {{0, 8}}, false},
    {"lifted on a child of the same handler", {{6, 0}}, true},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ClickOrDrag : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickOrDrag, ClickOnlyWithoutDragOnTheSameHandler) {
  const ClickCase& c = GetParam();
  // A spans x and y in [-50, 50]; its child Corner [40, 50] x [-50, -40]; Other, a sibling on
  // top, [31, 41] x [-61, -51]. The press is at (36, -45): on A, a few pixels from both.
  GameObject& a = Ui("A", {0, 0}, {100, 100});
  // A takes only clicks and no drags, so the cases also show that passing the threshold cancels a
  // click where nothing can be dragged.
  a.AddComponent<pointertest::ClickOnly>();
  // The path {6, 0} ends on Corner at (42, -45). Corner has no handler, so the click climbs to A,
  // the same handler that was pressed.
  Ui("Corner", {45, -45}, {10, 10}, &a);
  // The path {0, 8} ends on Other at (36, -53). Press and release then have different handlers,
  // and neither may get the click.
  Ui("Other", {36, -56}, {10, 10}).AddComponent<pointertest::ClickOnly>();
  const Vec2 start = Screen({36, -45});
  MouseMove(start);
  MouseDown(start);
  Step();
  for (Vec2 d : c.path) {
    MouseMove(start + d);
    Step();
  }
  MouseUp(start + c.path.back());
  Step();
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "A.Click"), c.clicks ? 1 : 0) << c.name;
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "Other.Click"), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, ClickOrDrag, ::testing::ValuesIn(kClickCases));

TEST_F(Dispatch, DragBeginsPastTheThresholdAndDropsOnTheTarget) {
  Listen(Ui("Source", {-300, 0}, {100, 100}));
  Listen(Ui("Target", {300, 0}, {100, 100}));
  const Vec2 from = Screen({-300, 0});
  MouseMove(from);
  MouseDown(from);
  Step();
  MouseMove(from + Vec2{5, 0});
  Step();
  // Five pixels are not enough, so the press could still become a click.
  EXPECT_FALSE(events.IsDragging(eng::kMousePointerId));
  MouseMove(from + Vec2{20, 0});
  Step();
  EXPECT_TRUE(events.IsDragging(eng::kMousePointerId));
  // The frame that passes the threshold brings both BeginDrag and the first Drag.
  EXPECT_EQ(Events(), (Strings{"Source.Enter", "Source.Down", "Source.BeginDrag", "Source.Drag"}));
  EXPECT_EQ(LastData().pressPosition, from);
  // The delta covers this frame only, 20 - 5 = 15, while the press position stays where the button
  // went down.
  EXPECT_EQ(LastData().delta, (Vec2{15, 0}));
  EXPECT_EQ(LastData().pointerDrag->name, "Source");

  Events().clear();
  MouseMove(Screen({300, 0}));
  Step();
  // Hover goes on during a drag and is settled before Drag is sent, so Source gets its Exit and
  // then still the Drag.
  EXPECT_EQ(Events(), (Strings{"Source.Exit", "Target.Enter", "Source.Drag"}));
  EXPECT_EQ(LastData().pointerCurrent->name, "Target") << "the object under the dragged pointer";

  Events().clear();
  MouseUp(Screen({300, 0}));
  Step();
  // Up goes to the object that was pressed, not the one under the pointer. Drop comes before
  // EndDrag, so the target can take the object while the drag still lasts, and no Click follows.
  EXPECT_EQ(Events(), (Strings{"Source.Up", "Target.Drop", "Source.EndDrag"}));
  // The data handed to EndDrag still says it was a drag, while the event system itself has already
  // let go.
  EXPECT_TRUE(LastData().dragging);
  EXPECT_FALSE(events.AnyPointerDragging());
}

TEST_F(Dispatch, ThresholdIsInPixelsOfA1080Screen) {
  viewport.screenWidth = 960;
  viewport.screenHeight = 540;  // half size: the threshold halves too
  Listen(Ui("A", {0, 0}, {400, 400}));
  const Vec2 from = Screen({0, 0});
  MouseMove(from);
  MouseDown(from);
  Step();
  // At half the height, 6 pixels count as 12 of a 1080 screen, which is past the threshold;
  // unscaled they would be too few.
  MouseMove(from + Vec2{6, 0});
  Step();
  EXPECT_TRUE(events.IsDragging(eng::kMousePointerId));

  events.SetDragThreshold(20);
  // The first drag has to end before a new press can be measured against the new threshold.
  MouseUp(from);
  Step();
  MouseDown(from);
  Step();
  // A threshold of 20 is 10 pixels on this screen: 9 stay below it, and exactly 10 already begin
  // the drag.
  MouseMove(from + Vec2{9, 0});
  Step();
  EXPECT_FALSE(events.IsDragging(eng::kMousePointerId));
  MouseMove(from + Vec2{10, 0});
  Step();
  EXPECT_TRUE(events.IsDragging(eng::kMousePointerId));
}

TEST_F(Dispatch, RightButtonIsItsOwnPointer) {
  Listen(Ui("A", {0, 0}, {100, 100}));
  MouseMove(Screen({0, 0}));
  Step();
  Events().clear();
  MouseDown(Screen({0, 0}), SDL_BUTTON_RIGHT);
  Step();
  MouseUp(Screen({0, 0}), SDL_BUTTON_RIGHT);
  Step();
  // There is no second Enter: the hover already belongs to the mouse, and only the press, release
  // and click carry the right button's own pointer id.
  EXPECT_EQ(Events(), (Strings{"A.Down", "A.Up", "A.Click"}));
  EXPECT_EQ(LastData().button, eng::PointerButton::Right);
  EXPECT_EQ(LastData().pointerId, eng::MousePointerId(eng::PointerButton::Right));
}

TEST_F(Dispatch, QuickSecondClickCountsTwo) {
  Listen(Ui("A", {0, 0}, {100, 100}));
  Tap({0, 0});
  EXPECT_EQ(LastData().clickCount, 1);
  Tap({0, 0});
  // The second tap follows at the same place without a pause, so it adds to the count. After the
  // pause below, counting starts again at 1.
  EXPECT_EQ(LastData().clickCount, 2);
  for (int i = 0; i < 15; ++i) Step();  // half a second
  Tap({0, 0});
  EXPECT_EQ(LastData().clickCount, 1);
}

TEST_F(Dispatch, UiCoversTheWorldForEvents) {
  GameObject& door = Thing("Door", {0, 0});
  // World units here are 100 pixels each, so the door reaches 200 pixels to each side and the
  // button only 50. A tap at 150 misses the button and hits the door at x = 1.5.
  door.AddComponent<eng::BoxCollider2D>().size = {4, 4};
  Listen(door);
  Listen(Ui("Button", {0, 0}, {100, 100}));
  Tap({0, 0});
  Tap({150, 0});
  EXPECT_EQ(Events(), (Strings{"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit",
                               "Door.Enter", "Door.Down", "Door.Up", "Door.Click"}));
  EXPECT_FALSE(LastData().overUI);
  EXPECT_NEAR(LastData().worldPosition.x, 1.5f, 1e-4);
  // The answer goes with the last tap: false on the door, and true again once the button is
  // tapped.
  EXPECT_FALSE(events.IsPointerOverUI());
  Tap({0, 0});
  EXPECT_TRUE(events.IsPointerOverUI());
}

TEST_F(Dispatch, FingerOverUiIsKnownOnTheFrameItLifts) {
  Ui("Panel", {0, 0}, {100, 100});
  Finger(SDL_FINGERDOWN, 3, Screen({0, 0}));
  Step();
  Finger(SDL_FINGERUP, 3, Screen({0, 0}));
  // The frame is run by hand up to Process, so that the question can be asked while the lifted
  // finger still counts. BeginFrame then closes that frame, and after the next step the finger is
  // forgotten.
  world.time().Advance(eng::kSimulatedFrame);
  events.Process(world, input, viewport, camera);
  EXPECT_TRUE(events.IsPointerOverUI(3));
  input.BeginFrame();
  Step();
  EXPECT_FALSE(events.IsPointerOverUI(3));
}

TEST_F(Dispatch, ObjectDestroyedByItsDownHandlerGetsNothingMore) {
  GameObject& a = Ui("A", {0, 0}, {100, 100});
  Listen(a).then = [&](const std::string& what) {
    if (what == "Down") world.Destroy(&a);
  };
  // Created later, Below would lie on top of A; as the first sibling it lies underneath and is
  // reached only once A is gone.
  Listen(Ui("Below", {0, 0}, {200, 200})).gameObject().SetAsFirstSibling();
  Tap({0, 0});
  // A gets no Up, Click or Exit after its destruction. Below is now under the pointer and is
  // entered, but it was never pressed, so the release gives it nothing.
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Down", "Below.Enter"}));
}

TEST_F(Dispatch, SceneSwitchInsideAHandlerIsSafe) {
  // With no frame running, a scene switch frees the old objects at once, mid-dispatch.
  GameObject& a = Ui("A", {0, 0}, {100, 100});
  Listen(a).then = [&](const std::string& what) {
    if (what == "Click") {
      // The handler runs inside the dispatcher's loop, so after this call the dispatcher may not
      // use an object it looked up before.
      world.LoadSceneFromData("Next", {{"objects", {{{"name", "Fresh"}, {"layer", "ui"}, {"size", {300, 300}}}}}});
    }
  };
  Listen(a);  // a second handler on the same object, after the switch
  Finger(SDL_FINGERDOWN, 1, Screen({0, 0}));
  Step();
  Finger(SDL_FINGERUP, 1, Screen({0, 0}));
  // The second finger lands in the same frame as the first one lifts, so dispatch has to go on
  // after the switch and find its target in the new scene.
  Finger(SDL_FINGERDOWN, 2, Screen({0, 0}));
  Step();
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "A.Click"), 1) << "the second handler's object is gone";
  EXPECT_EQ(world.activeSceneName(), "Next");
  // Lifting the second finger completes a press that began in the new scene; reaching the end
  // without a crash is the check.
  Finger(SDL_FINGERUP, 2, Screen({0, 0}));
  Step();
}

TEST_F(Dispatch, PanelOpenedByAClickCatchesTheNextTap) {
  GameObject& panel = Ui("Panel", {0, 0}, {400, 400});
  // While inactive the panel catches nothing, so the first tap reaches Open.
  panel.SetActive(false);
  Listen(panel);
  Listen(Ui("Open", {0, 0}, {100, 100})).then = [&](const std::string& what) {
    if (what == "Click") {
      panel.SetActive(true);
      // As the last sibling the panel lies above Open, so the second tap first takes the hover
      // from Open and then goes to the panel alone.
      panel.SetAsLastSibling();
    }
  };
  Tap({0, 0});
  Events().clear();
  Tap({0, 0});
  EXPECT_EQ(Events(), (Strings{"Open.Exit", "Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click"}));
}

TEST_F(Dispatch, LosingFocusMidDragEndsItWithoutDrop) {
  Listen(Ui("Source", {0, 0}, {100, 100}));
  MouseMove(Screen({0, 0}));
  MouseDown(Screen({0, 0}));
  Step();
  MouseMove(Screen({30, 0}));
  Step();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The button is still held when focus goes. The drag has to end now, because the release may
  // never reach this window.
  Feed(lost);
  Step();
  // Source gets Up and EndDrag so that it can put itself back in order, but there is no Drop and
  // no Click.
  EXPECT_EQ(Events(), (Strings{"Source.Enter", "Source.Down", "Source.BeginDrag", "Source.Drag", "Source.Up",
                               "Source.EndDrag"}));
}

TEST_F(Dispatch, ResetFromAHandlerWaitsForTheFrameToEnd) {
  Listen(Ui("A", {0, 0}, {100, 100})).then = [&](const std::string& what) {
    // The reset is asked for while the press is being dispatched. Clearing the pointer's state at
    // once would pull it from under the running loop, so it takes effect when the frame ends.
    if (what == "Down") events.Reset();
  };
  MouseMove(Screen({0, 0}));
  MouseDown(Screen({0, 0}));
  Step();
  MouseUp(Screen({0, 0}));
  Step();
  // The press was forgotten: no up, no click; hover starts again.
  EXPECT_EQ(Events(), (Strings{"A.Enter", "A.Down", "A.Enter"}));
}

}  // namespace
