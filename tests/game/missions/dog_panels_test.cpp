// The Dog panels on a headless engine: the padlock's wheels, saved digits and success (also when
// a hint request destroys the panel during its wait, or the kitchen goes first), the chained
// fridge, and the clue wheel's turns, wrap and saved order.
#include <string>

#include "engine/ui/text.h"
#include "game/missions/dog/dog_behavior_puzzle_modal.h"
#include "game/missions/dog/padlock_modal.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/dog_test_fixture.h"

namespace {

using game::DogBehaviorPuzzleModal;
using game::PadlockModal;
using game::Tools::GetPrefBool;
using game::Tools::GetPrefInt;

// Drives the padlock and the clue wheel by direct calls, then checks the panel, the stored prefs
// and the global input flags after stepped frames. The padlock is opened through the kitchen's
// chains, while the wheel is built from its prefab. A panel is destroyed when it closes, so a test
// has to fetch its pointer again after each opening. Since digits and turns are saved, a later
// opening within one test starts from what the earlier one left.
class DogPanelsTest : public dogtest::DogTest {
 protected:
  // Gives null when the chains open no panel, so callers assert on the result before using it.
  PadlockModal* OpenPadlock() {
    Kitchen()->ClickChains();
    Frames(1);
    return Find<PadlockModal>(PadlockModal::kName);
  }
  std::string Digits(PadlockModal& p) { return p.Combination(); }
  // Sets the wheels from 0-0-0-0 to the code; the last step opens the lock.
  void EnterCode(PadlockModal& p) {
    const std::string code = PadlockModal::CORRECT_COMBINATION;
    for (int wheel = 1; wheel <= 4; ++wheel) {
      // ClickNum moves a wheel up by one, so the digit itself is the number of clicks: '8' - '0'
      // makes eight clicks on wheel 1, and a 0 makes none. Entered over other digits, the same
      // clicks would end on a wrong code.
      for (int i = 0; i < code[static_cast<size_t>(wheel - 1)] - '0'; ++i) p.ClickNum(wheel);
    }
  }
};

TEST_F(DogPanelsTest, AFreshPadlockShowsZerosAndNineStepsToZero) {
  PadlockModal* p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_EQ(Digits(*p), "0000");
  // Wheel 2 is the second digit from the left. Nine clicks give 0900, and the tenth wraps the 9 to
  // 0 without carrying into a neighbour.
  for (int i = 0; i < 9; ++i) p->ClickNum(2);
  EXPECT_EQ(Digits(*p), "0900");
  EXPECT_EQ(GetPrefInt("PadlockTwo"), 9);
  p->ClickNum(2);
  EXPECT_EQ(Digits(*p), "0000");
  EXPECT_EQ(GetPrefInt("PadlockTwo"), 0);
}

TEST_F(DogPanelsTest, AnyOtherWheelNumberActsOnTheLastWheel) {
  PadlockModal* p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  // Three numbers outside 1 to 4 each step wheel 4 once, so its digit goes from 0 to 3.
  for (int n : {0, 5, -1}) p->ClickNum(n);
  EXPECT_EQ(Digits(*p), "0003");
  EXPECT_EQ(GetPrefInt("PadlockFour"), 3);
}

TEST_F(DogPanelsTest, DigitsSurviveClosingAndLeaving) {
  PadlockModal* p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  p->ClickNum(1);
  p->ClickNum(3);
  p->ClickNum(3);
  p->ClickClose();
  Frames(1);
  EXPECT_EQ(world().Find(PadlockModal::kName), nullptr);
  EXPECT_FALSE(game::General::ShowingModal);
  Load("DogLiving");
  Load("DogKitchen");
  // The first panel is gone, so the pointer is fetched anew. The new panel takes its digits from
  // the store: one click on wheel 1 and two on wheel 3 read 1020.
  p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Digits(*p), "1020");
}

