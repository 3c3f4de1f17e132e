// The item banner (0.5 s in, 2 s up, 0.5 s out, one banner after another), the item in hand,
// and the flight of a picked item's sprite to the briefcase corner.
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/localization/string_tools.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

using game::HUD;

// Drives the HUD's item banner and sprite flight through simulated time and reads the results from
// the HUD's own objects. The helpers look the banner up afresh at each call, so they show its
// state at that moment. Picks enter through ShowPickedItem and leave through a queue, while
// showingPickedItem, queuedItems and the tween ids tell which stage has been reached. The tests
// call the HUD directly, then step frames with Advance or Frames before checking anything that
// takes time.
class BannerTest : public HudFixture {
 protected:
  eng::GameObject* Banner() { return Hud().pickedItem; }
  std::string Name() { return Banner()->Child("Name")->GetComponent<eng::Text>()->text; }
  float Alpha() { return Banner()->GetComponent<eng::Graphic>()->color.a; }
};

TEST_F(BannerTest, APickedItemShowsWithItsNameForThreeSeconds) {
  HUD& hud = Hud();
  hud.ShowPickedItem("Lamp");
  EXPECT_TRUE(hud.showingPickedItem);
  EXPECT_TRUE(Banner()->activeSelf());
  EXPECT_EQ(Name(), "Oil lamp");
  EXPECT_EQ(Banner()->Child("Item")->GetComponent<eng::Image>()->sprite, "Sprites/Items/DogItems/Lamp");
  EXPECT_TRUE(engine().tweens().IsTweening(HUD::kPickSequenceId));
  // A quarter second is half of the fade in, so the alpha must lie strictly between 0 and 1.
  Advance(0.25);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  EXPECT_TRUE(Part("BriefcaseOpen")->activeSelf());
  Advance(0.5);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // About 2.75 s in all: past the 2.5 s where the fade out starts, but short of the end at 3 s.
  Advance(2.0);
  EXPECT_FALSE(Part("BriefcaseOpen")->activeSelf());  // closes as the banner starts to go
  EXPECT_TRUE(hud.showingPickedItem);
  Advance(0.3);
  EXPECT_FALSE(hud.showingPickedItem);
  EXPECT_FALSE(Banner()->activeSelf());
}

TEST_F(BannerTest, ThreePickUpsInARowShowThreeBannersOneAfterAnother) {
  HUD& hud = Hud();
  hud.ShowPickedItem("Rope");
  hud.ShowPickedItem("Key");
  hud.ShowPickedItem("Bone");
  // The first pick shows at once and never waits in the queue, so three picks leave two.
  EXPECT_EQ(hud.queuedItems.size(), 2u);
  const double start = now();
  const char* expected[] = {"Rope", "Brass key", "Bone"};
  // Each wait is measured from start, so rounding up to whole frames does not add up over the
  // loop. For i = 1 the target is 4.5 s, the middle of the second banner, which runs from 3 to 6
  // s.
  for (int i = 0; i < 3; ++i) {
    // Half-way through each banner's three seconds.
    Advance(start + 3.0 * i + 1.5 - now());
    EXPECT_TRUE(hud.showingPickedItem) << i;
    EXPECT_EQ(Name(), expected[i]) << i;
    EXPECT_EQ(hud.queuedItems.size(), 2u - i) << i;
  }
  // Three banners take 9 s; the extra 0.1 s leaves room for the frames on which one hands over to
  // the next.
  Advance(start + 9.1 - now());
  EXPECT_FALSE(hud.showingPickedItem);
  EXPECT_FALSE(Banner()->activeSelf());
}

TEST_F(BannerTest, AnItemInHandKeepsItsBannerAndTheNewOneWaits) {
  game::Tools::SetPrefStringArray("items", {"Rope"});
  HUD& hud = Hud();
  // Selecting in the grid and showing the in-hand banner are separate calls, so both are made
  // here.
  hud.gridManager->Select(hud.gridManager->GetGridItem("Rope"));
  hud.ShowSelectedItem("Rope");
  Advance(0.6);
  EXPECT_TRUE(Banner()->activeSelf());
  EXPECT_EQ(Name(), game::StringTools::GetString("Rope"));  // the item in hand is named too
  EXPECT_NE(Name(), "");
  EXPECT_FLOAT_EQ(Alpha(), 1);

  // The pick drops the grid selection at once, but the in-hand banner stays up and sends the new
  // item to the queue.
  hud.ShowPickedItem("Key");
  EXPECT_EQ(hud.gridManager->selectedItem, nullptr);
  ASSERT_EQ(hud.queuedItems.size(), 1u);
  // Longer than a whole 3 s banner, so Key is held back by the in-hand banner and not merely late.
  Advance(4.0);
  EXPECT_FALSE(hud.showingPickedItem);  // still waiting for the in-hand banner to go
  EXPECT_EQ(hud.queuedItems.size(), 1u);

  hud.HideSelectedItem();
  EXPECT_TRUE(hud.fadingOutSelectedItem);
  // The queued banner starts when this fade ends, with no further call.
  Advance(HUD::kSelectedHide + 0.05);
  EXPECT_FALSE(hud.fadingOutSelectedItem);
  EXPECT_TRUE(hud.showingPickedItem);
  EXPECT_EQ(Name(), "Brass key");
  EXPECT_TRUE(hud.queuedItems.empty());
}

