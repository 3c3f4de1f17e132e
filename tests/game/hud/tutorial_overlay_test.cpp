// The tutorial overlay: each step shown again after a restart (its elements alone, the inventory
// reopened without advancing, the item put back in hand), advancing, the step counter that never
// falls, the drag-only step 5 through the real pointer path, skipping for good, the last step,
// the pulse, and a step that cannot show.
#include "engine/render/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud/named_objects.h"
#include "game/hud/tutorial_background.h"
#include "tests/game/hud/tutorial_fixture.h"

namespace hudtest {
namespace {

using game::HUD;
using game::TutorialOverlay;
namespace Tools = game::Tools;

// Puts the game at a chosen tutorial step with RestartAt, shows it with
// TutorialOverlay::ResumeTutorial, then acts as the player would and checks what followed. Two
// step numbers matter throughout: hud.tutorialStep is the step on screen, while the saved
// TutorialStep pref is the progress, and they can differ. TutorialStop is the pref that ends the
// tutorial for good. ExpectOnly and SelectedName read the overlay and the item in hand back from
// the HUD.
class TutorialTest : public TutorialFixture {
 protected:
  static bool NamedObjectsExist(const char* name) { return game::NamedObjects::Exists(name); }
  // The items a player has at each step of the case.
  static game::StringList ItemsAt(int step) {
    // The items follow the case: nothing up to step 2, the rope at 3, rope and basket at 4 and 5,
    // and from 6 on the single BasketRope they were tied into.
    if (step <= 2) return {};
    if (step == 3) return {"MonsterRope"};
    if (step <= 5) return {"MonsterRope", "Basket"};
    return {"BasketRope"};
  }
  // A player who quit at `step`: the saved state as the case leaves it, then a fresh HUD.
  void RestartAt(int step) {
    // Both prefs are written before Hud() is called, so the new HUD starts from them.
    Tools::SetPrefInt("TutorialStep", step);
    Tools::SetPrefStringArray("items", ItemsAt(step));
    Hud();
    Frames(1);
  }
  // Only this step's four elements are on.
  void ExpectOnly(int step) {
    // Goes through all seven steps and not just the wanted one, so an element left on from another
    // step fails too. At step 4, for example, Circle4 must be on and Circle5 off.
    for (int n = 1; n <= 7; ++n) {
      for (const char* kind : {"Circle", "Background"}) {
        eng::GameObject* e = Circles(TutorialOverlay::ElementPath(kind, n));
        ASSERT_NE(e, nullptr) << kind << n;
        EXPECT_EQ(e->activeSelf(), n == step) << kind << n;
      }
      for (const char* kind : {"Text", "Arrow"}) {
        eng::GameObject* e = Texts(TutorialOverlay::ElementPath(kind, n));
        ASSERT_NE(e, nullptr) << kind << n;
        EXPECT_EQ(e->activeSelf(), n == step) << kind << n;
      }
    }
  }
  std::string SelectedName() {
    // An empty string stands for no item in hand, matching the empty inHand of ResumeCase.
    return Hud().gridManager->selectedItem ? Hud().gridManager->selectedItem->itemName : "";
  }
};

// What a restart at one step should give: whether the inventory is reopened, and the name of the
// selected item, empty for none.
struct ResumeCase {
  int step;
  bool opensInventory;
  const char* inHand;
};

class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResumeTest, ShowsTheStepAgainAsTheCaseLeftIt) {
  const ResumeCase c = GetParam();
  RestartAt(c.step);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, c.step);
  // Lets a reopened inventory finish its slide, because hud.Showing is compared below.
  Advance(HUD::kInventorySlide + 0.1);
  EXPECT_TRUE(hud.IsTutorialShowing());
  EXPECT_EQ(hud.tutorialStep, c.step);
  ExpectOnly(c.step);
  EXPECT_EQ(hud.Showing, c.opensInventory);
  // Opening the inventory for the player is not the player's action: the step stays.
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), c.step);
  EXPECT_EQ(SelectedName(), c.inHand);
  // Tests the first character, so the caption is checked only when an item name is given.
  if (*c.inHand) {
    EXPECT_EQ(hud.mouseText->text, game::StringTools::GetString("use_in", game::StringTools::GetString(c.inHand)));
    EXPECT_EQ(hud.mouseTextTut->text, hud.mouseText->text);
  }
  EXPECT_FALSE(Tools::GetPrefBool("TutorialStop"));
}

