// The Dog rooms on a headless engine: the house door, the chicken's three states on restore
// (deflated wins), the corn and the stopper (it deflates once, and leaving in the middle leaves
// no lock), the cabinet hiding and showing its rolling pin, and drawer 2's plunger and corkscrew.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/missions/dog/dog_doors_manager.h"
#include "game/inventory/items_manager.h"
#include "game/missions/dog/dog_living_manager.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/dog_test_fixture.h"

namespace {

using game::DogKitchenManager;
using game::DogLivingManager;
using game::Tools::GetPrefBool;
using game::Tools::SetPrefBool;

// Plays the street, the living room and the kitchen by calling the room managers' click methods
// and using items on scene objects, then reads prefs, active objects and the last line spoken.
// Several tests write prefs first and then load a room, so that its restore has to pick the
// matching objects. A manager belongs to the loaded room, so its pointer must be fetched again
// after a load. Timed sequences hold ActionsInactive, and the tests step frames until it is
// released or leave the room in the middle.
class DogRoomsTest : public dogtest::DogTest {
 protected:
  const char* FirstScene() const override { return "DogDoors"; }
  // Loads the room again on each call, even when it is already the active one, so that the restore
  // reads the prefs set just before. Pointers from an earlier call are stale afterwards.
  DogLivingManager* Living() {
    Load("DogLiving");
    return Find<DogLivingManager>("DogLivingManager");
  }
  // A missing object gives false just as an inactive one does, so a false result does not prove
  // that the object exists.
  bool Active(const char* container, const char* name) {
    eng::GameObject* o = Child(container, name);
    return o && o->activeSelf();
  }
  // world().Find sees active objects only, so being found is the same as being active.
  bool RootActive(const char* name) { return world().Find(name) != nullptr; }
};

TEST_F(DogRoomsTest, TheHouseDoorCommentsOnceThenEntersEveryTime) {
  auto* doors = Find<game::DogDoorsManager>("DogDoorsManager");
  ASSERT_NE(doors, nullptr);
  EXPECT_TRUE(GetPrefBool("DogShoutStartDoor"));
  doors->House();
  EXPECT_EQ(LastShout(), "house.door.entered.first.comment");
  // The first tap must not start a room change, so the street has to be the active scene still
  // after a second.
  Seconds(1);
  EXPECT_EQ(world().activeSceneName(), "DogDoors");
  doors->House();
  Seconds(2);
  EXPECT_EQ(world().activeSceneName(), "DogLiving");
  // The door leads back to the room last played.
  Load("DogKitchen");
  Load("DogDoors");
  // The street has been loaded anew since the top of the test, so the earlier doors pointer can no
  // longer be used.
  Find<game::DogDoorsManager>("DogDoorsManager")->House();
  Seconds(2);
  EXPECT_EQ(world().activeSceneName(), "DogKitchen");
}

TEST_F(DogRoomsTest, TheChickenComesBackInItsSavedState) {
  struct Case {
    bool eating, screwed, deflated;
    bool standingShown, eatingShown, deflatedShown;
    const char* stopperTrack;  // track 2 of the eating chicken ("" when it is off)
  };
  // The corkscrew changes no object, only track 2 of the eating chicken: tapon-on without it and
  // screw-on with it.
  const Case cases[] = {
      {false, false, false, true, false, false, ""},
      {true, false, false, false, true, false, "tapon-on"},
      {true, true, false, false, true, false, "screw-on"},
      {true, true, true, false, false, true, ""},
      {false, false, true, false, false, true, ""},  // deflated wins whatever else is stored
  };
  for (const Case& c : cases) {
    // All three flags are written for each row, because the store outlives the loads and a true
    // from the row before would otherwise carry over.
    SetPrefBool("ChickenEating", c.eating);
    SetPrefBool("ScrewSpoonOnChicken", c.screwed);
    SetPrefBool("ChickenDeflated", c.deflated);
    DogLivingManager* room = Living();
    ASSERT_NE(room, nullptr);
    SCOPED_TRACE(std::string("eating ") + (c.eating ? "1" : "0") + " deflated " + (c.deflated ? "1" : "0"));
    EXPECT_EQ(Active("Characters", "ChickenStanding"), c.standingShown);
    EXPECT_EQ(Active("Characters", "ChickenEating"), c.eatingShown);
    EXPECT_EQ(RootActive("RubberStopperEating"), c.eatingShown);
    EXPECT_EQ(RootActive("RubberStopperStanding"), c.standingShown);
    EXPECT_EQ(Active("SceneElements", "ChickenDeflated"), c.deflatedShown);
    // With the standing or the deflated chicken shown, the row's track name is not compared.
    if (c.eatingShown) {
      EXPECT_EQ(room->chickenEating->CurrentAnimationName(2), c.stopperTrack);
    }
  }
}

TEST_F(DogRoomsTest, TheStopperOnlyCommentsUntilTheCorkscrewIsIn) {
  DogLivingManager* room = Living();
  room->ClickRubberStopper();
  EXPECT_EQ(room->currentTalker, room->chickenStanding);
  Seconds(8);
  // Storing the flag and loading again brings up the eating chicken without using the corn. The
  // corkscrew flag stays unset, so the stopper must still answer with words only.
  SetPrefBool("ChickenEating", true);
  room = Living();
  room->ClickRubberStopper();
  EXPECT_EQ(LastShout(), "hit.rubber.stopper.eating");
  EXPECT_FALSE(GetPrefBool("ChickenDeflated"));
}

TEST_F(DogRoomsTest, CornMakesTheChickenEatAndTheStopperDeflatesItOnce) {
  DogLivingManager* room = Living();
  Hold("Corn");
  Hold("Corkscrew");
  Use(*room, "Corn", "CoffeeTable");
  // The flags are stored as soon as the corn is used, while input stays locked until the standing
  // chicken has been swapped for the eating one, which happens within the next second.
  EXPECT_TRUE(GetPrefBool("CornUsed"));
  EXPECT_TRUE(GetPrefBool("ChickenEating"));
  EXPECT_TRUE(game::General::ActionsInactive);
  Seconds(1);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(Active("Characters", "ChickenStanding"));
  EXPECT_TRUE(Active("Characters", "ChickenEating"));
  Use(*room, "Corkscrew", "RubberStopperEating");
  EXPECT_TRUE(GetPrefBool("ScrewSpoonOnChicken"));
  room->ClickRubberStopper();
  EXPECT_TRUE(GetPrefBool("ChickenDeflated"));
  EXPECT_TRUE(game::General::ActionsInactive);
  room->ClickRubberStopper();  // a second pull during the deflation does nothing more
  // The deflation has to finish within these four seconds: the lock goes, the eating chicken and
  // its stopper disappear, and the deflated one lies in their place.
  Seconds(4);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(Active("Characters", "ChickenEating"));
  EXPECT_FALSE(RootActive("RubberStopperEating"));
  EXPECT_TRUE(Active("SceneElements", "ChickenDeflated"));
  room->ClickCouch();
  EXPECT_EQ(game::HUD::Instance()->dialogController->lastDialogKey(), "hit.couch.chicken.deflated");
}

TEST_F(DogRoomsTest, LeavingDuringTheSequencesLeavesNoLock) {
  DogLivingManager* room = Living();
  Hold("Corn");
  Use(*room, "Corn", "ChickenStanding");
  // The lock must really be held here, or finding it released after the load would prove nothing.
  ASSERT_TRUE(game::General::ActionsInactive);
  Load("DogKitchen");
  EXPECT_FALSE(game::General::ActionsInactive);
  // The corn has already stored the eating state, so only the corkscrew flag is missing before the
  // stopper can be pulled.
  SetPrefBool("ScrewSpoonOnChicken", true);
  room = Living();
  EXPECT_TRUE(Active("Characters", "ChickenEating"));
  room->ClickRubberStopper();
  ASSERT_TRUE(game::General::ActionsInactive);
  Load("DogKitchen");
  EXPECT_FALSE(game::General::ActionsInactive);
  Living();
  // Leaving cut the deflation short, but the pull had stored its result at once, so the restore
  // shows the chicken deflated.
  EXPECT_TRUE(Active("SceneElements", "ChickenDeflated"));
}

TEST_F(DogRoomsTest, TheCabinetHidesItsRollingPinWhenItCloses) {
  Load("DogKitchen");
  DogKitchenManager* k = Kitchen();
  k->ClickCabinet();
  // The pin is checked only after the cabinet has had 18 frames to move, both when it opens and
  // when it closes.
  Seconds(0.6f);
  EXPECT_TRUE(Active("Items", "RollingPin"));
  k->ClickCabinet();
  Seconds(0.6f);
  EXPECT_FALSE(Active("Items", "RollingPin"));
  EXPECT_FALSE(GetPrefBool("CabinetOpen"));
  k->ClickCabinet();
  Seconds(0.6f);
  EXPECT_TRUE(Active("Items", "RollingPin"));
  // Held, it stays away.
  Hold("RollingPin");
  // The cabinet was left open, so it is the held item and not a closed door that keeps the pin
  // hidden after this load.
  Load("DogKitchen");
  EXPECT_FALSE(Active("Items", "RollingPin"));
}

TEST_F(DogRoomsTest, DrawerTwoNeedsThePlungerThenGivesTheCorkscrewOnce) {
  Load("DogKitchen");
  DogKitchenManager* k = Kitchen();
  k->ClickDrawer2();
  EXPECT_EQ(LastShout(), "hit.drawer.no.straps");
  EXPECT_FALSE(GetPrefBool("Drawer2Open"));
  Hold("Plunger");
  // The item is tried on the wrong drawer first, which answers with its own line. The flag for its
  // use is checked only after drawer 2.
  Use(*k, "Plunger", "Drawer1");
  EXPECT_EQ(LastShout(), "drawers.have.straps");
  Use(*k, "Plunger", "Drawer2");
  EXPECT_TRUE(GetPrefBool("PlumberUsed"));
  Seconds(0.6f);
  // What a tap does now depends on the drawer's state: this one opens it, the next takes the
  // corkscrew and leaves it open, and the last closes it. The plunger on the front is hidden while
  // the drawer is open.
  k->ClickDrawer2();
  Seconds(0.6f);
  EXPECT_TRUE(GetPrefBool("Drawer2Open"));
  EXPECT_FALSE(Active("SceneElements", "PlungerDrawer"));
  k->ClickDrawer2();
  EXPECT_TRUE(game::RoomLinks::ContainsItem("Corkscrew"));
  EXPECT_TRUE(GetPrefBool("Drawer2Open"));
  Seconds(3);
  // With the corkscrew taken the open drawer closes and the plunger shows on its front.
  k->ClickDrawer2();
  Seconds(0.6f);
  EXPECT_FALSE(GetPrefBool("Drawer2Open"));
  EXPECT_TRUE(Active("SceneElements", "PlungerDrawer"));
}


TEST_F(DogRoomsTest, AFullBriefcaseLeavesTheCorkscrewInTheOpenDrawer) {
  // With both flags stored before the load, the room starts with the drawer open and the corkscrew
  // still inside.
  SetPrefBool(game::PrefsKeysDog::PlumberUsed, true);
  SetPrefBool(game::PrefsKeysDog::Drawer2Open, true);
  Load("DogKitchen");
  // Fills the inventory up to MAX with names that differ, so that a single one can be removed
  // later to make room.
  for (std::size_t i = 0; i < game::ItemsManager::MAX; ++i) Hold(("Filler" + std::to_string(i)).c_str());
  DogKitchenManager* k = Kitchen();
  k->ClickDrawer2();
  EXPECT_FALSE(game::RoomLinks::ContainsItem(game::Dog::Corkscrew));
  EXPECT_EQ(LastShout(), "briefcase.full");
  // The drawer must stay open after the refusal, since the next tap has to offer the corkscrew and
  // not open the drawer first.
  EXPECT_TRUE(GetPrefBool(game::PrefsKeysDog::Drawer2Open));
  // With room made, the next tap offers it again.
  game::HUD::Instance()->RemoveItem("Filler0");
  Seconds(3);
  k->ClickDrawer2();
  EXPECT_TRUE(game::RoomLinks::ContainsItem(game::Dog::Corkscrew));
  EXPECT_TRUE(GetPrefBool(game::PrefsKeysDog::Drawer2Open));
}
}  // namespace

