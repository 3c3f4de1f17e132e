// The Fire panels on a headless engine: the potato battery (cables need the nails, one lit
// flashlight), the prescription (glasses and light in either order), the alarm (melt, then
// open; the clippers kept while the passage box needs them), the evidence table (unready
// proofs refused, each proof once, the guilt bar's segment) and the ending, which the room
// runs whether the table is closed, destroyed by a hint request, or the game quit in the wait.
#include <string>

#include "engine/core/object.h"
#include "game/hud/hud.h"
#include "game/missions/fire/alarm_modal.h"
#include "game/missions/fire/evidence_modal.h"
#include "game/missions/fire/fire_ending.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/fire/potato_modal.h"
#include "game/missions/fire/prescription_modal.h"
#include "game/state/general.h"
#include "tests/game/missions/fire_test_fixture.h"

namespace {

using game::AlarmModal;
using game::EvidenceModal;
using game::PotatoModal;
using game::PrescriptionModal;
using game::Tools::GetPrefInt;

// Opens each panel by name with chosen items in hand, calls the methods its buttons would, and
// reads the result from the inventory, the stored flags, the last shout and the panel's parts. The
// ending tests go further: they lay the five proofs and step time on, to show that the ending
// belongs to the room and not to the table.
class FirePanelsTest : public firetest::FireTest {
 protected:
  // The path starts at the panel's root. A part that is not found counts as hidden, and only the
  // part's own switch is read, so an inactive parent goes unnoticed.
  static bool Shown(eng::Component* panel, const char* path) {
    eng::GameObject* part = panel->gameObject().Find(path);
    return part && part->activeSelf();
  }
  // The five proofs' items, ready to be laid.
  void ReadyAllProofs() {
    // Items alone are not enough: the alarm also needs GuiltSumFire and the prescription
    // GuiltSumPrescription, or the table refuses them. The pills must be PillsOpen.
    for (const char* item : {"Pan", "Clock", "FireAlarm", "Prescription", "PillsOpen"}) Hold(item);
    Set("GuiltSumFire");
    Set("GuiltSumPrescription");
  }
  // Brings Guilt to 4, one short of the ending, so that a test can choose when the fifth proof
  // falls.
  void LayFirstFour(EvidenceModal& table) {
    table.Pan();
    table.Clock();
    table.Alarm();
    table.Prescription();
  }
  // Bars count down as guilt goes up, so the one shown is 6 minus Guilt: Bar6 at 0, Bar5 at 1,
  // Bar3 at 3.
  bool GuiltBarShows(int bar) {
    eng::GameObject* emotions = game::HUD::Instance()->emotions;
    eng::GameObject* b = emotions ? emotions->Child("Bar" + std::to_string(bar)) : nullptr;
    return b && b->activeSelf();
  }
};

TEST_F(FirePanelsTest, CablesBeforeNailsAreRefusedAndStayInTheBriefcase) {
  Hold("Potatoes");
  Hold("Cables");
  Hold("Nails");
  auto* p = Open<PotatoModal>("PotatoModal");
  ASSERT_NE(p, nullptr);
  // The nails are in the briefcase but not yet in the potatoes, and it is the placing that counts.
  p->AddCables();
  EXPECT_EQ(LastShout(), "need.something.to.hold.cables");
  EXPECT_TRUE(Held("Cables"));
  EXPECT_FALSE(Is("PotatoCableUsed"));
  p->AddNails();
  p->AddCables();
  EXPECT_TRUE(Is("PotatoCableUsed"));
  EXPECT_FALSE(Held("Cables"));
  EXPECT_TRUE(Shown(p, "Potatoes/Cables"));
  EXPECT_FALSE(Shown(p, "Potatoes/Light"));
}

TEST_F(FirePanelsTest, TheThirdPartLightsTheFlashlightOnceEvenWhenReopened) {
  for (const char* item : {"Potatoes", "Nails", "Cables", "Flashlight"}) Hold(item);
  auto* p = Open<PotatoModal>("PotatoModal");
  ASSERT_NE(p, nullptr);
  p->AddNails();
  p->AddCables();
  p->AddFlashlight();
  EXPECT_TRUE(Is("PotatoBatteryOn"));
  EXPECT_TRUE(Held("FlashlightOn"));
  // The battery uses up its parts: the potatoes and the plain flashlight go, and the lit
  // flashlight takes their place.
  EXPECT_FALSE(Held("Potatoes"));
  EXPECT_FALSE(Held("Flashlight"));
  EXPECT_EQ(LastShout(), "potato.worked");
  p->ClosePanel();
  Frames(2);
  // Taken away on purpose, so that a second one handed out by the reopened panel would be noticed.
  game::HUD::Instance()->RemoveItem("FlashlightOn");
  auto* again = Open<PotatoModal>("PotatoModal");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Shown(again, "Potatoes/Light"));
  EXPECT_FALSE(Held("FlashlightOn"));
  again->ClickPotato();
  EXPECT_EQ(LastShout(), "flashlight.working");
}

