// The inventory panel: the slide in and out (0.35 s, to y = -1200 and back), the requests it
// refuses, the VIEW/USE mode, and the keys Escape and "I".
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scene/close_inventory.h"
#include "tests/game/hud/hud_fixture.h"
#include "tests/game/state/test_input_lock.h"

namespace hudtest {
namespace {

using game::HUD;

// Opens, closes and blocks the inventory panel through direct calls, key events and taps, then
// checks the flags and objects that follow. A request raises showingInventory, movingInventory and
// processing at once, while Showing changes only when the slide ends. Open brings the panel fully
// down for tests that start from there. Saved items are written before the first Hud() call,
// because the grid is filled from that list when the HUD is built.
class InventoryTest : public HudFixture {
 protected:
  float PanelY() { return Hud().inventoryPanel->transform.position.y; }
  float BackdropAlpha() { return Hud().inventory->GetComponent<eng::Image>()->color.a; }
  void Open() {
    Hud().ShowInventory();
    Advance(HUD::kInventorySlide + 0.05);
    ASSERT_TRUE(Hud().Showing);
  }
};

TEST_F(InventoryTest, OpensBySlidingDownInAThirdOfASecond) {
  HUD& hud = Hud();
  hud.ShowInventory();
  EXPECT_TRUE(hud.showingInventory);
  EXPECT_TRUE(hud.movingInventory);
  EXPECT_TRUE(hud.processing);
  EXPECT_FALSE(hud.Showing);
  EXPECT_TRUE(Part("Blur")->activeSelf());
  EXPECT_TRUE(Part("BriefcaseOpen")->activeSelf());
  // Multi-touch goes off with the request and comes back once the panel has closed.
  EXPECT_FALSE(engine().input().multiTouchEnabled());
  EXPECT_FALSE(world().Find("RoomCanvas/BackButton/Back"));  // hidden while the panel is up
  // 0.2 s of the 0.35 s slide, so the panel must be between its two resting heights.
  Advance(0.2);
  EXPECT_LT(PanelY(), 0);
  EXPECT_GT(PanelY(), HUD::kInventoryOpenY);
  EXPECT_TRUE(hud.movingInventory);
  // 0.4 s in all, past the end of the slide.
  Advance(0.2);
  EXPECT_FLOAT_EQ(PanelY(), HUD::kInventoryOpenY);
  EXPECT_FLOAT_EQ(BackdropAlpha(), HUD::kInventoryDim);
  EXPECT_TRUE(hud.Showing);
  EXPECT_FALSE(hud.movingInventory);
  EXPECT_FALSE(hud.processing);
  EXPECT_EQ(hud.useButton->sprite, "Sprites/UI/HUD/use_selected");
  EXPECT_EQ(hud.viewButton->sprite, "Sprites/UI/HUD/view");
}

TEST_F(InventoryTest, ClosesBySlidingBackAndPutsTheItemDown) {
  game::Tools::SetPrefStringArray("items", {"Rope"});
  Open();
  HUD& hud = Hud();
  hud.gridManager->Select(hud.gridManager->GetGridItem("Rope"));
  hud.HideInventory(false);
  // The selection, the blur and the open briefcase change within the call; only the movement and
  // the flags that follow it wait for the slide.
  EXPECT_EQ(hud.gridManager->selectedItem, nullptr);
  EXPECT_FALSE(Part("Blur")->activeSelf());
  EXPECT_FALSE(Part("BriefcaseOpen")->activeSelf());
  EXPECT_TRUE(hud.Showing);  // until the slide ends
  Advance(HUD::kInventorySlide + 0.05);
  EXPECT_FLOAT_EQ(PanelY(), 0);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0);
  EXPECT_FALSE(hud.Showing);
  EXPECT_FALSE(hud.showingInventory);
  EXPECT_FALSE(hud.processing);
  EXPECT_TRUE(engine().input().multiTouchEnabled());
  EXPECT_NE(world().Find("RoomCanvas/BackButton/Back"), nullptr);
}

TEST_F(InventoryTest, TheBriefcaseButtonTogglesAndIgnoresRequestsWhileSliding) {
  HUD& hud = Hud();
  hud.ShowInventory();
  Advance(0.1);
  hud.ShowInventory();  // ignored: still sliding
  hud.HideInventory(false);
  // 0.4 s since the first request. Had either call in between been obeyed or kept for later, the
  // panel would not be resting open now.
  Advance(0.3);
  EXPECT_TRUE(hud.Showing);
  hud.ShowInventory();  // open: the button closes it
  Advance(HUD::kInventorySlide + 0.05);
  EXPECT_FALSE(hud.Showing);
  EXPECT_FLOAT_EQ(PanelY(), 0);
}

TEST_F(InventoryTest, RefusesToOpenWhileSomethingElseRuns) {
  // Each case sets up one obstacle and takes it away again, so that a leftover cannot be what
  // blocks the next case.
  const struct {
    const char* why;
    std::function<void(InventoryTest&)> arrange;
    std::function<void()> undo;
  } cases[] = {
      {"actions inactive", [](InventoryTest&) { testsupport::TestInputLock().Hold(); },
       [] { testsupport::TestInputLock().Release(); }},
      {"room change closing", [](InventoryTest&) { HUD::FadingOut = true; }, [] { HUD::FadingOut = false; }},
      {"room change opening", [](InventoryTest&) { HUD::FadingIn = true; }, [] { HUD::FadingIn = false; }},
      {"pause panel", [](InventoryTest& t) { t.world().CreateObject("PauseModal"); }, [] {}},
  };
  Hud();  // built first: a new HUD clears ActionsInactive
  for (const auto& c : cases) {
    c.arrange(*this);
    Hud().ShowInventory();
    // An accepted request raises this flag inside the call, so no frames are needed before the
    // check.
    EXPECT_FALSE(Hud().showingInventory) << c.why;
    c.undo();
    // The pause case's undo is empty because it has no access to the world, so its object is
    // removed here.
    if (eng::GameObject* p = world().Find("PauseModal")) world().Destroy(p);
    Frames(1);
  }
}

TEST_F(InventoryTest, ViewAndUseSwitchTheButtonsAndTheCornerText) {
  Open();
  HUD& hud = Hud();
  hud.ViewItem();
  EXPECT_EQ(hud.selectedAction, game::Action::VIEW);
  EXPECT_EQ(hud.viewButton->sprite, "Sprites/UI/HUD/view_selected");
  EXPECT_EQ(hud.useButton->sprite, "Sprites/UI/HUD/use");
  EXPECT_EQ(hud.mouseText->text, "Look at");
  hud.UseItem();
  EXPECT_EQ(hud.selectedAction, game::Action::USE);
  EXPECT_EQ(hud.useButton->sprite, "Sprites/UI/HUD/use_selected");
  EXPECT_EQ(hud.mouseText->text, "Use");
  // The empty text is a marker: if the second UseItem did its work again, it would write "Use"
  // back.
  hud.UpdateMouseText("");
  hud.UseItem();  // already USE: nothing changes
  EXPECT_EQ(hud.mouseText->text, "");
  // Leaving USE first makes the return to it on closing visible.
  hud.ViewItem();
  hud.HideInventory(false);
  EXPECT_EQ(hud.selectedAction, game::Action::USE);  // closing always goes back to USE
}

TEST_F(InventoryTest, KeysVAndCChooseTheActionWhileTheInventoryShows) {
  HUD& hud = Hud();
  // The controller is brought up before any key is sent; its return value is not needed.
  game::GameController::Instance();
  Key('v');
  EXPECT_EQ(hud.selectedAction, game::Action::USE);  // closed: the key does nothing
  Open();
  Key('v');
  EXPECT_EQ(hud.selectedAction, game::Action::VIEW);
  Key('c');
  EXPECT_EQ(hud.selectedAction, game::Action::USE);
}

TEST_F(InventoryTest, KeyIOpensAndClosesTheInventory) {
  HUD& hud = Hud();
  Key('i');
  // Key has already run two frames, one for the press and one for the release, so the slide's own
  // length is enough here.
  Advance(HUD::kInventorySlide);
  EXPECT_TRUE(hud.Showing);
  // Some text is put up so that clearing it on close can be seen.
  hud.UpdateMouseText("Rope");
  Key('i');
  EXPECT_EQ(hud.mouseText->text, "");
  Advance(HUD::kInventorySlide);
  EXPECT_FALSE(hud.Showing);
}

// Changes only the scene that SetUp loads; the helpers stay those of InventoryTest.
class InventoryDoorsTest : public InventoryTest {
  const char* FirstScene() const override { return "TestDoors"; }
};

TEST_F(InventoryDoorsTest, KeyIDoesNothingInADoorScene) {
  Hud();
  Key('i');
  // Waits a full slide, so a panel that opened late would be noticed too.
  Advance(HUD::kInventorySlide);
  EXPECT_FALSE(Hud().showingInventory);
}

TEST_F(InventoryTest, EscapeClosesTheInventoryFirstThenPuttingDownThenPauses) {
  game::Tools::SetPrefStringArray("items", {"Rope"});
  HUD& hud = Hud();
  game::GameController::Instance();
  Open();
  Key(SDLK_ESCAPE);
  Advance(HUD::kInventorySlide);
  EXPECT_FALSE(hud.Showing);
  EXPECT_FALSE(world().Find("PauseModal"));

  // Selected only now, since closing the inventory puts the item down.
  hud.gridManager->Select(hud.gridManager->GetGridItem("Rope"));
  Key(SDLK_ESCAPE);
  EXPECT_EQ(hud.gridManager->selectedItem, nullptr);
  EXPECT_FALSE(world().Find("PauseModal"));

  // With the panel closed and the hand empty, the third press is the one that pauses. Time scale
  // is 0 afterwards, so step any added checks with Frames, which counts frames, and not with
  // Advance, which waits for game time to pass.
  Key(SDLK_ESCAPE);
  EXPECT_NE(world().Find("PauseModal"), nullptr);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 0);
}

