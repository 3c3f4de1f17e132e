// The OldLady street, house, accident and wedding rooms on a headless engine: the doors and where
// they lead, the cat's menu and hairball, the closet, drawers and trap door with their refusals,
// the stretcher kept until its handover ends, the father's talks by state, and the case record.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_option.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/items_manager.h"
#include "game/missions/oldlady/oldlady_accident_manager.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_doors_manager.h"
#include "game/missions/oldlady/oldlady_house_living_manager.h"
#include "game/missions/oldlady/oldlady_house_room_manager.h"
#include "game/missions/oldlady/oldlady_wedding_manager.h"
#include "game/state/cases.h"
#include "game/state/general.h"
#include "tests/game/missions/oldlady_school_fixture.h"

namespace {

using game::OldLadyAccidentManager;
using game::OldLadyDoorsManager;
using game::OldLadyHouseLivingManager;
using game::OldLadyHouseRoomManager;
using game::OldLadyWeddingManager;

// Walks the street, the house, the accident and the wedding by calling the room managers' own tap
// handlers, then checks remarks, flags, items, visible sprites and the active scene. Doors(),
// Living(), Bedroom(), Accident() and Wedding() enter a room and return its manager, and a second
// call shows what a later visit restores from the saved state. Several tests re-enter a room in
// the middle of an action to prove that neither an item nor a lock is left in the wrong state. The
// last test needs no room and checks the case record on its own.
class OldLadyHouseTest : public oldladytest::SchoolTest {
 protected:
  // The tests start in the street; the siren test counts on this when it listens before it has
  // entered any room.
  const char* FirstScene() const override { return "OldLadyDoors"; }
  OldLadyDoorsManager* Doors() { return Room<OldLadyDoorsManager>("OldLadyDoors", "OldLadyDoorsManager"); }
  OldLadyHouseLivingManager* Living() {
    return Room<OldLadyHouseLivingManager>("OldLadyHouseLiving", "OldLadyHouseLivingManager");
  }
  OldLadyHouseRoomManager* Bedroom() {
    return Room<OldLadyHouseRoomManager>("OldLadyHouseRoom", "OldLadyHouseRoomManager");
  }
  OldLadyAccidentManager* Accident() {
    return Room<OldLadyAccidentManager>("OldLadyAccident", "OldLadyAccidentManager");
  }
  OldLadyWeddingManager* Wedding() { return Room<OldLadyWeddingManager>("OldLadyWedding", "OldLadyWeddingManager"); }
  std::string Scene() { return std::string(world().activeSceneName()); }
  // An option without a text still adds an empty string, so the list keeps one entry for each
  // visible option.
  std::vector<std::string> MenuChoices() {
    std::vector<std::string> out;
    for (game::DialogOption* o : game::HUD::Instance()->dialogController->VisibleOptions()) {
      out.push_back(o->text() ? o->text()->text : "");
    }
    return out;
  }
  // The visible state of a sprite: on and not faded out.
  bool Shown(const char* container, const char* name) { return Active(container, name); }
  // Being found by name is the whole check here; the object's own active state is not asked.
  bool RootShown(const char* name) { return world().Find(name) != nullptr; }
};

TEST_F(OldLadyHouseTest, EachDoorCommentsOnceThenLeadsWhereTheStateSays) {
  struct Case {
    const char* door;
    const char* comment;
    const char* setFlag;  // set before the second tap, or nullptr
    const char* scene;    // where the second tap leads
  };
  // The wedding door has two rows because its flag changes where the second tap leads, while the
  // comment on the first tap stays the same.
  const Case cases[] = {
      {"School", "school.door.entered.first.comment", nullptr, "OldLadySchoolClass"},
      {"Weeding", "wedding.door.entered.first.comment", nullptr, "OldLadyWedding"},
      {"Weeding", "wedding.door.entered.first.comment", "TalkedFatherSuccess", "OldLadyPostWedding"},
      {"Home", "room.door.entered.first.comment", nullptr, "OldLadyHouseLiving"},
      {"Accident", "accident.door.entered.first.comment", nullptr, "OldLadyAccident"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.door) + (c.setFlag ? std::string(" with ") + c.setFlag : ""));
    // The rows share one world. Without this reset the second wedding row would find its door
    // already commented on, and the first tap would lead away at once.
    for (const char* f : {"SchoolDoorEntered", "WeddingDoorEntered", "HomeDoorEntered", "AccidentDoorEntered",
                          "TalkedFatherSuccess"}) {
      SetFlag(f, false);
    }
    OldLadyDoorsManager* doors = Doors();
    ASSERT_NE(doors, nullptr);
    const std::string door = c.door;
    auto call = [&] {
      if (door == "School") doors->School();
      if (door == "Weeding") doors->Weeding();
      if (door == "Home") doors->Home();
      if (door == "Accident") doors->Accident();
    };
    call();
    EXPECT_EQ(LastShout(), c.comment);
    // A second passes with the street still active, which shows that the first tap only comments
    // and does not start a delayed change of scene.
    Seconds(1);
    EXPECT_EQ(Scene(), "OldLadyDoors");
    if (c.setFlag) SetFlag(c.setFlag);
    // The flag is set between the two taps without entering the street again, so the door has to
    // read it at the moment of the tap.
    call();
    Seconds(2);
    EXPECT_EQ(Scene(), c.scene);
  }
}