TEST_F(FirePanelsTest, ThePotatoSaysWhatIsMissing) {
  struct Row {
    bool nails, cables, flashlight;
    const char* shout;
  };
  // The cables decide first when a flashlight is in: without them the shout is about the
  // connection, nails or no nails. With no flashlight, it takes both nails and cables to get past
  // the empty shout. The row with all three is left out, as that is the working battery of the
  // test above.
  const Row rows[] = {{false, false, false, "potato.modal.empty"},
                      {true, false, false, "potato.modal.empty"},
                      {true, true, false, "missing.device"},
                      {false, false, true, "flashlight.missing.connection"},
                      {true, false, true, "flashlight.missing.connection"}};
  auto* p = Open<PotatoModal>("PotatoModal");
  ASSERT_NE(p, nullptr);
  for (const Row& r : rows) {
    // The flags are written behind the back of one panel that stays open, so the shout must come
    // from the stored values at the time of the click.
    game::Tools::SetPrefBool("PotatoNailsUsed", r.nails);
    game::Tools::SetPrefBool("PotatoCableUsed", r.cables);
    game::Tools::SetPrefBool("PotatoFlashlightUsed", r.flashlight);
    p->ClickPotato();
    EXPECT_EQ(LastShout(), r.shout) << r.nails << r.cables << r.flashlight;
  }
}

TEST_F(FirePanelsTest, GlassesOverTheLitFlashlightReadOnlyOnTheNextTapOrTheClose) {
  Hold("ThreeDGlasses");
  Hold("FlashlightOn");
  auto* p = Open<PrescriptionModal>("PrescriptionModal");
  ASSERT_NE(p, nullptr);
  p->ClickPresctiption();
  EXPECT_EQ(LastShout(), "cant.read.text");
  p->AddFlashlight();
  EXPECT_TRUE(Shown(p, "FlashlightWhite"));
  p->ClickPresctiption();
  EXPECT_EQ(LastShout(), "need.some.color");
  // With the light already on, adding the glasses only turns it red. The reading is still to come,
  // so neither the stain nor the flag is there yet.
  p->AddGlasses();
  EXPECT_TRUE(Shown(p, "FlashlightRed"));
  EXPECT_FALSE(Shown(p, "Prescription/RedStain"));
  EXPECT_FALSE(Is("ReadPrescription"));
  // Closing finishes the reading, so a player who leaves without another tap does not lose the
  // proof.
  p->ClosePrescription();
  EXPECT_TRUE(Is("ReadPrescription"));
  EXPECT_TRUE(Is("GuiltSumPrescription"));
}

TEST_F(FirePanelsTest, TheLitFlashlightOverTheGlassesReadsAtOnce) {
  Hold("ThreeDGlasses");
  Hold("FlashlightOn");
  auto* p = Open<PrescriptionModal>("PrescriptionModal");
  ASSERT_NE(p, nullptr);
  p->AddGlasses();
  EXPECT_TRUE(Shown(p, "Prescription/Glasses"));
  p->ClickPresctiption();
  EXPECT_EQ(LastShout(), "need.some.light");
  // In this order the light is the last piece, and adding it does the reading itself, with no
  // further tap or close. Both items are then used up.
  p->AddFlashlight();
  EXPECT_TRUE(Is("GuiltSumPrescription"));
  EXPECT_EQ(LastShout(), "prescription.guilt.pills");
  EXPECT_FALSE(Held("FlashlightOn"));
  EXPECT_FALSE(Held("ThreeDGlasses"));
}

