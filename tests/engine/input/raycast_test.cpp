// What a press reaches: UI over world, the top-most UI sibling and canvas, objects skipped when
// inactive, not raycast targets, under a non-blocking CanvasGroup or masked out; world colliders
// by sorting order and scene order; nothing in the letterbox.
#include <gtest/gtest.h>

#include "engine/input/raycast.h"
#include "tests/engine/input/pointer_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;
using pointertest::Box;
using pointertest::PointerTest;

// Places UI rects and world colliders at known points, asks the EventSystem what lies under a
// point and compares names. TopAt turns a canvas point into screen pixels with the fixture's
// viewport and gives the top hit's name, while WorldBox builds a collider object outside the
// canvas. The queries read the world, viewport and camera directly, so no input is fed and no
// frame is stepped. A change made between two queries therefore has to show in the very next one.
class Raycast : public PointerTest {
 protected:
  std::string TopAt(Vec2 canvasPoint) {
    GameObject* o = events.ObjectUnder(world, Screen(canvasPoint), viewport, camera);
    return o ? o->name : "";
  }
  // The sorting order lives on the graphic, so `sortingOrder` has no effect unless `withGraphic`
  // is true. Positions and sizes are in world units here, not canvas pixels as in Ui.
  eng::BoxCollider2D& WorldBox(const std::string& name, Vec2 at, Vec2 size, int sortingOrder = 0,
                               bool withGraphic = false) {
    GameObject& o = Thing(name, at);
    auto& c = o.AddComponent<eng::BoxCollider2D>();
    c.size = size;
    if (withGraphic) o.AddComponent<Box>().sortingOrder = sortingOrder;
    return c;
  }
};

TEST_F(Raycast, UiIsHitBeforeTheWorldBehindIt) {
  WorldBox("Door", {0, 0}, {2, 2});
  Ui("Panel", {0, 0}, {100, 100});
  EXPECT_EQ(TopAt({0, 0}), "Panel");
  EXPECT_EQ(TopAt({80, 0}), "Door");  // outside the panel, inside the door (1 unit = 100 px)
  // The door is 2 units wide, so it ends 100 pixels from the centre and 150 misses it.
  EXPECT_EQ(TopAt({150, 0}), "");
  EXPECT_TRUE(events.IsPointerOverUI(world, Screen({0, 0}), viewport, camera));
  EXPECT_FALSE(events.IsPointerOverUI(world, Screen({80, 0}), viewport, camera));

  // The list runs from front to back, with the UI hit ahead of the world hit.
  const std::vector<GameObject*> all = events.ObjectsUnder(world, Screen({0, 0}), viewport, camera);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "Panel");
  EXPECT_EQ(all[1]->name, "Door");
}

TEST_F(Raycast, LaterSiblingIsOnTopAndOrderCanChange) {
  Ui("Back", {0, 0}, {100, 100});
  // Front covers x from -30 to 70 and Back from -50 to 50, so at x = 0 both are hit and sibling
  // order alone decides.
  GameObject& front = Ui("Front", {20, 0}, {100, 100});
  EXPECT_EQ(TopAt({0, 0}), "Front");
  front.SetAsFirstSibling();
  EXPECT_EQ(TopAt({0, 0}), "Back");
  EXPECT_EQ(TopAt({65, 0}), "Front");  // only Front reaches there
}

TEST_F(Raycast, ChildDrawsOverItsParent) {
  GameObject& parent = Ui("Parent", {0, 0}, {200, 200});
  Ui("Child", {0, 0}, {50, 50}, &parent);
  EXPECT_EQ(TopAt({0, 0}), "Child");
  EXPECT_EQ(TopAt({90, 90}), "Parent");
}

TEST_F(Raycast, HigherCanvasSortingOrderWinsWhateverTheSceneOrder) {
  GameObject& top = world.CreateObject("TopCanvas");
  top.layer = eng::Layer::UI;
  top.AddComponent<eng::Canvas>().sortingOrder = 10;
  // Moved behind the fixture's canvas in scene order, so Popup can win only through the sorting
  // order of 10.
  top.SetAsFirstSibling();
  Ui("Popup", {0, 0}, {100, 100}, &top);
  Ui("Hud", {0, 0}, {100, 100});
  EXPECT_EQ(TopAt({0, 0}), "Popup");
}

// The cover on top is left out of the hit test in each of these ways.
enum class Skip { Inactive, InactiveParent, NotRaycastTarget, GroupNotBlocking, GraphicDisabled, Destroyed };

class RaycastSkip : public Raycast, public ::testing::WithParamInterface<Skip> {};

TEST_P(RaycastSkip, CoverIsPassedOver) {
  Ui("Below", {0, 0}, {100, 100});
  GameObject& holder = world.CreateObject("Holder", canvas);
  GameObject& cover = Ui("Cover", {0, 0}, {100, 100}, &holder);
  // Without this check, "Below" at the end could also mean that Cover was never hit at all.
  ASSERT_EQ(TopAt({0, 0}), "Cover");
  switch (GetParam()) {
    case Skip::Inactive: cover.SetActive(false); break;
    case Skip::InactiveParent: holder.SetActive(false); break;
    case Skip::NotRaycastTarget: cover.GetComponent<Box>()->raycastTarget = false; break;
    // The group sits on the parent, so this also checks that its setting reaches down to the
    // cover.
    case Skip::GroupNotBlocking: holder.AddComponent<eng::CanvasGroup>().blocksRaycasts = false; break;
    case Skip::GraphicDisabled: cover.GetComponent<Box>()->SetEnabled(false); break;
    // No frame ends between this call and the query, so a destroyed object has to drop out of the
    // hit test at once.
    case Skip::Destroyed: world.Destroy(&cover); break;
  }
  EXPECT_EQ(TopAt({0, 0}), "Below");
}

