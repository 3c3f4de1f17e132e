// The Monster rooms on a headless engine with hand-stepped frames: the door, the lamp, the
// scare (the boy talks only the first time), the trap on "Moon" or "Boy", the catch when the
// light goes off or when the room is entered dark with the trap hung, and the open cases (the
// lamp while the monster is out, re-entering after the catch).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/boot/boot.h"
#include "game/context/game_engine.h"
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/items_manager.h"
#include "game/missions/monster/monster_doors_manager.h"
#include "game/missions/monster/monster_room_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"
#include "tests/game/missions/booted_game_fixture.h"

namespace {

namespace fs = std::filesystem;
using game::MonsterRoomManager;
using game::Tools::GetPrefBool;

class MonsterRoomTest : public missiontest::BootedGameTest {
 protected:
  const char* FirstScene() const override { return "MonsterDoors"; }
  int FramesAfterBoot() const override { return 2; }
  void AfterBoot() override {
    if (!game::SceneHooks::hooks().selectedItem) {
      game::SceneHooks::hooks().selectedItem = [](game::GridManager& grid) { return grid.selectedItem; };
    }
  }

  // Enters the bedroom from whatever is stored now.
  MonsterRoomManager* EnterRoom() {
    world().LoadScene("MonsterRoom");
    Frames(3);
    eng::GameObject* o = world().Find("MonsterRoomManager");
    return o ? o->GetComponent<MonsterRoomManager>() : nullptr;
  }
  game::DialogController& Presenter() { return *game::HUD::Instance()->dialogController; }
  std::string LastShout() { return Presenter().lastShoutKey; }
  std::string LastDialog() { return Presenter().lastDialogKey(); }
  bool MonsterOut() {
    eng::GameObject* m = Child("Characters", "Monster");
    return m && m->activeSelf();
  }
  void HoldTrap() { Hold("BasketRope"); }
  void SetLightOff() { game::Tools::SetPrefBool("LampOn", false); }
};

TEST_F(MonsterRoomTest, DoorCommentsFirstThenEnters) {
  eng::GameObject* o = world().Find("MonsterDoorsManager");
  ASSERT_NE(o, nullptr);
  auto* doors = o->GetComponent<game::MonsterDoorsManager>();
  game::Tools::SetPrefBool("TutorialStop", true);
  // With the tutorial up the first tap goes straight in; this is the path without it.
  if (game::HUD* hud = game::HUD::Existing()) hud->TurnOffTutorial();
  doors->House();
  EXPECT_EQ(LastShout(), "door.entered.first.comment");
  EXPECT_TRUE(GetPrefBool("DoorEntered"));
  Seconds(0.2f);
  EXPECT_EQ(world().activeSceneName(), "MonsterDoors");
  doors->House();
  Seconds(2);
  EXPECT_EQ(world().activeSceneName(), "MonsterRoom");
  EXPECT_EQ(game::Tools::GetPrefGlobalString("LastScenePlayedGlobal"), "MonsterRoom");
}

TEST_F(MonsterRoomTest, RoomStartsLitAndTheClosetOnlyComments) {
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->lamp->activeSelf());
  EXPECT_FALSE(room->bkgNight->activeSelf());
  room->ClickCloset();
  EXPECT_EQ(LastShout(), "hit.closet.regular");
  EXPECT_FALSE(room->scaring);
  EXPECT_FALSE(game::General::ActionsInactive);
  Seconds(4);
  EXPECT_FALSE(MonsterOut());
}