TEST_F(FirePanelsTest, TheAlarmOpensOnlyMeltedAndKeepsTheClippersForTheBox) {
  for (const char* item : {"FireAlarm", "Zippo", "NailClippers"}) Hold(item);
  auto* a = Open<AlarmModal>("AlarmModal");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(Shown(a, "FireAlarm/Cover1"));
  // Clippers in hand do not help while the cover is whole; the Zippo has to swap Cover1 for Cover2
  // first.
  a->OpenCover();
  EXPECT_EQ(LastShout(), "fire.alarm.not.melted");
  a->ClickAlarm();
  EXPECT_EQ(LastShout(), "fire.alarm.stuck");
  a->HeatCover();
  EXPECT_FALSE(Shown(a, "FireAlarm/Cover1"));
  EXPECT_TRUE(Shown(a, "FireAlarm/Cover2"));
  EXPECT_FALSE(Held("Zippo"));
  a->OpenCover();
  EXPECT_TRUE(Is("FireAlarmOpen"));
  EXPECT_TRUE(Is("GuiltSumFire"));
  EXPECT_EQ(LastShout(), "fire.alarm.open");
  // The passage box is still closed: the clippers stay for it.
  EXPECT_TRUE(Held("NailClippers"));
  // A second opening changes nothing and only says so.
  a->OpenCover();
  EXPECT_EQ(LastShout(), "fire.alarm.already.open");
}

TEST_F(FirePanelsTest, OpenedWithTheClippersAfterTheBoxTheAlarmTakesThem) {
  for (const char* item : {"FireAlarm", "NailClippers"}) Hold(item);
  // Stored before the panel opens, so it starts with the cover melted and the Zippo is not needed.
  Set("FireAlarmMelted");
  Set("PassageBoxOpen");
  // The last argument names the pair of items that opened the panel. It makes the panel cut the
  // cover by itself, with no OpenCover call from the test.
  eng::GameObject* panel =
      game::InventoryPanels::OpenWith("AlarmModal", "Prefabs/Fire/AlarmModal", "NailClippers_FireAlarm");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Is("FireAlarmOpen"));
  // With the passage box already open the clippers have no work left there, so this time they are
  // marked used and removed.
  EXPECT_TRUE(Is("NailClippersUsed"));
  EXPECT_FALSE(Held("NailClippers"));
  EXPECT_FALSE(Shown(panel->GetComponent<AlarmModal>(), "FireAlarm/Cover2"));
}

TEST_F(FirePanelsTest, UnreadyProofsAreRefusedAndLayNothing) {
  for (const char* item : {"FireAlarm", "Prescription", "Pills"}) Hold(item);
  auto* t = Open<EvidenceModal>("EvidenceModal");
  ASSERT_NE(t, nullptr);
  t->Alarm();
  EXPECT_EQ(LastShout(), "should.open.alarm.first");
  t->Prescription();
  EXPECT_EQ(LastShout(), "should.read.prescription.first");
  // A refusal must leave no trace: guilt stays at 0, both items stay held and no proof appears on
  // the table.
  EXPECT_EQ(GetPrefInt("Guilt"), 0);
  EXPECT_TRUE(Held("FireAlarm"));
  EXPECT_TRUE(Held("Prescription"));
  EXPECT_FALSE(Shown(t, "EvidenceTable/Proof3"));
}

TEST_F(FirePanelsTest, EachProofIsLaidOnceAndTheBarFollowsTheGuilt) {
  ReadyAllProofs();
  auto* t = Open<EvidenceModal>("EvidenceModal");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(GuiltBarShows(6));
  t->Pan();
  // The repeat must not count: guilt is 1 after two calls, and the bar moves one segment, from
  // Bar6 to Bar5.
  t->Pan();
  EXPECT_EQ(GetPrefInt("Guilt"), 1);
  EXPECT_TRUE(GuiltBarShows(5));
  EXPECT_FALSE(GuiltBarShows(6));
  EXPECT_TRUE(Shown(t, "EvidenceTable/Proof1"));
  EXPECT_FALSE(Held("Pan"));
  t->Clock();
  t->Alarm();
  EXPECT_EQ(GetPrefInt("Guilt"), 3);
  EXPECT_TRUE(GuiltBarShows(3));
  // A new table shows what lies on it.
  t->ClosePanel();
  Frames(1);
  auto* again = Open<EvidenceModal>("EvidenceModal");
  ASSERT_NE(again, nullptr);
  for (const char* proof : {"EvidenceTable/Proof1", "EvidenceTable/Proof2", "EvidenceTable/Proof3"}) {
    EXPECT_TRUE(Shown(again, proof)) << proof;
  }
  EXPECT_FALSE(Shown(again, "EvidenceTable/Proof4"));
  // The number is the proof's place on the table, counted from 1, so 2 is the clock.
  again->ClickItem(2);
  EXPECT_EQ(LastShout(), "hit.proof2.clock");
}