namespace {

using game::DogLivingManager;

class DogTalkTest : public dogtest::DogTest {
 protected:
  const char* FirstScene() const override { return "DogLiving"; }
  // Taps the dialogue on until `done` holds, at most `limit` taps.
  template <class F>
  bool TapUntil(F done, int limit = 12) {
    // The condition is tested before each tap, so one that already holds costs no tap, and once
    // more after the loop to count the last tap. With the default limit it gives up after 12 taps
    // of 0.4 seconds, 4.8 seconds in all.
    for (int i = 0; i < limit && !done(); ++i) {
      game::HUD::Instance()->ClickEmpty();
      Seconds(0.4f);
    }
    return done();
  }
};

TEST_F(DogTalkTest, OnlyTheCurrentTalkerMovesItsMouth) {
  auto* room = Find<DogLivingManager>("DogLivingManager");
  ASSERT_NE(room, nullptr);
  room->ClickCouch();
  EXPECT_EQ(room->currentTalker, room->couch);
  Seconds(0.5f);
  // The couch speaks the first line: its track 1 talks, the chicken's does not.
  EXPECT_EQ(room->couch->CurrentAnimationName(1), "talk");
  EXPECT_NE(room->chickenStanding->CurrentAnimationName(1), "talk");
  // The menu is up after the first talk; the farewell ends the conversation.
  game::DialogController* d = game::HUD::Instance()->dialogController;
  ASSERT_TRUE(TapUntil([d] { return d->ShowingOptions; }));
  // The menu waits for the player and nobody speaks, so the couch's mouth must have left its talk
  // animation.
  EXPECT_NE(room->couch->CurrentAnimationName(1), "talk");
  // Starts the farewell by its key, without picking it from the menu.
  d->ShowDialog("couch.bye");
  ASSERT_TRUE(TapUntil([room] { return room->currentTalker == nullptr; }));
  EXPECT_EQ(room->couch->CurrentAnimationName(1), "talk-stop");
  EXPECT_TRUE(GetPrefBool("CharacterTalkedCouch"));
  // The next tap goes straight to the menu.
  Seconds(1);
  room->ClickCouch();
  Frames(2);
  EXPECT_TRUE(d->ShowingOptions);
}

}  // namespace