TEST_F(BannerTest, KillPickedItemsStopsTheBannerAndTheNextPickShowsAgain) {
  HUD& hud = Hud();
  hud.ShowPickedItem("Rope");
  hud.ShowPickedItem("Key");
  Advance(0.3);
  // Called during the fade in with Key still queued, so both the running sequence and the waiting
  // item have to go.
  hud.KillPickedItems();
  EXPECT_FALSE(engine().tweens().IsTweening(HUD::kPickSequenceId));
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(Part("BriefcaseOpen")->activeSelf());
  EXPECT_FALSE(hud.showingPickedItem);
  EXPECT_TRUE(hud.queuedItems.empty());
  // A showingPickedItem left true would send Bone to the queue instead of the screen.
  hud.ShowPickedItem("Bone");
  EXPECT_TRUE(hud.showingPickedItem);
  EXPECT_EQ(Name(), "Bone");
}

TEST_F(BannerTest, TheBannerOutlivesARoomChange) {
  HUD& hud = Hud();
  hud.ShowPickedItem("Rope");
  Advance(0.3);
  // What every room's clean-up does: every tween goes but the HUD's own.
  engine().tweens().KillAllExcept({HUD::kPickSequenceId, HUD::kItemMoveId, "pager_effect"});
  world().LoadScene("HudRoomB");
  // With the 0.3 s before the room change this passes the banner's full 3 s, so its sequence must
  // have kept running to the end.
  Advance(3.0);
  EXPECT_FALSE(hud.showingPickedItem);
  EXPECT_FALSE(Banner()->activeSelf());
}

TEST_F(BannerTest, AMissingPictureIsLoggedAndTheBannerStillNamesTheItem) {
  // The capture has to exist before the call whose message it is to hold.
  eng::log::Capture log;
  HUD& hud = Hud();
  hud.ShowPickedItem("Basket");
  EXPECT_TRUE(log.Contains("ShowPickedItem faild. Item is: Basket"));
  EXPECT_TRUE(hud.showingPickedItem);
  EXPECT_EQ(Name(), "Basket");
  EXPECT_FALSE(Banner()->Child("Item")->GetComponent<eng::Image>()->enabled());
}

TEST_F(BannerTest, APickedSpriteFliesToTheBriefcaseCornerAndGoes) {
  HUD& hud = Hud();
  eng::GameObject* rope = world().Find("Rope");
  ASSERT_NE(rope, nullptr);
  // MoveItem flies a copy named after the item with "Flying" added, and hides the scene's own
  // object.
  hud.MoveItem("Rope", false);
  EXPECT_FALSE(rope->activeSelf());  // the scene's sprite goes at once
  EXPECT_FLOAT_EQ(rope->GetComponent<eng::SpriteRenderer>()->color.a, 0);
  eng::GameObject* copy = world().Find("RopeFlying");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<eng::SpriteRenderer>()->sortingOrder, 10);
  EXPECT_FALSE(copy->GetComponent<eng::Collider2D>()->enabled());
  EXPECT_TRUE(engine().tweens().IsTweening(HUD::kItemMoveId));

  // The copy is destroyed when it lands, so its end is checked through a handle; the raw pointer
  // must not be used after that.
  eng::ObjectHandle handle = copy->Handle();
  Advance(HUD::kFlight - 0.05);
  ASSERT_FALSE(handle.expired());
  EXPECT_GT(copy->transform.position.x, -3);
  const float alpha = copy->GetComponent<eng::SpriteRenderer>()->color.a;
  // Near the end the alpha is close to kFlightAlpha but has not reached it.
  EXPECT_LT(alpha, 0.45f);
  EXPECT_GT(alpha, HUD::kFlightAlpha);
  Advance(0.1);
  EXPECT_TRUE(handle.expired());
  EXPECT_FALSE(engine().tweens().IsTweening(HUD::kItemMoveId));
}

TEST_F(BannerTest, TheFlightHeadsForTheCornerPlusTheSpritesHalfSizeWithAnEaseInSine) {
  HUD& hud = Hud();
  const eng::Vec2 start = world().Find("Rope")->WorldPosition();
  hud.MoveItem("Rope", false);
  eng::GameObject* copy = world().Find("RopeFlying");
  ASSERT_NE(copy, nullptr);
  const eng::Viewport view = engine().viewport();
  const eng::Vec2 corner = view.ScreenToWorld({static_cast<float>(view.screenWidth), 0}, engine().camera());
  const eng::Vec2 e = copy->GetComponent<eng::SpriteRenderer>()->Extents();
  // The target adds the half-size on both axes: a corner at (8, -5) and extents of (0.5, 0.25)
  // would give (8.5, -4.75).
  const eng::Vec2 target{corner.x + e.x, corner.y + e.y};
  // One frame before the end: 17 of the 18 frames of 0.6 s.
  Frames(17);
  const float t = 17.f / 18.f;
  // At t = 17/18 this is 1 - cos(85 degrees), about 0.913, so the sprite has covered some 91% of
  // the way with one frame left.
  const float eased = 1 - std::cos(t * 3.14159265f / 2);
  EXPECT_NEAR(copy->transform.position.x, start.x + (target.x - start.x) * eased, 1e-2);
  EXPECT_NEAR(copy->transform.position.y, start.y + (target.y - start.y) * eased, 1e-2);
}

TEST_F(BannerTest, AnInactiveItemIsSwitchedOnUnderItemsBeforeItFlies) {
  HUD& hud = Hud();
  hud.MoveItem("Basket", false);
  EXPECT_NE(world().Find("BasketFlying"), nullptr);
}

TEST_F(BannerTest, AFlightWithNothingToFlyIsLogged) {
  eng::log::Capture log;
  Hud().MoveItem("Nothing", false);
  EXPECT_TRUE(log.Contains("MoveItem failed. Item is: Nothing"));
  // The failed call must not leave a tween running under the flight's id.
  EXPECT_FALSE(engine().tweens().IsTweening(HUD::kItemMoveId));
}

}  // namespace
}  // namespace hudtest
