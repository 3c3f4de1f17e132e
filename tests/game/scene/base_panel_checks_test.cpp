// The puzzle-panel checks of the Drug and Fire missions: every row of each check, their
// mission and panel guards, and the evidence panel replacing the open Fire panels.
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/missions/drug/drug_panels.h"
#include "game/missions/fire/fire_panels.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"
#include "tests/game/scene/base_fixture.h"

namespace basetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Runs the puzzle-panel checks on small scenes and compares what they did with what each row
// expects. A test plays a mission, loads a room whose objects stand for open panels, and passes in
// one combination string of two names joined by an underscore. The fake panels write their
// operations to FakePanel::Calls(), while shouts and HUD calls land in the fixture's calls_, so
// both lists have to be read to see the whole effect. The table covers the normal outcomes; the
// single tests after it cover the modal hook, the replacing of panels and the two logged failures.
json Panel(const std::string& name) { return {{"name", name}, {"components", {{{"type", "FakePanel"}}}}}; }

// Effects come from two separate recordings, so a row lists panel operations first even if a shout
// happened between them. A row with handled false expects no effects at all.
struct Case {
  const char* mission;
  std::vector<const char*> open;   // objects up in the scene, each a recording panel
  std::vector<const char*> flags;  // mission flags set
  const char* combination;
  bool handled;
  std::vector<std::string> effects;  // panel operations, then shouts and HUD calls, in order
};