TEST_F(OldLadyHouseTest, TheSirenLoopsInTheStreetAndStopsWhicheverWayTheStreetIsLeft) {
  game::SoundsManager* sounds = game::SoundsManager::Instance();
  ASSERT_NE(sounds, nullptr);
  // No room has been entered by this test yet: the siren belongs to the street the fixture starts
  // in.
  EXPECT_TRUE(sounds->IsPlaying(game::SoundFx::SirenAmbulance));
  // Not by a door: the pause menu's way out, a plain scene change.
  Load("OldLadyHouseLiving");
  EXPECT_FALSE(sounds->IsPlaying(game::SoundFx::SirenAmbulance));
  OldLadyDoorsManager* doors = Doors();
  ASSERT_TRUE(sounds->IsPlaying(game::SoundFx::SirenAmbulance));
  // With the door already commented on, the tap leaves the street instead of only making its
  // remark.
  SetFlag("HomeDoorEntered");
  doors->Home();
  // No time is run after the tap, so the siren has to stop within Home() and not when the next
  // scene arrives.
  EXPECT_FALSE(sounds->IsPlaying(game::SoundFx::SirenAmbulance));
}

TEST_F(OldLadyHouseTest, TheHomeAndSchoolDoorsResumeTheLastRoomOfTheirArea) {
  // These two visits leave a last room in each area. The school visit comes second and must not
  // replace the one remembered for the house.
  Bedroom();
  Load("OldLadySchoolAisle");
  OldLadyDoorsManager* doors = Doors();
  SetFlag("HomeDoorEntered");
  SetFlag("SchoolDoorEntered");
  doors->Home();
  Seconds(2);
  // With no earlier visit this door leads to OldLadyHouseLiving, so the bedroom can only come from
  // the remembered room.
  EXPECT_EQ(Scene(), "OldLadyHouseRoom");
  // The street has been left, so a fresh manager is needed for the second door.
  doors = Doors();
  doors->School();
  Seconds(2);
  EXPECT_EQ(Scene(), "OldLadySchoolAisle");
}