INSTANTIATE_TEST_SUITE_P(EverySteps, TutorialResumeTest,
                         ::testing::Values(ResumeCase{1, false, ""}, ResumeCase{2, false, ""}, ResumeCase{3, false, ""},
                                           ResumeCase{4, false, ""}, ResumeCase{5, true, ""}, ResumeCase{6, true, ""},
                                           ResumeCase{7, false, "BasketRope"}),
                         [](const auto& p) { return "Step" + std::to_string(p.param.step); });

TEST_F(TutorialTest, ResumingAnInventoryStepWaitsForTheRoomChangeToEnd) {
  RestartAt(5);
  // Raised by hand to imitate a curtain that is still opening, with no real room change behind it.
  HUD::FadingIn = true;  // the curtain is still opening
  TutorialOverlay::ResumeTutorial(Hud(), 5);
  Advance(0.5);
  // After half a second the slide must not even have begun, so the wait depends on the flag and
  // not on a delay.
  EXPECT_FALSE(Hud().showingInventory);
  HUD::FadingIn = false;
  Advance(HUD::kInventorySlide + 0.1);
  EXPECT_TRUE(Hud().Showing);
  EXPECT_EQ(Hud().tutorialStep, 5);
  // The delayed opening is still the overlay's doing, so the saved step must not move to 6.
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), 5);
}

TEST_F(TutorialTest, OpeningTheInventoryAdvancesWhenThePlayerDoesIt) {
  RestartAt(4);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, 4);
  ASSERT_TRUE(hud.IsTutorial());
  // The same call a player's tap leads to. Step 4 asks for exactly this, so here, unlike on a
  // resume, opening the inventory advances the tutorial.
  hud.ShowInventory();
  Advance(HUD::kInventorySlide + 0.1);
  EXPECT_EQ(hud.tutorialStep, 5);
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), 5);
  ExpectOnly(5);
  EXPECT_TRUE(hud.IsTutorialDragActivated());
}

// The marks of a step inside the briefcase wait for it to have slid open.
TEST_F(TutorialTest, StepFivesMarksShowOnlyOnceTheBriefcaseHasSlidOpen) {
  RestartAt(4);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, 4);
  Frames(1);
  eng::GameObject* inside = hud.circlesTutorial->Child("UI");
  ASSERT_NE(inside, nullptr);
  // A missing CanvasGroup counts as fully visible, since the group may not exist until the marks
  // have been hidden.
  auto alpha = [inside] {
    const auto* group = inside->GetComponent<eng::CanvasGroup>();
    return group ? group->alpha : 1.f;
  };
  EXPECT_FLOAT_EQ(alpha(), 1) << "step 4 marks the briefcase button itself";
  hud.ShowInventory();
  // Two frames are enough for the step to advance but far too few for the slide to end, which is
  // the moment the marks must be hidden.
  Frames(2);
  ASSERT_EQ(hud.tutorialStep, 5);
  EXPECT_TRUE(hud.movingInventory);
  EXPECT_FLOAT_EQ(alpha(), 0) << "hidden while the briefcase slides";
  Advance(HUD::kInventorySlide + 0.1);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_TRUE(hud.IsTutorialDragActivated()) << "the drag step is on all along";
}

TEST_F(TutorialTest, TheEntranceShowsStepOneButNeverLowersTheSavedStep) {
  RestartAt(5);
  HUD& hud = Hud();
  // Shows step 1 while the saved progress is 5, as when the player comes through the entrance
  // again.
  TutorialOverlay::ResumeTutorial(hud, 1);
  ExpectOnly(1);
  hud.UpdateTutorial();  // through the door
  EXPECT_EQ(hud.tutorialStep, 2);
  // The step on screen went from 1 to 2, but the saved one keeps the higher value: 2 is below 5,
  // so it is not written.
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), 5);
}

TEST_F(TutorialTest, StepFiveTakesOnlyADragAndTheDragTiesTheTrap) {
  RestartAt(5);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, 5);
  Advance(HUD::kInventorySlide + 0.1);
  ASSERT_TRUE(hud.Showing);
  game::GridItem* rope = hud.gridManager->GetGridItem("MonsterRope");
  game::GridItem* basket = hud.gridManager->GetGridItem("Basket");
  ASSERT_TRUE(rope && basket);
  // Both points are taken while the inventory is open and still, before the tap and the drag that
  // use them.
  const eng::Vec2 from = ScreenOf(rope->gameObject());
  const eng::Vec2 to = ScreenOf(basket->gameObject());
  // A plain tap would normally select the item; in this step it must neither select the rope, nor
  // advance, nor close the inventory.
  TapAt(from);
  EXPECT_EQ(hud.gridManager->selectedItem, nullptr);
  EXPECT_EQ(hud.tutorialStep, 5);
  EXPECT_TRUE(hud.Showing);
  // Dropping the rope on the basket replaces it with BasketRope and advances to step 6, all
  // through mouse events.
  DragTo(from, to);
  EXPECT_NE(hud.gridManager->GetGridItem("BasketRope"), nullptr);
  EXPECT_EQ(hud.gridManager->GetGridItem("MonsterRope"), nullptr);
  EXPECT_EQ(hud.tutorialStep, 6);
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), 6);
  ExpectOnly(6);
  EXPECT_FALSE(hud.IsTutorialDragActivated());
}

