// The Dog panels as puzzle panels: each counts as an open panel while up, Escape closes it as
// its close control does, and the padlock refuses Escape during its success wait as it refuses
// its close button.
#include <SDL.h>

#include <string>

#include "game/missions/dog/dog_behavior_puzzle_modal.h"
#include "game/missions/dog/padlock_modal.h"
#include "game/scene/puzzle_panel.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/dog_test_fixture.h"

namespace {

using game::DogBehaviorPuzzleModal;
using game::PadlockModal;
using game::PuzzlePanel;

class DogPanelKeysTest : public dogtest::DogTest {
 protected:
  // As the rooms open them: the kitchen's chains, the living room's picture (its wheel).
  void Open(const std::string& name) {
    if (name == PadlockModal::kName) {
      Kitchen()->ClickChains();
    } else if (eng::GameObject* o = world().InstantiatePrefab("Prefabs/Dog/WheelModal")) {
      o->GetComponent<DogBehaviorPuzzleModal>()->Show();
    }
  }
};

struct PanelCase {
  const char* label;
  const char* scene;
  const char* name;
};

class DogPanelEscapeTest : public DogPanelKeysTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(DogPanelEscapeTest, CountsWhileUpAndEscapeClosesIt) {
  const PanelCase& c = GetParam();
  Load(c.scene);
  Open(c.name);
  Frames(1);
  ASSERT_NE(world().Find(c.name), nullptr);
  EXPECT_TRUE(PuzzlePanel::AnyOpen());
  EXPECT_TRUE(game::General::ShowingModal);
  Escape();
  EXPECT_EQ(world().Find(c.name), nullptr);
  EXPECT_FALSE(PuzzlePanel::AnyOpen());
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_FALSE(game::General::ActionsInactive);
}

INSTANTIATE_TEST_SUITE_P(
    Dog, DogPanelEscapeTest,
    ::testing::Values(PanelCase{"Padlock", "DogKitchen", PadlockModal::kName},
                      PanelCase{"Wheel", "DogLiving", DogBehaviorPuzzleModal::kName}),
    [](const ::testing::TestParamInfo<PanelCase>& p) { return std::string(p.param.label); });

TEST_F(DogPanelKeysTest, EscapeDuringThePadlocksSuccessWaitChangesNothing) {
  Kitchen()->ClickChains();
  Frames(1);
  PadlockModal* p = Find<PadlockModal>(PadlockModal::kName);
  ASSERT_NE(p, nullptr);
  const std::string code = PadlockModal::CORRECT_COMBINATION;
  for (int wheel = 1; wheel <= 4; ++wheel) {
    for (int i = 0; i < code[static_cast<size_t>(wheel - 1)] - '0'; ++i) p->ClickNum(wheel);
  }
  ASSERT_TRUE(p->done);
  Escape();
  EXPECT_NE(world().Find(PadlockModal::kName), nullptr) << "the wait is not cut short";
  Seconds(1.2f);
  EXPECT_EQ(world().Find(PadlockModal::kName), nullptr);
  Seconds(1);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(PuzzlePanel::AnyOpen());
  EXPECT_TRUE(game::Tools::GetPrefBool("FridgeUnlock"));
}

}  // namespace
