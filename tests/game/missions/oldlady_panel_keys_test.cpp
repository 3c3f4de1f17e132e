// The OldLady item panels as puzzle panels: the card and the invitation each count as an open
// panel while up, and Escape closes them as their close button does, a showing line with them;
// switching from one to the other keeps the "a panel shows" state.
#include <SDL.h>

#include <string>

#include "game/hud/hud.h"
#include "game/missions/oldlady/christmass_card_modal.h"
#include "game/missions/oldlady/invitation_modal.h"
#include "game/missions/oldlady/oldlady_panels.h"
#include "game/scene/puzzle_panel.h"
#include "tests/game/missions/oldlady_school_fixture.h"

namespace {

using game::PuzzlePanel;

class OldLadyPanelKeysTest : public oldladytest::SchoolTest {};

struct PanelCase {
  const char* name;
  void (*open)();
};

class OldLadyPanelEscapeTest : public OldLadyPanelKeysTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(OldLadyPanelEscapeTest, CountsWhileUpAndEscapeClosesItWithItsLine) {
  const PanelCase& c = GetParam();
  c.open();
  Frames(1);
  ASSERT_NE(world().Find(c.name), nullptr);
  EXPECT_TRUE(PuzzlePanel::AnyOpen());
  EXPECT_TRUE(game::General::ShowingModal);
  game::HUD::Instance()->Shout("hit.date.invitation");
  Frames(1);
  ASSERT_TRUE(game::HUD::Instance()->IsDialogShowing());
  Escape();
  EXPECT_EQ(world().Find(c.name), nullptr);
  EXPECT_FALSE(PuzzlePanel::AnyOpen());
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_FALSE(game::HUD::Instance()->IsDialogShowing()) << "the line goes with the panel";
}

INSTANTIATE_TEST_SUITE_P(OldLady, OldLadyPanelEscapeTest,
                         ::testing::Values(PanelCase{game::ChristmassCardModal::kName, game::ItemSteps::OpenChristmassCard},
                                           PanelCase{game::InvitationModal::kName, game::ItemSteps::OpenInvitation}),
                         [](const ::testing::TestParamInfo<PanelCase>& p) { return std::string(p.param.name); });

TEST_F(OldLadyPanelKeysTest, SwitchingFromTheCardToTheInvitationKeepsAPanelShowing) {
  game::ItemSteps::OpenChristmassCard();
  Frames(1);
  game::ItemSteps::OpenInvitation();  // the card goes as the invitation comes
  Frames(2);
  EXPECT_EQ(world().Find(game::ChristmassCardModal::kName), nullptr);
  ASSERT_NE(world().Find(game::InvitationModal::kName), nullptr);
  EXPECT_EQ(PuzzlePanel::OpenCount(), 1);
  EXPECT_TRUE(game::General::ShowingModal) << "the card's end does not hide the invitation's state";
}

}  // namespace