// The trap hangs the same from the moon lamp and from the boy; with the light on nothing more
// happens until the light goes off, and then the monster walks into it.
class MonsterTrapTarget : public MonsterRoomTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MonsterTrapTarget, LightOffAfterTheTrapCatchesTheMonster) {
  HoldTrap();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  Use(*room, "BasketRope", GetParam());
  EXPECT_TRUE(GetPrefBool("RopeBasketUsed"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("RopeBasketUsed"));
  EXPECT_FALSE(game::ItemsManager::ContainsItem("BasketRope"));
  EXPECT_FALSE(room->trapping);
  EXPECT_TRUE(Child("Spotlights", "BasketRopeSpot")->activeSelf());
  Seconds(3);
  EXPECT_FALSE(MonsterOut());

  room->ClickLamp();
  EXPECT_FALSE(GetPrefBool("LampOn", true));
  EXPECT_TRUE(room->trapping);
  EXPECT_TRUE(MonsterOut());
  room->ClickLamp();  // refused while it walks
  EXPECT_FALSE(GetPrefBool("LampOn", true));
  Seconds(6.3f);
  EXPECT_TRUE(room->trapped);
  EXPECT_FALSE(room->trapping);
  EXPECT_TRUE(GetPrefBool("MonsterTrapped"));
  EXPECT_EQ(LastDialog(), "boy.got.him");
}

INSTANTIATE_TEST_SUITE_P(Targets, MonsterTrapTarget, ::testing::Values("Moon", "Boy"));

TEST_F(MonsterRoomTest, FirstScareTalksLaterScaresOnlyRoar) {
  SetLightOff();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->doScare);
  room->ClickCloset();
  EXPECT_TRUE(room->scaring);
  EXPECT_TRUE(game::General::ActionsInactive);
  EXPECT_TRUE(MonsterOut());
  Seconds(3.6f);  // out in 3 s, the roar 0.4 s into the scare
  EXPECT_TRUE(GetPrefBool("BoyScared"));
  EXPECT_EQ(LastDialog(), "boy.scared");
  room->ClickCloset();
  EXPECT_EQ(LastShout(), "hit.closet.scaring");
  Seconds(4);
  EXPECT_FALSE(room->scaring);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(MonsterOut());

  // Let the boy's first fright end before the second scare.
  for (int i = 0; i < 40 && game::HUD::Instance()->IsDialogShowing(); ++i) Seconds(1);
  ASSERT_FALSE(game::HUD::Instance()->IsDialogShowing());
  room->ClickCloset();
  Seconds(3.6f);
  EXPECT_TRUE(room->scaring);
  EXPECT_FALSE(game::HUD::Instance()->IsDialogConverstationShowing());
  Seconds(4);
  EXPECT_FALSE(MonsterOut());
}

TEST_F(MonsterRoomTest, TheLampSendsTheMonsterBackAndFreesTheTaps) {
  SetLightOff();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  room->ClickCloset();
  Seconds(1);
  room->ClickLamp();
  EXPECT_TRUE(GetPrefBool("LampOn", false));
  EXPECT_TRUE(room->scaring);  // still on its way back
  Seconds(2.5f);
  EXPECT_FALSE(room->scaring);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(MonsterOut());
  // The scare it left does not come back: no roar, no fright.
  Seconds(3);
  EXPECT_FALSE(GetPrefBool("BoyScared"));
}

TEST_F(MonsterRoomTest, EnteringDarkWithTheTrapHungStartsTheCatch) {
  game::Tools::SetPrefBool("RopeBasketUsed", true);
  SetLightOff();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->trapping);
  EXPECT_TRUE(MonsterOut());
  ASSERT_NE(Child("Items", "Basket"), nullptr);
  EXPECT_FALSE(Child("Items", "Basket")->activeSelf());
  room->ClickMonster();
  EXPECT_EQ(LastShout(), "hit.monster.trapping");
  Seconds(6.5f);
  EXPECT_TRUE(GetPrefBool("MonsterTrapped"));
  EXPECT_EQ(LastDialog(), "boy.got.him");
}