TEST_F(FirePanelsTest, TheFifthProofEndsTheCaseAfterItsTwoWaits) {
  ReadyAllProofs();
  auto* t = Open<EvidenceModal>("EvidenceModal");
  ASSERT_NE(t, nullptr);
  LayFirstFour(*t);
  // Four proofs do not lock the input; the fifth does.
  EXPECT_FALSE(game::General::ActionsInactive);
  t->Pills();
  EXPECT_EQ(GetPrefInt("Guilt"), 5);
  EXPECT_TRUE(game::General::ActionsInactive);
  // While the ending runs, the table takes no taps and does not close.
  t->ClosePanel();
  t->ClickItem(1);
  // The last shout is still the pills' own, which shows that the tap on the first proof was
  // ignored.
  EXPECT_EQ(LastShout(), "hit.proof5.pills");
  Frames(1);
  EXPECT_NE(world().Find("EvidenceModal"), nullptr);
  // Long enough for the first wait, which ends in the emotion shout. EndMission must still be
  // unset here; the second wait brings it, about 14.4 seconds after the fifth proof in all.
  Seconds(5.2f);
  EXPECT_EQ(LastShout(), "hit.emotion.1");
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("EndMission"));
  Seconds(9.2f);
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("EndMission"));
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("MissionFinishedFire"));
  EXPECT_FALSE(game::General::ActionsInactive);
}

TEST_F(FirePanelsTest, AHintRequestDuringTheWaitStillEndsTheCase) {
  ReadyAllProofs();
  auto* t = Open<EvidenceModal>("EvidenceModal");
  ASSERT_NE(t, nullptr);
  LayFirstFour(*t);
  t->Pills();
  Seconds(1);
  // What the H key does: every panel goes, whatever the lock.
  game::HUD::DestroyAllModalsInActiveScene();
  Frames(2);
  EXPECT_EQ(world().Find("EvidenceModal"), nullptr);
  // With the second already spent this makes 15, past the 14.4 that the two waits take at most.
  Seconds(14);
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("EndMission"));
  EXPECT_FALSE(game::General::ActionsInactive);
}

TEST_F(FirePanelsTest, ARoomLeftDuringTheWaitFreesInputAndTheNextOneEnds) {
  ReadyAllProofs();
  auto* t = Open<EvidenceModal>("EvidenceModal");
  ASSERT_NE(t, nullptr);
  LayFirstFour(*t);
  t->Pills();
  Seconds(2);
  // Leaving cuts the ending off two seconds in. Guilt is stored, so the next room finds the ending
  // still pending and locks the input again.
  Load("FireKitchen");
  // The new room runs the ending again from its start.
  EXPECT_TRUE(game::FireEnding::Pending());
  ASSERT_NE(Room(), nullptr);
  EXPECT_TRUE(Room()->EndingRunning());
  EXPECT_TRUE(game::General::ActionsInactive);
  // Covers both waits in full, since the two seconds spent in the old room do not count.
  Seconds(14.5f);
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("EndMission"));
  EXPECT_FALSE(game::General::ActionsInactive);
}

TEST_F(FirePanelsTest, ARoomStartedBeforeTheEndRunsNoEnding) {
  // One short of the five that start the ending, and stored before the load because the room looks
  // when it starts. The input must stay free.
  game::Tools::SetPrefInt("Guilt", 4);
  Load("FireBedroom");
  ASSERT_NE(Room(), nullptr);
  EXPECT_FALSE(Room()->EndingRunning());
  EXPECT_FALSE(game::General::ActionsInactive);
}

}  // namespace
