// Action VIEW: the missions' own views that open a mission's panel instead of the
// description (Fire, Old lady, Dog, Drug), the description elsewhere, and a panel whose
// resource is missing.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/log.h"
#include "game/inventory/items_manager.h"
#include "game/inventory/items_modal.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace {

using game::ItemsManager;
using game::StringList;
using inventorytest::InventoryTest;
using inventorytest::PanelLog;
namespace Tools = game::Tools;

struct ViewRow {
  const char* name;
  const char* mission;
  StringList held;
  const char* item;
  StringList flagsBefore = {};
  StringList panelsBefore = {};
  // Because empty stands for held, a row cannot express that the tap used up the last item.
  StringList after = {};  // empty: unchanged
  // Flags and progress steps are only checked for being set; one that is set but not listed here
  // goes unnoticed.
  StringList flags = {};
  StringList progress = {};
  StringList shouts = {};
  // The full expected log, in call order, as object name, dot, method. DogPaper leaves it empty
  // although its panel ends up open: PaperModal was up before the tap and gets no Show call.
  StringList panelCalls = {};
  StringList open = {};
  // Names here need not appear in panelsBefore. PotatoesOutsideFire lists PotatoModal to show that
  // the tap did not open it in another mission.
  StringList closed = {};
  // Checked both ways: a row that leaves it false fails if the inventory does hide.
  bool hides = false;
  bool description = false;  // the item panel instead
};