TEST_F(MonsterRoomTest, TheBasketTrapWaitsWhileTheMonsterIsOut) {
  SetLightOff();
  HoldTrap();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  room->ClickCloset();
  Seconds(0.5f);
  Use(*room, "BasketRope", "Moon");
  EXPECT_EQ(LastShout(), "use.basket.on.scaring");
  EXPECT_FALSE(GetPrefBool("RopeBasketUsed"));
  EXPECT_TRUE(game::ItemsManager::ContainsItem("BasketRope"));
}

TEST_F(MonsterRoomTest, OtherItemsOnTheMoonOrTheBoyDoNotWork) {
  Hold("Basket");
  Hold("MonsterRope");
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  for (const char* item : {"Basket", "MonsterRope"}) {
    for (const char* target : {"Moon", "Boy"}) {
      Presenter().lastShoutKey.clear();
      Use(*room, item, target);
      EXPECT_EQ(LastShout(), "does.not.work") << item << " on " << target;
      Seconds(3);
    }
  }
  EXPECT_FALSE(GetPrefBool("RopeBasketUsed"));
}

// Caught on an earlier visit, the closing conversation never finished: the boy tells it again
// at once and the case can be closed; nothing walks into the trap a second time.
TEST_F(MonsterRoomTest, ReenteringAfterTheCatchLetsTheCaseClose) {
  game::Tools::SetPrefBool("RopeBasketUsed", true);
  game::Tools::SetPrefBool("MonsterTrapped", true);
  SetLightOff();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->trapped);
  EXPECT_FALSE(room->trapping);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_EQ(LastDialog(), "boy.got.him");
  room->ClickLamp();
  room->ClickLamp();
  EXPECT_FALSE(room->trapping);
  room->SuccessConversation();
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("EndMission"));
  EXPECT_TRUE(GetPrefBool("SuccessProcessed"));
}

// What a visit rebuilds from the inventory and the flags: which items still lie in the room,
// and whether the moon lamp (with the hung trap) can be tapped.
TEST_F(MonsterRoomTest, RestoreShowsOnlyWhatIsStillInTheRoom) {
  struct Case {
    const char* name;
    std::vector<const char*> held;
    bool trapSet;
    bool basket, rope, moonLampTappable;
  };
  const Case cases[] = {
      {"nothing taken", {}, false, true, true, false},
      {"basket held", {"Basket"}, false, false, true, false},
      {"rope held", {"MonsterRope"}, false, true, false, false},
      {"trap tied", {"BasketRope"}, false, false, false, false},
      {"trap hung", {}, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::HUD::Instance()->RemoveItem("Basket");
    game::HUD::Instance()->RemoveItem("MonsterRope");
    game::HUD::Instance()->RemoveItem("BasketRope");
    for (const char* item : c.held) Hold(item);
    game::Tools::SetPrefBool("RopeBasketUsed", c.trapSet);
    MonsterRoomManager* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Child("Items", "Basket")->activeSelf(), c.basket);
    EXPECT_EQ(Child("Items", "MonsterRope")->activeSelf(), c.rope);
    EXPECT_EQ(Child("Spotlights", "BasketSpot")->activeSelf(), c.basket);
    EXPECT_FALSE(Child("Spotlights", "BasketRopeSpot")->activeSelf());
    auto* moonLamp = Child("Characters", "MoonLamp")->GetComponent<game::Interactable>();
    EXPECT_EQ(moonLamp->enabled(), c.moonLampTappable);
    EXPECT_FALSE(room->trapping);  // the light is on
  }
}

TEST_F(MonsterRoomTest, LeavingDuringTheScareFreesTheTaps) {
  SetLightOff();
  MonsterRoomManager* room = EnterRoom();
  ASSERT_NE(room, nullptr);
  room->ClickCloset();
  Seconds(1);
  ASSERT_TRUE(game::General::ActionsInactive);
  world().LoadScene("MonsterDoors");
  Frames(3);
  EXPECT_EQ(world().activeSceneName(), "MonsterDoors");
  EXPECT_FALSE(game::General::ActionsInactive);
}

}  // namespace