TEST_F(OldLadyHouseTest, TheAccidentDoorIsRefusedOnlyOnceTheFatherIsSafeAndBothToolsAreHeld) {
  // Skips the door's first comment, so the tap shows where it leads or why it refuses.
  SetFlag("AccidentDoorEntered");
  SetFlag("FatherHospitalized");
  Hold("Hammer");
  OldLadyDoorsManager* doors = Doors();
  doors->Accident();
  Seconds(2);
  EXPECT_EQ(Scene(), "OldLadyAccident");  // one tool only: the empty street still opens
  Hold("Pliers");
  doors = Doors();
  doors->Accident();
  EXPECT_EQ(LastShout(), "no.need.to.go.to.door");
  Seconds(2);
  // The two seconds are as long as the earlier change of scene was given, so staying in the street
  // means that none was started.
  EXPECT_EQ(Scene(), "OldLadyDoors");
}

TEST_F(OldLadyHouseTest, TheCatsMenuDropsTheChoiceThatNoLongerFits) {
  OldLadyHouseLivingManager* living = Living();
  ASSERT_NE(living, nullptr);
  living->ShowCatOptions();
  Frames(2);
  std::vector<std::string> before = MenuChoices();
  // Both choices are checked in both states, since a menu that showed the two together would pass
  // a check for the fitting one alone.
  EXPECT_NE(std::find(before.begin(), before.end(), "Why do you look so grumpy?"), before.end());
  EXPECT_EQ(std::find(before.begin(), before.end(), "Feeling better now?"), before.end());
  game::HUD::Instance()->ClickEmpty();
  // The flag is set before the room is entered again, so this covers the menu of a later visit,
  // not one that is already open.
  SetFlag("ValerianPlantUsed");
  living = Living();
  living->ShowCatOptions();
  Frames(2);
  std::vector<std::string> after = MenuChoices();
  EXPECT_EQ(std::find(after.begin(), after.end(), "Why do you look so grumpy?"), after.end());
  EXPECT_NE(std::find(after.begin(), after.end(), "Feeling better now?"), after.end());
}