// Designated initializers must follow the order in which ViewRow declares its fields, so moving a
// field there means reordering the rows. In OldLadyPaperPieceWithAllThree the list PaperPiece1,
// Tuna, PaperPiece2, PaperPiece3 becomes Tuna, ChristmassCard: the three pieces go, the unrelated
// item keeps its place and the card is added at the end. With one piece alone, or with the card's
// panel already up, the list stays as it was.
std::vector<ViewRow> ViewRows() {
  return {
      {.name = "FirePotatoes", .mission = "Fire", .held = {"Potatoes"}, .item = "Potatoes",
       .panelsBefore = {"AlarmModal", "PrescriptionModal", "EvidenceModal", "PotatoModal"},
       .panelCalls = {"PotatoModal.Show"}, .open = {"PotatoModal"},
       .closed = {"AlarmModal", "PrescriptionModal", "EvidenceModal"}, .hides = true},
      {.name = "FireAlarm", .mission = "Fire", .held = {"FireAlarm"}, .item = "FireAlarm",
       .panelsBefore = {"PotatoModal"}, .panelCalls = {"AlarmModal.Show"}, .open = {"AlarmModal"},
       .closed = {"PotatoModal"}, .hides = true},
      {.name = "FirePrescription", .mission = "Fire", .held = {"Prescription"}, .item = "Prescription",
       .panelCalls = {"PrescriptionModal.Show"}, .open = {"PrescriptionModal"}, .hides = true},
      {.name = "OldLadyInvitation", .mission = "OldLady", .held = {"Invitation"}, .item = "Invitation",
       .panelsBefore = {"ChristmassCardModal", "NegativeModal"}, .flags = {"ViewInvitation"},
       .progress = {"ViewInvitation"}, .panelCalls = {"InvitationModal.Show"}, .open = {"InvitationModal"},
       .closed = {"ChristmassCardModal", "NegativeModal"}, .hides = true},
      {.name = "DogPaper", .mission = "Dog", .held = {"Paper"}, .item = "Paper", .panelsBefore = {"PaperModal"},
       .open = {"PaperModal"}, .hides = true},
      {.name = "DrugRecorder", .mission = "Drug", .held = {"Recorder"}, .item = "Recorder",
       .panelCalls = {"RecorderModal.Show"}, .open = {"RecorderModal"}, .hides = true},
      {.name = "DrugRecorderAlreadyOpen", .mission = "Drug", .held = {"Recorder"}, .item = "Recorder",
       .panelsBefore = {"RecorderModal"}, .open = {"RecorderModal"}},
      {.name = "DrugRecorderAfterTheBirds", .mission = "Drug", .held = {"Recorder"}, .item = "Recorder",
       .flagsBefore = {"GaveBirdsMusic"}, .shouts = {"bird.sond.already.recorded"}, .closed = {"RecorderModal"}},
      {.name = "DrugRemoteControl", .mission = "Drug", .held = {"RemoteControl"}, .item = "RemoteControl",
       .panelCalls = {"RemoteControlModal.Show"}, .open = {"RemoteControlModal"}, .hides = true},
      {.name = "DrugRemoteControlWithTheRemoteUp", .mission = "Drug", .held = {"RemoteControl"},
       .item = "RemoteControl", .panelsBefore = {"RemoteControl"}, .closed = {"RemoteControlModal"}},
      {.name = "OldLadyChristmassCard", .mission = "OldLady", .held = {"ChristmassCard"}, .item = "ChristmassCard",
       .panelsBefore = {"NegativeModal", "InvitationModal"}, .panelCalls = {"ChristmassCardModal.Show"},
       .open = {"ChristmassCardModal"}, .closed = {"NegativeModal", "InvitationModal"}, .hides = true},
      {.name = "OldLadyPaperPieceWithAllThree", .mission = "OldLady",
       .held = {"PaperPiece1", "Tuna", "PaperPiece2", "PaperPiece3"}, .item = "PaperPiece2",
       .after = {"Tuna", "ChristmassCard"}, .flags = {"PaperPiece1Used", "PaperPiece2Used", "PaperPiece3Used"},
       .progress = {"picked_item_ChristmassCard"}, .panelCalls = {"ChristmassCardModal.Show"},
       .open = {"ChristmassCardModal"}, .hides = true},
      {.name = "OldLadyPaperPieceAlone", .mission = "OldLady", .held = {"PaperPiece3"}, .item = "PaperPiece3",
       .panelCalls = {"ChristmassCardModal.Show"}, .open = {"ChristmassCardModal"}, .hides = true},
      {.name = "OldLadyPaperPieceWithTheCardUp", .mission = "OldLady",
       .held = {"PaperPiece1", "PaperPiece2", "PaperPiece3"}, .item = "PaperPiece1",
       .panelsBefore = {"ChristmassCardModal"}, .open = {"ChristmassCardModal"}},
      {.name = "PotatoesOutsideFire", .mission = "Dog", .held = {"Potatoes"}, .item = "Potatoes",
       .closed = {"PotatoModal"}},
      {.name = "MonsterRopeDescription", .mission = "Monster", .held = {"MonsterRope"}, .item = "MonsterRope",
       .description = true},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in ViewRow's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ViewRow& row, std::ostream* out) { *out << row.name; }

// WithParamInterface only adds the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one InventoryTest already has.
class ItemView : public InventoryTest, public ::testing::WithParamInterface<ViewRow> {};

TEST_P(ItemView, ShowsTheMissionsView) {
  const ViewRow& row = GetParam();
  // The mission is set before items are added, since the saved list belongs to the current
  // mission.
  Play(row.mission);
  for (const std::string& item : row.held) grid->AddItem(item);
  for (const std::string& flag : row.flagsBefore) Tools::SetPrefBool(flag, true);
  // An assertion rather than an expectation: if a panel never opened, the later check that it is
  // closed would pass without proving anything.
  for (const std::string& name : row.panelsBefore) ASSERT_NE(OpenTestPanel(name), nullptr);
  hud.action = game::Action::VIEW;
  eng::PointerEventData tap;
  // The row's item has to be among held, or there is no slot to tap.
  Slot(row.item)->OnPointerClick(tap);

  EXPECT_EQ(ItemsManager::GetItems(), row.after.empty() ? row.held : row.after);
  for (const std::string& flag : row.flags) EXPECT_TRUE(Tools::GetPrefBool(flag)) << flag;
  for (const std::string& step : row.progress) EXPECT_TRUE(Tools::ContainsProgressPref(step)) << step;
  EXPECT_EQ(hud.shouts, row.shouts);
  EXPECT_EQ(PanelLog(), row.panelCalls);
  // Exactly one, so a second copy made on top of an open panel fails too. DrugRecorderAlreadyOpen
  // relies on this: one RecorderModal before the tap, one after.
  for (const std::string& name : row.open) EXPECT_EQ(OpenCount(name), 1) << name;
  for (const std::string& name : row.closed) EXPECT_EQ(OpenCount(name), 0) << name;
  EXPECT_EQ(hud.Called("HideInventory(1)"), row.hides);
  // Rows without description also prove that the item panel stayed away.
  EXPECT_EQ(OpenCount(game::ItemsModal::kName), row.description ? 1 : 0);
}

// The generator turns a row's name into the test's suffix, as in
// ShowsTheMissionsView/FirePotatoes. Names must therefore be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Missions, ItemView, ::testing::ValuesIn(ViewRows()),
                         [](const ::testing::TestParamInfo<ViewRow>& p) { return std::string(p.param.name); });

// Without the mission panels on disk (they come with their missions).
class WithoutPanels : public InventoryTest {
 protected:
  bool WithTestPanels() const override { return false; }
};

TEST_F(WithoutPanels, AMissingPanelIsLoggedAndTheGameGoesOn) {
  // Capturing starts before the tap so that the message about the prefab lands in it.
  eng::log::Capture log;
  Play("Fire");
  grid->AddItem("Potatoes");
  grid->AddItem("Nails");
  hud.action = game::Action::VIEW;
  Slot("Potatoes")->OnPointerClick(eng::PointerEventData{});
  EXPECT_TRUE(log.Contains("Prefabs/Fire/PotatoModal")) << log.text();
  EXPECT_EQ(world().Find("PotatoModal"), nullptr);
  // The inventory hides even though no panel came up, just as in the FirePotatoes row.
  EXPECT_TRUE(hud.Called("HideInventory(1)"));
  // A combination that opens a panel still records its outcome.
  EXPECT_TRUE(grid->DoCombination(Slot("Potatoes"), Slot("Nails")));
  // The flag and the list change do not depend on the panel: Nails is used up and Potatoes stays.
  EXPECT_TRUE(Tools::GetPrefBool("PotatoNailsUsed"));
  EXPECT_EQ(ItemsManager::GetItems(), StringList{"Potatoes"});
  // Lets the world run on for two frames, so trouble that only shows in a later update would
  // surface inside this test.
  Frames(2);
}

}  // namespace