// Each value runs as its own test with a fresh world. A new Skip value is tested only once it is
// listed here.
INSTANTIATE_TEST_SUITE_P(Ways, RaycastSkip,
                         ::testing::Values(Skip::Inactive, Skip::InactiveParent, Skip::NotRaycastTarget,
                                           Skip::GroupNotBlocking, Skip::GraphicDisabled, Skip::Destroyed));

TEST_F(Raycast, AlphaZeroStillCatchesPointers) {
  // A transparent full-screen catcher is how taps on "nothing" are caught.
  Ui("Below", {0, 0}, {100, 100});
  GameObject& catcher = Ui("Catcher", {0, 0}, {1920, 1080});
  // Both sources of transparency are set to zero, the graphic's own colour and the group's alpha,
  // and neither may stop the hit.
  catcher.GetComponent<Box>()->color.a = 0;
  catcher.AddComponent<eng::CanvasGroup>().alpha = 0;
  EXPECT_EQ(TopAt({0, 0}), "Catcher");
}

TEST_F(Raycast, MaskedOutPartsAreNotHit) {
  GameObject& view = Ui("View", {0, 0}, {100, 100});
  view.AddComponent<eng::RectMask>();
  view.GetComponent<Box>()->raycastTarget = false;
  // The row spans x from -200 to 200 but the mask only -50 to 50, so x = 150 is inside the row's
  // rect and outside the mask.
  Ui("Row", {0, 0}, {400, 20}, &view);
  EXPECT_EQ(TopAt({0, 0}), "Row");
  EXPECT_EQ(TopAt({150, 0}), "") << "the row runs on under the mask but cannot be tapped there";
}

TEST_F(Raycast, RotatedAndScaledUiRects) {
  GameObject& bar = Ui("Bar", {0, 0}, {200, 20});
  // A quarter turn leaves the 200 x 20 bar reaching 100 up and down but only 10 sideways, which
  // swaps the hit and the miss below.
  bar.transform.rotation = 90;
  EXPECT_EQ(TopAt({0, 90}), "Bar");
  EXPECT_EQ(TopAt({90, 0}), "");
  bar.transform.rotation = 0;
  // Doubled, the bar reaches 200 sideways and 20 up, so (190, 15) is inside it, though outside the
  // unscaled 100 by 10.
  bar.transform.scale = {2, 2};
  EXPECT_EQ(TopAt({190, 15}), "Bar");
}

TEST_F(Raycast, WorldTopmostIsHighestSortingOrderThenLaterInScene) {
  WorldBox("Early", {0, 0}, {2, 2}, 5, /*withGraphic=*/true);
  WorldBox("Late", {0, 0}, {2, 2}, 0, /*withGraphic=*/true);
  WorldBox("Bare", {0, 0}, {2, 2});  // no graphic: sorting order 0, latest in the scene
  EXPECT_EQ(TopAt({0, 0}), "Early");
  // With all three at sorting order 0, scene order decides: Bare came last and is on top, then
  // Late, then Early.
  world.Find("Early")->GetComponent<Box>()->sortingOrder = 0;
  EXPECT_EQ(TopAt({0, 0}), "Bare");
  const std::vector<GameObject*> all = events.ObjectsUnder(world, Screen({0, 0}), viewport, camera);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1]->name, "Late");
  EXPECT_EQ(all[2]->name, "Early");
}

TEST_F(Raycast, WorldCollidersSkipInactiveDisabledAndUiLayerObjects) {
  auto& c = WorldBox("Door", {0, 0}, {2, 2});
  EXPECT_EQ(TopAt({0, 0}), "Door");
  c.SetEnabled(false);
  EXPECT_EQ(TopAt({0, 0}), "");
  // Switched back on so that the next miss can come only from the inactive object.
  c.SetEnabled(true);
  c.gameObject().SetActive(false);
  EXPECT_EQ(TopAt({0, 0}), "");
  // Door is still inactive, so this huge collider under the canvas is the only one that could
  // answer, and it must not.
  GameObject& onCanvas = world.CreateObject("OnCanvas", canvas);
  onCanvas.AddComponent<eng::BoxCollider2D>().size = {2000, 2000};
  EXPECT_EQ(TopAt({0, 0}), "");
}

TEST_F(Raycast, WorldFollowsTheCamera) {
  WorldBox("Door", {5, 0}, {1, 1});
  EXPECT_EQ(TopAt({0, 0}), "");
  camera.position = {5, 0};
  EXPECT_EQ(TopAt({0, 0}), "Door");
  camera.orthographicSize = 10.8f;  // 50 canvas pixels per unit now
  // The door's half width of 0.5 units is now 25 pixels, so 20 hits and 30 misses. At the old
  // scale of 100 pixels a unit, 30 would still hit.
  EXPECT_EQ(TopAt({20, 0}), "Door");
  EXPECT_EQ(TopAt({30, 0}), "");
}

TEST_F(Raycast, LetterboxReachesNothing) {
  viewport.screenWidth = 2120;  // 100 pixels of bars left and right
  // Wider than the picture on purpose, so its rect alone would reach into the bars. The points
  // below are raw screen pixels: the picture runs from 100 to 2020, which leaves 50 and 2100 in
  // the bars.
  Ui("Catcher", {0, 0}, {4000, 4000});
  EXPECT_NE(events.ObjectUnder(world, {150, 540}, viewport, camera), nullptr);
  EXPECT_EQ(events.ObjectUnder(world, {50, 540}, viewport, camera), nullptr);
  EXPECT_EQ(events.ObjectUnder(world, {2100, 540}, viewport, camera), nullptr);
}

}  // namespace