TEST_F(TutorialTest, TheCoverCatchesTapsOutsideTheHole) {
  RestartAt(4);
  HUD& hud = Hud();
  // Turns the icons on, so that the pause button is really there and only the cover can be what
  // stops its tap.
  hud.ShowIcons();
  TutorialOverlay::ResumeTutorial(hud, 4);
  Frames(1);
  // The pause button is under the cover: its tap does nothing.
  TapAt(ScreenOf(*hud.menuButton));
  EXPECT_FALSE(NamedObjectsExist("PauseModal"));
  // The briefcase is in the hole: its tap opens the inventory and moves on.
  TapAt(ScreenOf(*hud.briefcaseIcon));
  Advance(HUD::kInventorySlide + 0.1);
  EXPECT_TRUE(hud.Showing);
  EXPECT_EQ(hud.tutorialStep, 5);
}

TEST_F(TutorialTest, TheCoverCoversAllButTheEllipse) {
  eng::GameObject& object = world().CreateObject("Background");
  // With a centred pivot the hole is an ellipse around the origin with half-axes 100 and 50.
  object.transform.size = {200, 100};
  object.transform.pivot = {0.5f, 0.5f};
  game::TutorialBackground& cover = object.AddComponent<game::TutorialBackground>();
  // The cover reaches 1000 past the rectangle on each side, so it ends at 1100 across and 1050 up
  // or down.
  cover.cover = 1000;
  struct Row {
    eng::Vec2 at;
    bool covered;
  };
  // A point is in the hole when (x/100)² + (y/50)² is below 1. For {90, 0} that is 0.81, so it is
  // open; for {95, 45} it is 0.9025 + 0.81 = 1.7125, so it is covered although it lies inside the
  // rectangle. The rows at 1099 and 1101, and at -1049 and -1051, sit on either side of the outer
  // edge.
  const Row rows[] = {{{0, 0}, false},    {{90, 0}, false},   {{0, 45}, false},  {{95, 45}, true},
                      {{-101, 0}, true},  {{0, 60}, true},    {{1099, 0}, true}, {{1101, 0}, false},
                      {{0, -1049}, true}, {{0, -1051}, false}};
  for (const Row& r : rows) EXPECT_EQ(cover.CoversLocal(r.at), r.covered) << r.at.x << "," << r.at.y;
}

TEST_F(TutorialTest, TheSkipButtonEndsTheTutorialForGood) {
  RestartAt(2);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, 2);
  Frames(1);
  eng::GameObject* skip = hud.tutorial->Find("SkipButton");
  ASSERT_NE(skip, nullptr);
  TapAt(ScreenOf(*skip));
  EXPECT_TRUE(Tools::GetPrefBool("TutorialStop"));
  EXPECT_FALSE(hud.IsTutorialShowing());
  EXPECT_FALSE(hud.IsTutorial());
  // Nothing of it comes back.
  TutorialOverlay::ResumeTutorial(hud, 2);
  EXPECT_FALSE(hud.IsTutorialShowing());
  // Once the tutorial is stopped, advancing does nothing either: the saved step stays at 2.
  hud.UpdateTutorial();
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), 2);
}

TEST_F(TutorialTest, TheLastStepEndsOnlyByItsActionAndThenForGood) {
  RestartAt(7);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, 7);
  // Step 7 has no successor, so an ordinary advance must leave it showing; only TurnOffTutorial
  // ends it.
  hud.UpdateTutorial();  // e.g. the inventory opened again
  EXPECT_EQ(hud.tutorialStep, 7);
  EXPECT_EQ(Tools::GetPrefInt("TutorialStep", 1), 7);
  EXPECT_TRUE(hud.IsTutorialShowing());
  hud.TurnOffTutorial();  // the trap is hung
  EXPECT_TRUE(Tools::GetPrefBool("TutorialStop"));
  EXPECT_FALSE(hud.IsTutorial());
}

