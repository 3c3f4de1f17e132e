// The War hub: each door comments on its first tap and enters on the next, the war door stays
// shut until the admission and the admission door after it, the door soldier leaves once
// admitted, and a room of the case started directly makes War the current mission.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/war_doors_manager.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/war_test_fixture.h"

namespace {

using game::WarDoorsManager;

class WarHubTest : public wartest::WarTest {
 protected:
  WarDoorsManager* Doors() { return Room<WarDoorsManager>("WarDoorsManager"); }
  // The door tapped twice (after the comment of the first tap): the room it leads to.
  std::string Enter(void (WarDoorsManager::*door)()) {
    (Doors()->*door)();
    Seconds(1.5f);
    return Scene();
  }
};

TEST_F(WarHubTest, StartingInARoomMakesWarTheCurrentMission) {
  EXPECT_EQ(game::Tools::GetCurrentMission(), "War");
  EXPECT_TRUE(Flag("WarShoutStartDoor"));
  EXPECT_EQ(game::Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "WarDoors");
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedGlobalWar", ""), "WarDoors");
}

TEST_F(WarHubTest, EachDoorCommentsFirstThenEnters) {
  struct Case {
    void (WarDoorsManager::*door)();
    const char* enteredFlag;
    const char* comment;
    const char* room;
  };
  SetFlag("AdmissionSuccess");  // the war door needs it; the admission door then refuses
  const Case cases[] = {
      {&WarDoorsManager::War, "WarDoorEntered", "war.door.entered.first.comment", "WarCamp"},
      {&WarDoorsManager::Cemetery, "CemeteryDoorEntered", "cemetery.door.entered.first.comment", "WarCemetery"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Load("WarDoors");
    (Doors()->*c.door)();
    EXPECT_EQ(LastShout(), c.comment);
    EXPECT_TRUE(Flag(c.enteredFlag));
    Seconds(1);
    EXPECT_EQ(Scene(), "WarDoors");
    EXPECT_EQ(Enter(c.door), c.room);
  }
}

TEST_F(WarHubTest, TheAdmissionDoorLeadsBackToTheLastAdmissionRoom) {
  Doors()->Admission();
  EXPECT_EQ(LastShout(), "admission.door.entered.first.comment");
  EXPECT_EQ(Enter(&WarDoorsManager::Admission), "WarPark");  // the default
  Load("WarStreet");
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedAdmissions", ""), "WarStreet");
  Load("WarDoors");
  EXPECT_EQ(Enter(&WarDoorsManager::Admission), "WarStreet");
}

TEST_F(WarHubTest, TheFrontOpensOnlyAfterAdmission) {
  for (int tap = 0; tap < 3; ++tap) {
    Doors()->War();
    EXPECT_EQ(LastShout(), "war.door.cant.access");
    Seconds(1);
    EXPECT_EQ(Scene(), "WarDoors");
  }
  EXPECT_FALSE(Flag("WarDoorEntered"));  // the locked door's taps are not its first visit
  SetFlag("AdmissionSuccess");
  Doors()->Admission();
  EXPECT_EQ(LastShout(), "no.need.to.sign.up");
  Seconds(1);
  EXPECT_EQ(Scene(), "WarDoors");
}

TEST_F(WarHubTest, TheDoorSoldierLeavesOnceAdmitted) {
  ASSERT_NE(Doors()->soldier, nullptr);
  EXPECT_TRUE(Doors()->soldier->gameObject().activeInHierarchy());
  Doors()->ClickSoldierDoors();
  EXPECT_EQ(LastDialog(), "hit.soldier.doors");
  SetFlag("AdmissionSuccess");
  Load("WarDoors");
  EXPECT_EQ(world().Find("Soldier"), nullptr);
}

}  // namespace