TEST_F(OldLadyHouseTest, TheCatEatsTheSpikedTunaOnceAndTheHairballComesWithItsPiece) {
  OldLadyHouseLivingManager* living = Living();
  ASSERT_NE(living, nullptr);
  EXPECT_FALSE(Active("SceneElements", "HairyBall"));
  Hold("TunaPlant");
  Use(*living, "TunaPlant", "Cat");
  // The flag, the progress and the loss of the tuna are all checked before any time passes. That
  // is what lets the next test leave during the animation and still find the hairball.
  EXPECT_TRUE(Flag("ValerianPlantUsed"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("ValerianPlantUsed"));
  EXPECT_FALSE(game::ItemsManager::ContainsItem("TunaPlant"));
  EXPECT_TRUE(game::General::ActionsInactive);
  Seconds(6);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_TRUE(Active("SceneElements", "HairyBall"));
  // Back in the room the ball still shows its piece until it is taken.
  living = Living();
  eng::SkeletonAnimation* cat = living->cat;
  ASSERT_NE(cat, nullptr);
  // The cat's paper track tells whether the ball still holds its piece: paper-on until it is
  // taken, paper-off on visits after that.
  EXPECT_EQ(cat->CurrentAnimationName(OldLadyHouseLivingManager::kPaperTrack), "paper-on");
  living->ClickHairyBall();
  EXPECT_EQ(LastShout(), "comment.pick.up.paper.from.hair");
  Seconds(3);
  EXPECT_TRUE(game::ItemsManager::ContainsItem("PaperPiece2"));
  // The same tap now finds no piece to give and falls back to the plain remark.
  living->ClickHairyBall();
  EXPECT_EQ(LastShout(), "hit.hairyball");
  living = Living();
  EXPECT_EQ(living->cat->CurrentAnimationName(OldLadyHouseLivingManager::kPaperTrack), "paper-off");
}

TEST_F(OldLadyHouseTest, LeavingWhileTheCatEatsLeavesNoLockAndTheBallOnRestore) {
  OldLadyHouseLivingManager* living = Living();
  Hold("TunaPlant");
  Use(*living, "TunaPlant", "Cat");
  ASSERT_TRUE(game::General::ActionsInactive);
  Living();
  // The lock is kept in General, not in the room, so it would outlast the scene if nothing
  // released it. Leaving before the animation ends must therefore still clear it.
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_TRUE(Active("SceneElements", "HairyBall"));
}

TEST_F(OldLadyHouseTest, TheClosetRefusesToShutWhileADrawerIsOpenAndDrawer22ShowsThePiece) {
  OldLadyHouseRoomManager* room = Bedroom();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(RootShown("Drawer22"));  // the drawers are only there with the closet open
  room->ClickCloset();
  Seconds(0.7f);
  ASSERT_TRUE(Flag("ClosetOpen"));
  // The piece has two sprites, one for the drawer shut and one for it open, and at most one of
  // them may show at a time.
  EXPECT_TRUE(Shown("Items", "PaperPiece3Closed"));
  room->ClickDrawer("Drawer22");
  Seconds(0.7f);
  EXPECT_TRUE(Flag("Drawer22Open"));
  EXPECT_TRUE(Shown("Items", "PaperPiece3Open"));
  EXPECT_FALSE(Shown("Items", "PaperPiece3Closed"));
  // The refusal has to leave the closet's state alone, because the drawers are only there while it
  // is open.
  room->ClickCloset();
  EXPECT_EQ(LastShout(), "should.close.all.drawers.first");
  EXPECT_TRUE(Flag("ClosetOpen"));
  // Back with drawer 22 shut: the piece lies on the closed drawer until it is taken.
  SetFlag("Drawer22Open", false);
  room = Bedroom();
  EXPECT_TRUE(Shown("Items", "PaperPiece3Closed"));
  EXPECT_FALSE(Shown("Items", "PaperPiece3Open"));
  room->PickUpPaperPiece();
  Seconds(3);
  EXPECT_TRUE(game::ItemsManager::ContainsItem("PaperPiece3"));
  Bedroom();
  // Once the piece is held, neither sprite may come back, whichever way the drawer was left.
  EXPECT_FALSE(Shown("Items", "PaperPiece3Closed"));
  EXPECT_FALSE(Shown("Items", "PaperPiece3Open"));
}

TEST_F(OldLadyHouseTest, TheTrapDoorNeedsTheHookAndStaysWhileTheLadderIsOut) {
  OldLadyHouseRoomManager* room = Bedroom();
  room->ClickTrapDoor();
  EXPECT_EQ(LastShout(), "cant.reach.stairs");
  EXPECT_FALSE(Flag("TrapDoorOpen"));
  Hold("HangerBent");
  Use(*room, "HangerBent", "TrapDoor");
  // The hook is spent in one use, so the progress has to remember that the door can now be
  // reached.
  EXPECT_TRUE(game::Tools::ContainsProgressPref("HangerUsed"));
  EXPECT_FALSE(game::ItemsManager::ContainsItem("HangerBent"));
  Seconds(0.7f);
  // The hook does not leave the door open by itself: this plain tap after it is what opens it.
  room->ClickTrapDoor();
  Seconds(0.7f);
  EXPECT_TRUE(Flag("TrapDoorOpen"));
  EXPECT_TRUE(Shown("Items", "Ladder"));
  room->PickUpLadder();
  Seconds(3);
  ASSERT_TRUE(game::ItemsManager::ContainsItem("Ladder"));
  // With the ladder taken the open door has a picture of its own, without the stairs.
  EXPECT_TRUE(Shown("SceneElements", "TrapDoorOpenNoStairs"));
  room->ClickTrapDoor();
  EXPECT_EQ(LastShout(), "should.put.back.ladder.before.doing.that");
  EXPECT_TRUE(Flag("TrapDoorOpen"));
}

TEST_F(OldLadyHouseTest, TheStretcherStaysInTheBriefcaseUntilTheHandoverEnds) {
  // Both flags are needed before the stretcher is accepted; the test of items on the stranger
  // shows the refusal when either is missing.
  SetFlag("ManUnmasked");
  SetFlag("BeltUsed");
  Hold("Stretcher");
  OldLadyAccidentManager* accident = Accident();
  ASSERT_NE(accident, nullptr);
  Use(*accident, "Stretcher", "ManStreet");
  EXPECT_EQ(ShownDialog(), "give.stretcher");
  EXPECT_TRUE(game::ItemsManager::ContainsItem("Stretcher"));
  // Quit during the dialogue: nothing is lost.
  accident = Accident();
  EXPECT_TRUE(game::ItemsManager::ContainsItem("Stretcher"));
  EXPECT_FALSE(Flag("FatherInStretcher"));
  // Called directly in place of playing the dialogue to its end. The item goes and the flag comes
  // in this one step, so the stretcher is either still held or already in use.
  accident->EndGivingStretcherConversation();
  EXPECT_FALSE(game::ItemsManager::ContainsItem("Stretcher"));
  EXPECT_TRUE(Flag("FatherInStretcher"));
  // Quit during the overlay: the father is on the stretcher, the man carries it.
  accident = Accident();
  // The carrying man may stand at the root of the scene or under Characters, and either place will
  // do.
  EXPECT_TRUE(RootShown("ManStretcher") || Active("Characters", "ManStretcher"));
  EXPECT_FALSE(Active("Characters", "ManStreet"));
  EXPECT_FALSE(Active("Characters", "FatherStreet"));
  accident->EndManScene();
  EXPECT_TRUE(Flag("FatherHospitalized"));
  Seconds(2);
  EXPECT_EQ(Scene(), "OldLadyDoors");
  Accident();
  // After the hospital the street is empty, both the figures on foot and those with the stretcher.
  for (const char* who : {"ManStreet", "ManStretcher", "FatherStreet", "FatherStretcher", "Smoke"}) {
    EXPECT_FALSE(Active("Characters", who)) << who;
  }
}

TEST_F(OldLadyHouseTest, ItemsOnTheStrangerOnlyRemindThatHeMustBeRemembered) {
  struct Case {
    const char* item;
    const char* target;
    bool recognised, belt;
    const char* shout;
  };
  // The first two rows give the order of the stretcher's refusals: first he must be remembered,
  // and only then is the bleeding mentioned. The wheel's remark changes in the same way once he is
  // known.
  const Case cases[] = {
      {"Stretcher", "FatherStreet", false, false, "need.to.remember.him"},
      {"Stretcher", "ManStreet", true, false, "need.to.stop.bleeding.first"},
      {"Wheel1", "ManStreet", false, false, "need.to.remember.him"},
      {"Wheel1", "FatherStreet", true, false, "use.wheel.on.father.street"},
      {"StretcherRudder", "FatherStreet", true, false, "use.inclomplete.stretcher.on.father"},
      {"Identikit", "ManStreet", false, false, "use.identikit.on.mrx"},
      {"Chalk", "ManStreet", false, false, "use.pencil.on.mrx"},
      {"ChristmassCard", "ManStreet", true, false, "remebered.him"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.target);
    // Both flags are written in each row, false as well as true, so nothing carries over from the
    // row before.
    SetFlag("ManUnmasked", c.recognised);
    SetFlag("BeltUsed", c.belt);
    Hold(c.item);
    OldLadyAccidentManager* accident = Accident();
    Use(*accident, c.item, c.target);
    EXPECT_EQ(LastShout(), c.shout);
    // None of these uses may cost the player the item.
    EXPECT_TRUE(game::ItemsManager::ContainsItem(c.item));
  }
}

TEST_F(OldLadyHouseTest, TheFathersTalkFollowsWhatHappenedAndOnlyTheLastOneBlesses) {
  struct Case {
    const char* flag;
    const char* dialog;
  };
  // The flags add up from row to row. The last one runs with ManUnmasked still set, so it also
  // shows that the hospital talk takes precedence over the remembered one.
  const Case cases[] = {{nullptr, "hit.father"},
                        {"ManUnmasked", "father.remembered.boyfriend"},
                        {"FatherHospitalized", "father.boyfriend"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    if (c.flag) SetFlag(c.flag);
    OldLadyWeddingManager* wedding = Wedding();
    wedding->ClickFather();
    EXPECT_EQ(ShownDialog(), c.dialog);
    game::HUD::Instance()->ClickEmpty();
  }
  OldLadyWeddingManager* wedding = Wedding();
  wedding->Success();
  // Progress is written before the fade begins to play out, so quitting during it does not lose
  // the blessing.
  EXPECT_TRUE(game::Tools::ContainsProgressPref("TalkedFatherSuccess"));
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "OldLadyWedding");  // the slow fade is still going
  Seconds(4);
  EXPECT_EQ(Scene(), "OldLadyPostWedding");
}

TEST_F(OldLadyHouseTest, TheStretcherIsBuiltInEitherOrderAndThePiecesJoinOnlyWhenAllAreHeld) {
  game::GridManager* grid = game::HUD::Instance()->gridManager;
  ASSERT_NE(grid, nullptr);
  for (const auto& [first, second, half] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"Wheel1", "Rudder", "StretcherOneWheel"}, {"Rudder", "Wheel1", "StretcherRudder"}}) {
    SCOPED_TRACE(first);
    Hold("Ladder");
    Hold("Wheel1");
    Hold("Rudder");
    // The pair is passed as one name, first item, underscore, second item: Ladder_Wheel1 gives
    // StretcherOneWheel, and StretcherOneWheel_Rudder then gives the Stretcher.
    EXPECT_TRUE(game::DoOldLadyItemsCombinations(*grid, std::string("Ladder_") + first));
    EXPECT_TRUE(game::ItemsManager::ContainsItem(half));
    EXPECT_TRUE(Flag("LadderUsed"));
    EXPECT_TRUE(game::DoOldLadyItemsCombinations(*grid, std::string(half) + "_" + second));
    EXPECT_TRUE(game::ItemsManager::ContainsItem("Stretcher"));
    EXPECT_FALSE(game::ItemsManager::ContainsItem(half));
    // Without this the second round would find the Stretcher of the first and pass without
    // building one.
    game::HUD::Instance()->RemoveItem("Stretcher");
  }
  Hold("PaperPiece1");
  Hold("PaperPiece2");
  // True here means that the pair was recognised, not that something was made: the third piece is
  // missing, so both pieces stay and no card appears.
  EXPECT_TRUE(game::DoOldLadyItemsCombinations(*grid, "PaperPiece1_PaperPiece2"));
  EXPECT_FALSE(game::ItemsManager::ContainsItem("ChristmassCard"));
  EXPECT_TRUE(game::ItemsManager::ContainsItem("PaperPiece1"));
}

TEST(OldLadyCaseRecord, HelpKeepsBeltUsedTwiceAndTheTotalIsWhatEveryPathWrites) {
  const game::CaseRecord* r = game::Cases::Find("OldLady");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->help.size(), 34u);
  EXPECT_EQ(std::count(r->help.begin(), r->help.end(), "BeltUsed"), 2);
  // The set drops the repeated BeltUsed, leaving 33 of the 34 entries; adding the half-built
  // stretcher makes 34, which totalPrefs must equal. A step added to the help has to be matched in
  // that total.
  const std::set<std::string> distinct(r->help.begin(), r->help.end());
  // The 33 distinct steps and the half-built stretcher every path makes on the way.
  EXPECT_EQ(static_cast<float>(distinct.size() + 1), r->totalPrefs);
  // Opening the safe closes the list, as leaving the open safe is what ends the case.
  EXPECT_EQ(r->help.back(), "SafeCracked");
}

}  // namespace