TEST_F(InventoryTest, EscapeRemovesAConfirmHelpPanelAndNothingElse) {
  Hud();
  game::GameController::Instance();
  Open();
  // Put up over an open inventory, so one Escape has two things it could close and must take only
  // this one.
  world().CreateObject("ConfirmHelpModal");
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(world().Find("ConfirmHelpModal"));
  EXPECT_TRUE(Hud().Showing);
}

TEST_F(InventoryTest, ATapOnTheBackgroundDismissesACommentAndLeavesTheBriefcaseOpen) {
  Open();
  HUD& hud = Hud();
  auto* background = hud.inventory->GetComponent<game::CloseInventory>();
  ASSERT_NE(background, nullptr);
  hud.Shout("a.comment");
  Advance(0.3);  // past the tap guard
  ASSERT_TRUE(hud.IsDialogShouting());
  // The handler is called directly with a default event, so no pointer position or hit test takes
  // part.
  background->OnPointerClick(eng::PointerEventData{});
  EXPECT_FALSE(hud.IsDialogShouting()) << "the comment goes";
  // Waits out a whole slide: a close wrongly started by the first tap would have finished and
  // cleared Showing.
  Advance(HUD::kInventorySlide + 0.05);
  EXPECT_TRUE(hud.Showing) << "the briefcase stays open";
  background->OnPointerClick(eng::PointerEventData{});
  Advance(HUD::kInventorySlide + 0.05);
  EXPECT_FALSE(hud.Showing) << "with nothing up, the next tap closes it";
}

TEST_F(InventoryTest, AddItemGoesThroughTheGridAndRemoveItemToo) {
  HUD& hud = Hud();
  EXPECT_TRUE(hud.AddItem("Rope", false));
  // The saved list is what a new HUD fills its grid from, so adding and removing have to reach it
  // and not just the panel.
  EXPECT_EQ(game::Tools::GetPrefStringArray("items"), game::StringList({"Rope"}));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("picked_item_Rope"));
  hud.RemoveItem("Rope");
  EXPECT_TRUE(game::Tools::GetPrefStringArray("items").empty());
}

}  // namespace
}  // namespace hudtest