// Several rows share a combination and differ in flags or open panels. Batteries with the remote,
// for example, give AddBatteries alone when RemoteCoverOff and AluminumFoilUsed are set,
// AddBatteries plus a shout with RemoteCoverOff alone, and just the cover shout with neither. The
// two names may come in either order, so rows mix both. The refused rows pin the guards: wrong
// mission, panel not open, unknown partner, or a bar beyond Bar6.
const Case kCases[] = {
    // The cassette recorder (Drug).
    {"Drug", {"RecorderModal"}, {}, "Casette_CasseteCoverOff", true, {"RecorderModal.InsertCasetteEmpty"}},
    {"Drug", {"RecorderModal"}, {}, "CasseteCoverOn_Casette", true, {"RecorderModal.InsertCasetteEmpty"}},
    {"Drug", {"RecorderModal"}, {}, "CasetteMusicElectronic_CasseteCoverOn", true,
     {"RecorderModal.InsertCasetteElectronic"}},
    {"Drug", {"RecorderModal"}, {}, "CasseteCoverOff_CasetteBird", true, {"RecorderModal.InsertCasetteBirds"}},
    {"Drug", {"RecorderModal"}, {}, "CasetteMusicRegular_CasseteCoverOff", true, {"RecorderModal.InsertCasetteChill"}},
    {"Drug", {"RecorderModal"}, {}, "Casette_Speakers", false, {}},
    {"Drug", {}, {}, "Casette_CasseteCoverOff", false, {}},
    {"Fire", {"RecorderModal"}, {}, "Casette_CasseteCoverOff", false, {}},
    // The air-conditioner remote (Drug).
    {"Drug", {"RemoteControl"}, {"ExtasisKilled"}, "RemoteControl_AC", true, {"Shout(should.leave.ac.alone)"}},
    {"Drug", {"RemoteControl"}, {}, "AC_RemoteControl", true, {"RemoteControlModal.Show", "HideInventory(sound)"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {}, "RemoteControl_AC", true,
     {"RemoteControlModal.Show", "HideInventory(sound)"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {}, "Screw_Cutter", true, {"RemoteControlModal.RemoveCover"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {"RemoteCoverOff", "AluminumFoilUsed"}, "Batteries_RemoteControl",
     true, {"RemoteControlModal.AddBatteries"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {"RemoteCoverOff"}, "RemoteControl_Batteries", true,
     {"RemoteControlModal.AddBatteries", "Shout(batteries.too.small)"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {}, "Batteries_RemoteControl", true,
     {"Shout(need.to.remove.cover.first)"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {"RemoteCoverOff"}, "AluminumFoil_RemoteControl", true,
     {"RemoteControlModal.AddAluminumFoil"}},
    {"Drug", {"RemoteControl", "RemoteControlModal"}, {}, "AluminumFoil_RemoteControl", true,
     {"Shout(need.to.remove.cover.first)"}},
    {"Drug", {}, {}, "RemoteControl_AC", false, {}},
    // The potato battery (Fire).
    {"Fire", {"PotatoModal"}, {}, "Potatoes_Nails", true, {"PotatoModal.AddNails"}},
    {"Fire", {"PotatoModal"}, {}, "Flashlight_Potatoes", true, {"PotatoModal.AddFlashlight"}},
    {"Fire", {"PotatoModal"}, {}, "Potatoes_Cables", true, {"PotatoModal.AddCables"}},
    {"Fire", {"PotatoModal"}, {}, "Potatoes_Clock", false, {}},
    {"Fire", {}, {}, "Potatoes_Nails", false, {}},
    {"Drug", {"PotatoModal"}, {}, "Potatoes_Nails", false, {}},
    // The prescription (Fire).
    {"Fire", {"PrescriptionModal"}, {}, "Prescription_ThreeDGlasses", true, {"PrescriptionModal.AddGlasses"}},
    {"Fire", {"PrescriptionModal"}, {}, "FlashlightOn_Prescription", true, {"PrescriptionModal.AddFlashlight"}},
    {"Fire", {"PrescriptionModal"}, {}, "Prescription_Flashlight", true, {"Shout(flashlight.should.be.on.batteries)"}},
    {"Fire", {"PrescriptionModal"}, {}, "Zippo_Prescription", true, {"Shout(use.zippo.on.prescription)"}},
    {"Fire", {}, {}, "Prescription_Zippo", false, {}},
    // The fire alarm (Fire).
    {"Fire", {"AlarmModal"}, {}, "NailClippers_FireAlarm", true, {"AlarmModal.OpenCover"}},
    {"Fire", {"AlarmModal"}, {}, "FireAlarm_Zippo", true, {"AlarmModal.HeatCover"}},
    {"Fire", {"AlarmModal"}, {}, "Fork_FireAlarm", true, {"Shout(use.fork.on.alarm)"}},
    {"Fire", {}, {}, "Fork_FireAlarm", false, {}},
    // The evidence table (Fire): any bar, no panel needed.
    {"Fire", {}, {}, "Pan_Bar1", true, {"EvidenceModal.Show", "EvidenceModal.Pan", "HideInventory(sound)"}},
    {"Fire", {}, {}, "Bar6_Prescription", true,
     {"EvidenceModal.Show", "EvidenceModal.Prescription", "HideInventory(sound)"}},
    {"Fire", {}, {}, "FireAlarm_Bar3", true, {"EvidenceModal.Show", "EvidenceModal.Alarm", "HideInventory(sound)"}},
    {"Fire", {}, {}, "PillsOpen_Bar2", true, {"EvidenceModal.Show", "EvidenceModal.Pills", "HideInventory(sound)"}},
    {"Fire", {}, {}, "Clock_Bar4", true, {"EvidenceModal.Show", "EvidenceModal.Clock", "HideInventory(sound)"}},
    {"Fire", {}, {}, "Pills_Bar5", true, {"RoomShout(should.open.pills.first,room colour,close,line time)"}},
    {"Fire", {}, {}, "Pan_Bar7", false, {}},
    {"Fire", {}, {}, "Pan_Potatoes", false, {}},
    {"Dog", {}, {}, "Pan_Bar1", false, {}},
};

using BasePanelChecksTest = BaseFixture;

TEST_F(BasePanelChecksTest, EveryRow) {
  for (const Case& c : kCases) {
    // The trace gives mission and combination but neither flags nor panels. Drug with
    // RemoteControl_AC appears three times, so a failure there has to be told apart by its
    // effects.
    SCOPED_TRACE(std::string(c.mission) + " " + c.combination);
    Play(c.mission);
    // Flags are set before the room loads and deleted at the end of the row; left behind,
    // RemoteCoverOff would turn the later cover shout into an accepted battery or foil.
    for (const char* flag : c.flags) Tools::SetPrefBool(flag, true);
    json objects = json::array();
    for (const char* name : c.open) objects.push_back(Panel(name));
    LoadRoom("Room", objects, false);
    // Loading a room can itself make HUD calls, and earlier rows have filled both lists. Clearing
    // here, after the load and before the check, leaves only what the check causes.
    FakePanel::Calls().clear();
    calls_.clear();

    EXPECT_EQ(game::PanelChecks::AnyPanelHandled(c.combination), c.handled);
    // This is a copy, so appending the HUD calls does not alter the shared list of the fake
    // panels.
    std::vector<std::string> effects = FakePanel::Calls();
    for (const auto& call : calls_) effects.push_back(call);
    EXPECT_EQ(effects, c.effects);
    for (const char* flag : c.flags) Tools::DeletePrefsKey(flag);
  }
}

// In the table the same combination shows the panel even with a RemoteControlModal object in the
// scene, so it is the genericModalShowing hook that holds it back here. The check still answers
// true, which means the combination counts as used up although nothing happens.
TEST_F(BasePanelChecksTest, TheRemotePanelIsNotOpenedTwiceWhileItShows) {
  Play("Drug");
  game::RoomLinks::hooks().genericModalShowing = [] { return true; };
  LoadRoom("Room", json::array({Panel("RemoteControl"), Panel("RemoteControlModal")}), false);
  EXPECT_TRUE(game::PanelChecks::CheckForDrugRemoteControl("RemoteControl_AC"));
  // Neither list is cleared in this test, so the load before the check must have recorded nothing
  // either.
  EXPECT_TRUE(FakePanel::Calls().empty());
  EXPECT_TRUE(calls_.empty());
}

// Starts with all four Fire panels up, including an evidence panel, then uses an item on a bar.
// The three puzzle panels must go, and the evidence panel must not end up doubled.
TEST_F(BasePanelChecksTest, TheEvidencePanelReplacesEveryOpenFirePanel) {
  Play("Fire");
  LoadRoom("Room",
           json::array({Panel("PotatoModal"), Panel("AlarmModal"), Panel("PrescriptionModal"), Panel("EvidenceModal")}),
           false);
  EXPECT_TRUE(game::PanelChecks::CheckForEvidenceModal("Clock_Bar1"));
  // The lookups wait for one frame, so a removal that is only carried out during the frame still
  // passes.
  Frames(1);
  for (const char* gone : {"PotatoModal", "AlarmModal", "PrescriptionModal"}) {
    EXPECT_EQ(world().Find(gone), nullptr) << gone;
  }
  // Find would be satisfied by one match and could not show a duplicate, so the roots are counted.
  // Each comparison adds 0 or 1, and a leftover old panel beside a new one would give 2.
  int evidencePanels = 0;
  for (eng::GameObject* root : world().AllRoots()) evidencePanels += root->name == "EvidenceModal";
  EXPECT_EQ(evidencePanels, 1);
}

// Obj builds the object without the FakePanel component that Panel adds. The panel is therefore
// found by name, which satisfies the guard, but nothing on it can carry out AddNails. The check
// logs this and still returns true, so the combination is not offered elsewhere as unused.
TEST_F(BasePanelChecksTest, APanelWithoutTheOperationIsLoggedAndCountsAsHandled) {
  Play("Fire");
  LoadRoom("Room", json::array({Obj("PotatoModal")}), false);
  eng::log::Capture log;
  EXPECT_TRUE(game::PanelChecks::CheckForPotatoModal("Potatoes_Nails"));
  EXPECT_NE(log.text().find("PotatoModal has no operation AddNails"), std::string::npos) << log.text();
}

// The room is empty and the prefab cannot be loaded, so OpenPanel has nothing to return. Callers
// must expect nullptr from it; the log names the panel.
TEST_F(BasePanelChecksTest, AMissingPanelPrefabIsLoggedNotACrash) {
  Play("Drug");
  LoadRoom("Room", json::array(), false);
  eng::log::Capture log;
  EXPECT_EQ(game::PanelChecks::OpenPanel("Prefabs/Drug/RecorderModal", "RecorderModal"), nullptr);
  EXPECT_NE(log.text().find("RecorderModal"), std::string::npos) << log.text();
}

}  // namespace
}  // namespace basetest