TEST_F(TutorialTest, AStepThatCannotShowSwitchesTheOverlayOffButNotForGood) {
  RestartAt(7);
  // RestartAt has given the HUD a BasketRope. It is taken out of both the saved list and the grid,
  // so step 7 has no item to put in hand and cannot show.
  Tools::SetPrefStringArray("items", {});
  HUD& hud = Hud();
  hud.gridManager->RemoveItem("BasketRope");
  TutorialOverlay::ResumeTutorial(hud, 7);
  EXPECT_FALSE(hud.IsTutorialShowing());
  // The overlay is off only for now: with TutorialStop unset, a later resume can still show the
  // step.
  EXPECT_FALSE(Tools::GetPrefBool("TutorialStop"));
}

TEST_F(TutorialTest, ASavedStepPastTheLastOneEndsTheTutorial) {
  // The overlay's steps end at 7, so a saved 9 means there is nothing left to teach and the
  // tutorial is stopped for good.
  RestartAt(9);
  TutorialOverlay::ResumeTutorial(Hud(), 9);
  EXPECT_FALSE(Hud().IsTutorialShowing());
  EXPECT_TRUE(Tools::GetPrefBool("TutorialStop"));
}

TEST_F(TutorialTest, TheCirclePulsesEndlessly) {
  RestartAt(2);
  HUD& hud = Hud();
  TutorialOverlay::ResumeTutorial(hud, 2);
  eng::GameObject* circle = Circles("Circle2");
  EXPECT_FLOAT_EQ(circle->transform.scale.x, 1.0f);
  // One half-period takes the circle from 1.0 up to 1.2 and the next brings it back, so odd counts
  // end large and even counts small.
  Advance(TutorialOverlay::kPulseHalf);
  EXPECT_NEAR(circle->transform.scale.x, 1.2f, 0.02f);
  Advance(TutorialOverlay::kPulseHalf);
  EXPECT_NEAR(circle->transform.scale.x, 1.0f, 0.02f);
  // Five more make seven halves in all, an odd number, so the circle is large again; a pulse that
  // ran only once would be at rest by now.
  Advance(TutorialOverlay::kPulseHalf * 5);
  EXPECT_NEAR(circle->transform.scale.x, 1.2f, 0.02f);
}

// Checks the overlay's static lookups by step number alone, with no engine or HUD. The rows go
// past step 7 because the lookups also answer for higher numbers.
TEST(TutorialStepTable, PulsesInventoryStepsAndItemsFollowTheStepNumber) {
  struct Row {
    int step;
    float upper, lower;
    bool ui, opens;
    const char* item;
  };
  // The columns are independent. Step 4 lies under the UI node without opening the inventory,
  // while step 10 opens it without lying there; steps 4, 9 and 21 pulse down to 0.9 and not up to
  // 1.2.
  const Row rows[] = {{1, 1.2f, 1.0f, false, false, ""},   {4, 1.0f, 0.9f, true, false, ""},
                      {5, 1.2f, 1.0f, true, true, ""},     {6, 1.2f, 1.0f, true, true, ""},
                      {7, 1.2f, 1.0f, false, false, "BasketRope"}, {9, 1.0f, 0.9f, false, false, ""},
                      {10, 1.2f, 1.0f, false, true, ""},   {14, 1.2f, 1.0f, false, false, "BasketRope"},
                      {20, 1.2f, 1.0f, false, false, "MonsterRope"}, {21, 1.0f, 0.9f, false, false, ""}};
  for (const Row& r : rows) {
    const auto [upper, lower] = TutorialOverlay::PulseScales(r.step);
    EXPECT_FLOAT_EQ(upper, r.upper) << r.step;
    EXPECT_FLOAT_EQ(lower, r.lower) << r.step;
    EXPECT_EQ(TutorialOverlay::IsTutorialStepUI(r.step), r.ui) << r.step;
    EXPECT_EQ(TutorialOverlay::OpensInventory(r.step), r.opens) << r.step;
    EXPECT_EQ(TutorialOverlay::ItemInHand(r.step), r.item) << r.step;
    // The path depends on the ui column: step 4 gives "UI/Circle4" and step 7 gives plain
    // "Circle7".
    EXPECT_EQ(TutorialOverlay::ElementPath("Circle", r.step), std::string(r.ui ? "UI/" : "") + "Circle" + std::to_string(r.step));
  }
}

}  // namespace
}  // namespace hudtest
