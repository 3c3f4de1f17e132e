// ScrollRect: dragging moves the content along the enabled axes, clamped to cover the view;
// small content stays at the top; a drag over a row scrolls without clicking it; the wheel and
// normalised positions.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/input/pointer_fixture.h"

namespace {

using eng::GameObject;
using eng::ScrollRect;
using eng::Vec2;
using pointertest::Events;
using pointertest::PointerTest;

// A 400 x 300 view centred on the origin (y from -150 to 150) over a 400 x 900 list whose top
// is pinned at its position.
class ScrollTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    view = &Ui("List", {0, 0}, {400, 300});
    view->AddComponent<eng::RectMask>();
    content = &world.CreateObject("Content", view);
    content->transform.size = {400, 900};
    content->transform.pivot = {0.5f, 1};
    content->transform.position = {0, 150};
    row = &Ui("Row", {0, -50}, {400, 100}, content);
    row->AddComponent<pointertest::ClickOnly>();
    scroll = &view->AddComponent<ScrollRect>();
    Step();  // Start
  }
  float ContentY() const { return content->transform.position.y; }
  int RowClicks() const { return static_cast<int>(std::count(Events().begin(), Events().end(), "Row.Click")); }

  GameObject* view = nullptr;
  GameObject* content = nullptr;
  GameObject* row = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DragMovesTheContentVerticallyOnly) {
  DragMouse({0, -100}, {50, 100});
  EXPECT_FLOAT_EQ(ContentY(), 350);
  EXPECT_FLOAT_EQ(content->transform.position.x, 0);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.f / 600, 1e-5);
}

TEST_F(ScrollTest, ContentStopsAtBothEnds) {
  DragMouse({0, -140}, {0, 140});
  DragMouse({0, -140}, {0, 140});
  DragMouse({0, -140}, {0, 140});
  EXPECT_FLOAT_EQ(ContentY(), 750) << "the bottom of the list meets the bottom of the view";
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  DragMouse({0, 140}, {0, -140}, 8);
  DragMouse({0, 140}, {0, -140}, 8);
  DragMouse({0, 140}, {0, -140}, 8);
  EXPECT_FLOAT_EQ(ContentY(), 150);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, SmallContentStaysAtTheTop) {
  content->transform.size = {400, 200};
  content->transform.position = {0, 0};
  scroll->Clamp();
  EXPECT_FLOAT_EQ(ContentY(), 150);
  DragMouse({0, 100}, {0, -100});
  EXPECT_FLOAT_EQ(ContentY(), 150);
  DragMouse({0, 60}, {0, 140});
  EXPECT_FLOAT_EQ(ContentY(), 150);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, DragOverARowScrollsAndDoesNotClickIt) {
  Tap({0, 100});
  EXPECT_EQ(RowClicks(), 1);
  DragMouse({0, 100}, {0, 130});
  EXPECT_EQ(RowClicks(), 1);
  EXPECT_FLOAT_EQ(ContentY(), 180);
}

TEST_F(ScrollTest, WheelScrollsTheListUnderTheMouse) {
  MouseMove(Screen({0, 0}));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1;  // towards the user: further down the list
  Feed(wheel);
  Step();
  EXPECT_FLOAT_EQ(ContentY(), 150 + scroll->scrollSensitivity);
  wheel.wheel.preciseY = 5;
  Feed(wheel);
  Step();
  EXPECT_FLOAT_EQ(ContentY(), 150);
}

TEST_F(ScrollTest, NormalisedPositionsMoveTheContent) {
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(ContentY(), 750);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(ContentY(), 450);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0) << "nothing to scroll sideways";
}

TEST_F(ScrollTest, HorizontalStripScrollsSideways) {
  scroll->vertical = false;
  scroll->horizontal = true;
  content->transform.size = {1200, 300};
  content->transform.pivot = {0, 0.5f};
  content->transform.position = {-200, 0};
  DragMouse({100, 0}, {-200, 50});
  EXPECT_FLOAT_EQ(content->transform.position.x, -500);
  EXPECT_FLOAT_EQ(content->transform.position.y, 0);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.375f);
  DragMouse({190, 0}, {-190, 0});
  DragMouse({190, 0}, {-190, 0});
  EXPECT_FLOAT_EQ(content->transform.position.x, -1000);
}

TEST_F(ScrollTest, ContentUnderAScaledParentMovesWithThePointer) {
  // The content sits under a holder scaled by 2: its own units are half a canvas pixel.
  GameObject& holder = world.CreateObject("Holder", view);
  holder.transform.scale = {2, 2};
  content->SetParent(&holder);
  scroll->content = "Holder/Content";  // a path below the view
  content->transform.size = {200, 450};
  content->transform.position = {0, 75};
  scroll->Clamp();
  DragMouse({0, -100}, {0, 100});
  EXPECT_FLOAT_EQ(content->transform.position.y, 175) << "200 canvas pixels are 100 content units";
}

}  // namespace