TEST_F(DogPanelsTest, TheCodeOpensTheLockAfterItsWait) {
  PadlockModal* p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  EnterCode(*p);
  EXPECT_TRUE(p->done);
  // The unlock is stored as soon as the last digit falls into place, before the wait has run.
  // Leaving during the wait therefore cannot lose it.
  EXPECT_TRUE(GetPrefBool("FridgeUnlock"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("FridgeUnlock"));
  EXPECT_TRUE(game::General::ActionsInactive);
  // Taps after the solution and the close button during the wait change nothing.
  p->ClickNum(1);
  p->ClickClose();
  Frames(1);
  EXPECT_EQ(Digits(*p), "8052");
  ASSERT_NE(world().Find(PadlockModal::kName), nullptr);
  // These two checks bracket the length of the wait: the panel is still up after 24 more frames
  // and gone after another 12.
  Seconds(0.8f);
  EXPECT_NE(world().Find(PadlockModal::kName), nullptr);
  Seconds(0.4f);
  EXPECT_EQ(world().Find(PadlockModal::kName), nullptr);
  EXPECT_EQ(LastShout(), "comment.fridge.unlock");
  Seconds(1);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(game::General::ShowingModal);
  // Child also returns inactive objects, so the flag of the hidden character can be read here.
  // world().Find would give null for it.
  EXPECT_EQ(Child("Characters", "FridgeCharacter")->activeSelf(), false);
  // Back in the kitchen the chains are gone and no panel opens.
  Load("DogLiving");
  Load("DogKitchen");
  Kitchen()->ClickChains();
  Frames(1);
  EXPECT_EQ(world().Find(PadlockModal::kName), nullptr);
  EXPECT_EQ(world().Find("Chains"), nullptr);
}

TEST_F(DogPanelsTest, AHintDuringTheWaitStillUnlocksAndFreesInput) {
  PadlockModal* p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  EnterCode(*p);
  Seconds(0.3f);
  game::HUD::DestroyAllModalsInActiveScene();  // what a hint request does
  Frames(1);
  EXPECT_EQ(world().Find(PadlockModal::kName), nullptr);
  // The panel that began the wait no longer exists, yet the shout, the vanished face and the
  // release of input must still come.
  Seconds(1);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_EQ(LastShout(), "comment.fridge.unlock");
  EXPECT_EQ(world().Find("FridgeFace"), nullptr);
  // Nothing of the wait runs late.
  Seconds(2);
  EXPECT_FALSE(game::General::ActionsInactive);
  Kitchen()->ClickFridge();
  EXPECT_TRUE(GetPrefBool("FridgeOpen"));
}

TEST_F(DogPanelsTest, LeavingTheKitchenDuringTheWaitLeavesNoLock) {
  PadlockModal* p = OpenPadlock();
  ASSERT_NE(p, nullptr);
  EnterCode(*p);
  Load("DogLiving");
  Seconds(2);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(game::General::ShowingModal);
  // The wait never ended in the kitchen, so the missing chains and the hidden character come from
  // the stored unlock when the room is restored.
  Load("DogKitchen");
  EXPECT_EQ(world().Find("Chains"), nullptr);
  EXPECT_EQ(Child("Characters", "FridgeCharacter")->activeSelf(), false);
  // Its face goes with it: nobody is left to talk to.
  EXPECT_EQ(world().Find("FridgeFace"), nullptr);
}

TEST_F(DogPanelsTest, TheChainedFridgeStaysShut) {
  Kitchen()->ClickFridge();
  EXPECT_EQ(LastShout(), "need.to.unlock.fridge.first");
  EXPECT_FALSE(GetPrefBool("FridgeOpen"));
  // An opening that started late would show within this second.
  Seconds(1);
  EXPECT_FALSE(Child("SceneElements", "FridgeOpen")->activeSelf());
}

// ---- the clue wheel

class DogWheelTest : public DogPanelsTest {
 protected:
  // Builds the panel without visiting the living room, so the kitchen stays the active room. Gives
  // null if the prefab yields no object.
  DogBehaviorPuzzleModal* OpenWheel() {
    eng::GameObject* o = world().InstantiatePrefab("Prefabs/Dog/WheelModal");
    if (!o) return nullptr;
    auto* w = o->GetComponent<DogBehaviorPuzzleModal>();
    w->Show();
    return w;
  }
  void CloseWheel(DogBehaviorPuzzleModal& w) {
    w.Close();
    Frames(1);
  }
};

TEST_F(DogWheelTest, OpeningCountsAndStartsAtTheDefault) {
  DogBehaviorPuzzleModal* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(game::Tools::ContainsProgressPref("WheelOpened"));
  EXPECT_TRUE(game::General::ShowingModal);
  EXPECT_EQ(w->ring1List, w->defRing1List);
  EXPECT_FLOAT_EQ(w->currentAngle1, 0);
  CloseWheel(*w);
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(DogWheelTest, EachSideTurnsItsWayAndTheTurnIsSaved) {
  struct Case {
    bool left;
    float angle;
    game::IntList order;
  };
  const Case cases[] = {
      {false, 36, {3, 1, 0, 5, 4, 2, 6, 8, 9, 11}},
      {true, -36, {9, 11, 3, 1, 0, 5, 4, 2, 6, 8}},
  };
  for (const Case& c : cases) {
    // Both keys are cleared for each case. Otherwise the left turn would start from the saved 36
    // degrees and end at 0, not at -36.
    game::Tools::DeletePrefsKey("Ring1");
    game::Tools::DeletePrefsKey("Ring1Angle");
    DogBehaviorPuzzleModal* w = OpenWheel();
    ASSERT_NE(w, nullptr);
    // The ring has ten entries and each turn is 36 degrees. From 11 3 1 0 5 4 2 6 8 9, a right
    // turn moves the leading 11 to the end, and a left turn moves the closing 9 to the front.
    w->Turn(c.left);
    EXPECT_FLOAT_EQ(w->currentAngle1, c.angle);
    EXPECT_EQ(w->ring1List, c.order);
    // Angle and order are stored at once, while the picture is only compared after the turn has
    // had 0.6 seconds to play.
    EXPECT_FLOAT_EQ(game::Tools::GetPrefFloat("Ring1Angle"), c.angle);
    EXPECT_EQ(game::Tools::GetPrefIntArray("Ring1"), c.order);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(w->ring1->transform.rotation, c.angle);
    CloseWheel(*w);
    // The next opening shows the saved turn at once.
    w = OpenWheel();
    EXPECT_FLOAT_EQ(w->ring1->transform.rotation, c.angle);
    EXPECT_EQ(w->ring1List, c.order);
    CloseWheel(*w);
  }
}

TEST_F(DogWheelTest, TenTurnsComeBackToTheStart) {
  for (bool left : {false, true}) {
    DogBehaviorPuzzleModal* w = OpenWheel();
    ASSERT_NE(w, nullptr);
    // Ten steps of 36 degrees make a full 360, which has to read as 0 again, and ten moves bring a
    // list of ten back to its first order.
    for (int i = 0; i < 10; ++i) w->Turn(left);
    EXPECT_FLOAT_EQ(w->currentAngle1, 0);
    EXPECT_EQ(w->ring1List, w->defRing1List);
    CloseWheel(*w);
  }
}

TEST_F(DogWheelTest, ADamagedSavedOrderStartsFromTheDefault) {
  // Three equal numbers cannot be an order of the ring's ten entries, so the saved list is dropped
  // as a whole.
  game::Tools::SetPrefIntArray("Ring1", {1, 1, 1});
  DogBehaviorPuzzleModal* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ring1List, w->defRing1List);
}

}  // namespace
