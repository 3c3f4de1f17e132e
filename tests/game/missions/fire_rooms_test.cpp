// The Fire rooms on a headless engine: a room started straight makes Fire the current case, the
// entrance door (a comment first, then the last room inside), the breaker (short circuit until
// the wiring is fixed, taps ignored while it moves), the passage box and the clippers, the
// bedroom clock without power and the forced drawer, and items used on the HUD's guilt bar.
#include <string>

#include "game/missions/fire/evidence_modal.h"
#include "game/missions/fire/fire_bedroom_manager.h"
#include "game/missions/fire/fire_doors_manager.h"
#include "game/missions/fire/fire_living_manager.h"
#include "game/state/general.h"
#include "tests/game/missions/fire_test_fixture.h"

namespace {

using game::FireBedroomManager;
using game::FireLivingManager;
using game::Tools::GetPrefString;

// ElementShown and ItemShown read an object's own active flag under its parent, and a missing
// object counts as hidden. A false result can therefore mean a wrong name as well as a hidden
// object.
class FireRoomsTest : public firetest::FireTest {
 protected:
  FireLivingManager* Living() { return Find<FireLivingManager>("FireLivingManager"); }
  bool ElementShown(const char* name) {
    eng::GameObject* o = Child("SceneElements", name);
    return o && o->activeSelf();
  }
  bool ItemShown(const char* name) {
    eng::GameObject* o = Child("Items", name);
    return o && o->activeSelf();
  }
};

// Nothing is loaded here: the fixture's FirstScene() has already booted straight into FireLiving,
// and that alone must set both values.
TEST_F(FireRoomsTest, ARoomStartedStraightIsPlayedInTheFireCase) {
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Fire");
  EXPECT_EQ(GetPrefString("LastScenePlayedGlobalFire", ""), "FireLiving");
}

TEST_F(FireRoomsTest, TheEntranceCommentsFirstThenLeadsToTheLastRoomInside) {
  Load("FireBedroom");
  Load("FireDoors");
  // The entrance is never the room the door leads back to.
  EXPECT_EQ(GetPrefString("LastScenePlayedGlobalFire", ""), "FireBedroom");
  auto* doors = Find<game::FireDoorsManager>("FireDoorsManager");
  ASSERT_NE(doors, nullptr);
  // Already set once the entrance has loaded, before any tap on the door.
  EXPECT_TRUE(Is("FireShoutStartDoor"));
  doors->House();
  EXPECT_EQ(LastShout(), "door.entered.first.comment");
  // A full second passes so that a delayed scene change from the first tap would show up here.
  Seconds(1);
  EXPECT_EQ(world().activeSceneName(), "FireDoors");
  doors->House();
  Seconds(2);
  EXPECT_EQ(world().activeSceneName(), "FireBedroom");
}

// The waits matter as much as the taps: a tap made while fading is true is dropped, so each stage
// must finish before the next tap can count.
TEST_F(FireRoomsTest, TheBreakerShortCircuitsUntilTheWiringIsFixed) {
  FireLivingManager* room = Living();
  ASSERT_NE(room, nullptr);
  room->ClickThermalKey();  // the cover
  EXPECT_TRUE(Is("ThermalKeyOpen"));
  EXPECT_TRUE(room->fading);
  // A tap while the cover moves is ignored.
  room->ClickThermalKey();
  Seconds(1);
  EXPECT_FALSE(room->fading);
  EXPECT_TRUE(ElementShown("ThermalKeyCoverOff"));
  // With the cover off, this tap reaches the switch itself. ElectricityFixed is not set, so it
  // ends in a short circuit and the switch is back at off within three seconds.
  room->ClickThermalKey();
  EXPECT_EQ(LastShout(), "box.shortcircuit");
  Seconds(3);
  EXPECT_FALSE(room->fading);
  EXPECT_FALSE(Is("ThermalKeyOn"));
  EXPECT_TRUE(ElementShown("ThermalKeyOff"));
  EXPECT_FALSE(ElementShown("ThermalKeyOn"));
  // The comment comes once: the second short circuit is silent.
  EXPECT_TRUE(Is("ElectricShout"));
  // The first comment must be off the screen before the next tap, or the silence check below would
  // see the old dialog.
  Seconds(8);
  ASSERT_FALSE(game::HUD::Instance()->IsDialogShowing());
  room->ClickThermalKey();
  Seconds(0.5f);
  EXPECT_FALSE(game::HUD::Instance()->IsDialogShowing());
  EXPECT_FALSE(Is("ThermalKeyOn"));
  // Lets the second short circuit finish; otherwise the next tap would be ignored.
  Seconds(3);
  // Set without reloading the room, so the tap has to read the flag at the moment it is made.
  Set("ElectricityFixed");
  room->ClickThermalKey();
  EXPECT_TRUE(Is("ThermalKeyOn"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("ThermalKeyOn"));
  Seconds(1);
  room->ClickThermalKey();
  EXPECT_EQ(LastShout(), "leave.electricity.on");
}

TEST_F(FireRoomsTest, LooseWiresTappedAgainAndAgainNeverJamTheBreaker) {
  FireLivingManager* room = Living();
  ASSERT_NE(room, nullptr);
  // The calls come three frames apart, each landing while the short circuit before it is still
  // running.
  for (int i = 0; i < 4; ++i) {
    room->ShortCircuit();
    Frames(3);
  }
  EXPECT_TRUE(room->fading);
  Seconds(3);
  EXPECT_FALSE(room->fading);
  // The cover is still closed in this test, so a tap that gets through sets ThermalKeyOpen. It
  // proves that taps are accepted again, not just that fading was cleared.
  room->ClickThermalKey();
  EXPECT_TRUE(Is("ThermalKeyOpen"));
}

// The flags go in before the load because the room sets up its elements from them on entry.
TEST_F(FireRoomsTest, TheBreakerComesBackAsSaved) {
  Set("ThermalKeyOpen");
  Set("ThermalKeyOn");
  Set("PassageBoxOpen");
  Load("FireLiving");
  EXPECT_TRUE(ElementShown("ThermalKeyCoverOff"));
  EXPECT_FALSE(ElementShown("ThermalKeyCoverOn"));
  EXPECT_TRUE(ElementShown("ThermalKeyOn"));
  EXPECT_FALSE(ElementShown("ThermalKeyOff"));
  EXPECT_FALSE(ElementShown("ElectricBoxCover"));
}

TEST_F(FireRoomsTest, TheForkOnTheBoxAfterTheAlarmStillUsesUpTheClippers) {
  struct Row {
    const char* tool;
    bool alarmOpen;
    bool clippersKept;
  };
  // The alarm alone decides the clippers' fate, not the tool used: both rows with the alarm open
  // lose them, both with it closed keep them. The fork survives all four.
  const Row rows[] = {{"Fork", true, false}, {"Fork", false, true}, {"NailClippers", true, false},
                      {"NailClippers", false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.tool) + (r.alarmOpen ? " alarm open" : " alarm closed"));
    // The rows share one store, so the box opened by the previous row is closed again, and the
    // clippers that row may have used up are handed back below.
    game::Tools::SetPrefBool("PassageBoxOpen", false);
    game::Tools::SetPrefBool("FireAlarmOpen", r.alarmOpen);
    Hold("NailClippers");
    Hold("Fork");
    Load("FireLiving");
    Use(*Living(), r.tool, "ElectricalPassageBox");
    EXPECT_TRUE(Is("PassageBoxOpen"));
    EXPECT_EQ(Held("NailClippers"), r.clippersKept);
    EXPECT_TRUE(Held("Fork"));
  }
}

TEST_F(FireRoomsTest, TheClockWaitsForThePower) {
  Load("FireBedroom");
  auto* room = Find<FireBedroomManager>("FireBedroomManager");
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(ElementShown("ClockTime"));
  room->ClickClock();
  EXPECT_EQ(LastShout(), "clock.no.electricity");
  EXPECT_FALSE(Held("Clock"));
  Set("ThermalKeyOn");
  Load("FireBedroom");
  // The load builds the bedroom again, so the manager is looked up afresh instead of reusing the
  // pointer from the first visit.
  room = Find<FireBedroomManager>("FireBedroomManager");
  EXPECT_TRUE(ElementShown("ClockTime"));
  room->ClickClock();
  EXPECT_TRUE(Held("Clock"));
  EXPECT_EQ(LastShout(), "clock.electricity");
  EXPECT_FALSE(ElementShown("ClockTime"));
  room->ClickClock();
  Seconds(1);
  EXPECT_FALSE(ItemShown("Clock"));
}

// Unlike at the passage box, the fork is spent here. The flashlight appears only after the drawer
// opens, and the pickup is given two seconds to reach the inventory.
TEST_F(FireRoomsTest, TheForkForcesTheDrawerAndFreesTheFlashlight) {
  Hold("Fork");
  Load("FireBedroom");
  auto* room = Find<FireBedroomManager>("FireBedroomManager");
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(ItemShown("Flashlight"));
  room->ClickDrawer();
  EXPECT_EQ(LastShout(), "drawer.stuck");
  Use(*room, "Fork", "Drawer");
  EXPECT_TRUE(Is("DrawerOpen"));
  EXPECT_FALSE(Held("Fork"));
  Seconds(1);
  EXPECT_TRUE(ItemShown("Flashlight"));
  room->PickupFlashlight();
  Seconds(2);
  EXPECT_TRUE(Held("Flashlight"));
  // On return the drawer stays open, but the flashlight now held must not lie in it a second time.
  Load("FireBedroom");
  EXPECT_TRUE(ElementShown("DrawerOpen"));
  EXPECT_FALSE(ItemShown("Flashlight"));
}

TEST_F(FireRoomsTest, AnItemUsedOnTheGuiltBarOpensTheTableAndLaysIt) {
  FireLivingManager* room = Living();
  ASSERT_NE(room, nullptr);
  Hold("Pan");
  Hold("Pills");
  Use(*room, "Pills", "Bar6");
  EXPECT_EQ(LastShout(), "should.open.pills.first");
  EXPECT_TRUE(Held("Pills"));
  Use(*room, "Pan", "Bar6");
  EXPECT_NE(world().Find("EvidenceModal"), nullptr);
  EXPECT_TRUE(Is("EvidencePan"));
  EXPECT_FALSE(Held("Pan"));
  // Exactly one: the pan counted, and the refused pills added nothing.
  EXPECT_EQ(game::Tools::GetPrefInt("Guilt", 0), 1);
}

}  // namespace
