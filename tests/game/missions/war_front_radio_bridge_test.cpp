// The ammunition box's wheels, the radio post with the donkey, the bridge, the beach and the
// cemetery: the wheels held until the frequency and the combination are known and wrapping both
// ways, the donkey raising the antenna once and for good, the mortar holding taps until the
// bridge is down (also when the room is left mid-shot), the cemetery's way to the front only
// after admission, and the necklace ending the case.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/text.h"
#include "game/missions/war/war_beach_manager.h"
#include "game/missions/war/war_box_zoom_manager.h"
#include "game/missions/war/war_bridge_manager.h"
#include "game/missions/war/war_cemetery_manager.h"
#include "game/missions/war/war_radio_manager.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/war_test_fixture.h"

namespace {

using game::WarBeachManager;
using game::WarBoxZoomManager;
using game::WarBridgeManager;
using game::WarCemeteryManager;
using game::WarRadioManager;

class WarFrontRadioBridgeTest : public wartest::WarTest {
 protected:
  // These tests start without admission, since the cemetery must first be seen refusing the way to
  // the front. Those that need the flag set it themselves.
  const char* FirstScene() const override { return "WarCemetery"; }
  template <class T>
  T* Enter(const char* scene, const char* className) {
    Load(scene);
    return Room<T>(className);
  }
  bool Shown(const char* container, const char* name) {
    eng::GameObject* o = Child(container, name);
    return o && o->activeSelf();
  }
  static std::string Track(eng::SkeletonAnimation* s, int track) { return s ? s->CurrentAnimationName(track) : ""; }
  // The donkey's tap area, a root of the room (a sound of the same name may play meanwhile).
  eng::GameObject* DonkeyArea() {
    // Only the roots are looked through and the first match is returned. A missing area is
    // recorded as a failure of the test.
    for (const auto& root : world().sceneRoots()) {
      if (root->name == "Donkey") return root.get();
    }
    ADD_FAILURE() << "no Donkey";
    return nullptr;
  }
  static std::string Wheels(WarBoxZoomManager* box) {
    std::string s;
    // A wheel without a text shows as "?", so the string keeps one character for each wheel and a
    // failed comparison tells which one is missing.
    for (eng::Text* t : {box->but1, box->but2, box->but3, box->but4}) s += t ? t->text : "?";
    return s;
  }
};

TEST_F(WarFrontRadioBridgeTest, AWheelTurnsUpAndDownAndWrapsBothWays) {
  struct Case {
    const char* digit;
    int num;
    const char* next;
  };
  // Only the sign of the number matters to the digit: its size names the wheel and is not the
  // step, so "5" with -4 gives "4", not "1". 9 turns up to 0 and 0 down to 9. Text that is not a
  // digit counts as 0, so "x" turned up gives "1".
  const Case cases[] = {{"0", 1, "1"}, {"9", 2, "0"}, {"0", -3, "9"}, {"5", -4, "4"}, {"8", 4, "9"}, {"x", 1, "1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(WarBoxZoomManager::NextDigit(c.digit, c.num), c.next) << c.digit << " " << c.num;
  }
}

TEST_F(WarFrontRadioBridgeTest, TheWheelsWaitForTheFrequencyAndTheCombination) {
  WarBoxZoomManager* box = Enter<WarBoxZoomManager>("WarBoxZoom", "WarBoxZoomManager");
  // The starting digits are read, not assumed. The comparison after both refusals then shows that
  // neither tap moved a wheel.
  const std::string start = Wheels(box);
  box->ClickButton(1);
  EXPECT_EQ(LastShout(), "should.find.frecuency.first");
  Dismiss();
  // The frequency is asked for before the combination, so setting this flag alone must change the
  // remark but still leave the wheels held.
  SetFlag("EnemyFrecuencyFound");
  box->ClickButton(1);
  EXPECT_EQ(LastShout(), "should.find.combination.first");
  EXPECT_EQ(Wheels(box), start);
  Dismiss();
  box->ClickClock();
  EXPECT_EQ(LastShout(), "clock.not.working");
  Dismiss();
  box->ClickNumbers();
  EXPECT_EQ(LastShout(), "click.box.numbers");
}

TEST_F(WarFrontRadioBridgeTest, TheCombinationOpensTheBoxAndReturnsToThePrisoner) {
  SetFlag("EnemyFrecuencyFound");
  SetFlag("CheckedBoxCombination");
  WarBoxZoomManager* box = Enter<WarBoxZoomManager>("WarBoxZoom", "WarBoxZoomManager");
  // A close-up is never where a resume lands: the prisoner tent is recorded instead.
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedGlobalWar", ""), "WarPrisoner");
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedWar", ""), "WarPrisoner");
  // The default is the expected value, so this holds whether the key is unset or already WarPark;
  // what it rules out is the close-up writing a room of the front there.
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedAdmissions", "WarPark"), "WarPark");
  ASSERT_NE(box->but4, nullptr);
  // Turn each wheel the short way to its digit, the last one down through 0.
  for (int wheel = 1; wheel <= 4; ++wheel) {
    eng::Text* t = wheel == 1 ? box->but1 : wheel == 2 ? box->but2 : wheel == 3 ? box->but3 : box->but4;
    // Frecuency holds one string for each wheel, counted from 0, while ClickButton counts the
    // wheels from 1.
    const char want = WarBoxZoomManager::Frecuency[wheel - 1][0];
    // Ten taps are one full turn, so a wheel that never matches still ends the loop. The test of
    // AmmoBoxOpened stops the tapping once the box is open. Wheel 4 passes -4 to turn down, the
    // others their own positive number to turn up.
    for (int i = 0; i < 10 && t->text[0] != want && !Flag("AmmoBoxOpened"); ++i) box->ClickButton(wheel == 4 ? -4 : wheel);
  }
  // The digits are written out here apart from the constant used by the loop, so a change to the
  // combination has to be made in both places.
  EXPECT_EQ(Wheels(box), "4719");
  EXPECT_TRUE(Flag("AmmoBoxOpened"));
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarPrisoner");
}

TEST_F(WarFrontRadioBridgeTest, TheDonkeyNeedsRopeAndBaitThenRaisesTheAntennaForGood) {
  WarRadioManager* radio = Enter<WarRadioManager>("WarRadio", "WarRadioManager");
  // A handle other than 0 means that the donkey's idle routine is running. It must be 0 once the
  // donkey has left, and must stay 0 on later visits.
  EXPECT_NE(radio->donkeyRoutine, 0u);
  radio->ClickDonkey();
  EXPECT_EQ(LastShout(), "hit.donkey");
  Dismiss();
  radio->ClickRadio();
  EXPECT_EQ(LastShout(), "only.static");
  Dismiss();
  struct Case {
    const char* item;
    const char* shout;
  };
  // Nothing is ready yet, so each item is refused and kept. The rod with the carrot stays in the
  // briefcase and is used again below, once the rope is on.
  const Case early[] = {{"FishingRodCarrot", "should.add.rope"},
                        {"FishingRod", "should.add.bait"},
                        {"Carrot", "use.carrot.on.donkey"}};
  for (const Case& c : early) {
    Hold(c.item);
    Use(*radio, c.item, "Donkey");
    EXPECT_EQ(LastShout(), c.shout) << c.item;
    EXPECT_TRUE(Holds(c.item)) << c.item;
    Dismiss();
  }
  Hold("Rope");
  // The rope is used on the antenna, not on the donkey, though it is the donkey's track 1 that
  // shows it. From then on the donkey's remark changes as well.
  Use(*radio, "Rope", "TowerAntenna");
  EXPECT_TRUE(Flag("RopeUsed"));
  EXPECT_EQ(Track(radio->donkey, 1), "rope-on");
  radio->ClickDonkey();
  EXPECT_EQ(LastShout(), "hit.donkey.rope");
  Dismiss();
  Use(*radio, "FishingRodCarrot", "Donkey");
  EXPECT_TRUE(Flag("FishingRodUsed"));
  EXPECT_FALSE(Holds("FishingRodCarrot"));

  // The tap finds both RopeUsed and FishingRodUsed set. The result is saved and the tap area
  // switched off at once, before the animation ends, so the donkey cannot be set off twice.
  radio->ClickDonkey();
  EXPECT_TRUE(Flag("TowerUp"));
  EXPECT_TRUE(Flag("DonkeyLeft"));
  EXPECT_EQ(radio->donkeyRoutine, 0u);
  EXPECT_FALSE(DonkeyArea()->activeSelf());
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(UntilUnlocked(20));

  radio = Enter<WarRadioManager>("WarRadio", "WarRadioManager");
  EXPECT_FALSE(DonkeyArea()->activeSelf());
  EXPECT_EQ(radio->donkeyRoutine, 0u);
  // The restored room goes straight to the still pose with the antenna up and does not play the
  // raising again.
  EXPECT_EQ(Track(radio->donkey, 0), "antenna-up-static");
  radio->ClickAntenna();
  EXPECT_EQ(LastShout(), "hit.antenna.up");
  Dismiss();
  radio->ClickRadio();
  EXPECT_EQ(LastShout(), "hit.radio.missing.frecuency");
  Dismiss();
  // The radio needs the antenna up and the frequency known. Hearing the enemy then sets
  // CheckedBoxCombination, the second condition of the ammunition box.
  SetFlag("EnemyFrecuencyFound");
  radio->ClickRadio();
  EXPECT_EQ(LastDialog(), "radio.enemy");
  EXPECT_TRUE(Flag("CheckedBoxCombination"));
}

TEST_F(WarFrontRadioBridgeTest, TheDonkeyBraysNowAndThenAndGoesBackToItsIdle) {
  WarRadioManager* radio = Enter<WarRadioManager>("WarRadio", "WarRadioManager");
  bool brayed = false;
  // The limit counts 30 frames to the second: the longest wait between two brays and one second
  // more. Stepping a single frame at a time keeps a short bray from slipping by between checks.
  for (int i = 0; i < (WarRadioManager::kBrayMax + 1) * 30 && !brayed; ++i) {
    Frames(1);
    brayed = Track(radio->donkey, 0) == "donkey-idle-2";
  }
  EXPECT_TRUE(brayed);
  bool back = false;
  // The bray is given up to 300 frames to end. The plain idle must then follow by itself, with no
  // tap.
  for (int i = 0; i < 10 * 30 && !back; ++i) {
    Frames(1);
    back = Track(radio->donkey, 0) == "donkey-idle";
  }
  EXPECT_TRUE(back);
}

TEST_F(WarFrontRadioBridgeTest, TheMortarHoldsTapsUntilTheBridgeIsDownThenTheBeachIsOpen) {
  WarBridgeManager* bridge = Enter<WarBridgeManager>("WarBridge", "WarBridgeManager");
  bridge->ClickBridge();
  EXPECT_EQ(LastShout(), "hit.bridge");
  Dismiss();
  bridge->ClickSoldier();
  EXPECT_EQ(LastDialog(), "hit.soldier");
  Dismiss();
  Hold("Bullet");
  // Offering the shell to the soldier only brings a dialog. There is no new Hold before the
  // mortar, so the same shell has to serve there.
  Use(*bridge, "Bullet", "Soldier");
  EXPECT_EQ(LastDialog(), "soldier.bullet");
  Dismiss();
  Use(*bridge, "Bullet", "Mortar");
  EXPECT_FALSE(Holds("Bullet"));
  // BridgeExploded and BulletUsed are saved as the shot is fired, with input still locked.
  // EnemiesDestroyed is checked only after the lock is released.
  EXPECT_TRUE(Flag("BridgeExploded"));
  EXPECT_TRUE(Flag("BulletUsed"));
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(UntilUnlocked(20));
  EXPECT_TRUE(Flag("EnemiesDestroyed"));
  EXPECT_FALSE(Child("Characters", "Enemies")->activeSelf());
  Dismiss();
  bridge->ClickMortar();
  EXPECT_EQ(LastShout(), "hit.mortar.bridge.exploded");
  Dismiss();
  // The same tap that gave a remark at the start is now the way to the beach, so the test ends on
  // the scene it leads to.
  bridge->ClickBridge();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarBeach");
}

TEST_F(WarFrontRadioBridgeTest, LeavingMidShotFindsTheBridgeDownAndInputFree) {
  WarBridgeManager* bridge = Enter<WarBridgeManager>("WarBridge", "WarBridgeManager");
  Hold("Bullet");
  Use(*bridge, "Bullet", "Mortar");
  // The rest has meaning only if the room is left during the shot, so the test stops here if input
  // is already free.
  ASSERT_TRUE(Locked());
  // Entering again cuts the shot short. The new visit has to release the input, set
  // EnemiesDestroyed and show the bridge down, all from what was saved when the shell was used.
  bridge = Enter<WarBridgeManager>("WarBridge", "WarBridgeManager");
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Flag("EnemiesDestroyed"));
  EXPECT_FALSE(Shown("SceneElements", "BeforeExplosion"));
  EXPECT_FALSE(Child("Characters", "Enemies")->activeSelf());
  bridge->ClickSoldier();
  EXPECT_EQ(LastDialog(), "hit.soldier.enemies.destroyed");
}

TEST_F(WarFrontRadioBridgeTest, TheBridgeHidesWhatIsTakenOrUsed) {
  WarBridgeManager* bridge = Enter<WarBridgeManager>("WarBridge", "WarBridgeManager");
  bridge->ClickBucket();
  bridge->ClickWood();
  EXPECT_TRUE(Holds("BucketWar"));
  EXPECT_TRUE(Holds("Wood"));
  Enter<WarBridgeManager>("WarBridge", "WarBridgeManager");
  EXPECT_FALSE(Shown("Items", "BucketWar"));
  EXPECT_FALSE(Shown("Items", "Wood"));
  // Taking the bucket and the wood must not touch the bridge, which still stands on the next
  // visit.
  EXPECT_TRUE(Shown("SceneElements", "BeforeExplosion"));
  EXPECT_FALSE(Shown("SceneElements", "Explosion"));
}

TEST_F(WarFrontRadioBridgeTest, TheNecklaceLeavesTheBeachOnceTaken) {
  WarBeachManager* beach = Enter<WarBeachManager>("WarBeach", "WarBeachManager");
  // The necklace is hidden on the next visit because it is held; no flag is set by hand for it.
  beach->PickUpNecklace();
  EXPECT_TRUE(Holds("MilitaryNecklace"));
  Enter<WarBeachManager>("WarBeach", "WarBeachManager");
  EXPECT_FALSE(Shown("Items", "MilitaryNecklace"));
}

TEST_F(WarFrontRadioBridgeTest, TheCemeteryLeadsToTheFrontOnlyAfterAdmission) {
  WarCemeteryManager* cemetery = Room<WarCemeteryManager>("WarCemeteryManager");
  cemetery->ToWar();
  EXPECT_EQ(LastShout(), "war.door.cant.access");
  // The wait is as long as the one for the real change of scene below, so a change started by
  // mistake would have shown by now.
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarCemetery");
  Dismiss();
  SetFlag("AdmissionSuccess");
  cemetery->ToWar();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarCamp");
}

TEST_F(WarFrontRadioBridgeTest, TheCemeteryRecordsOnlyTheCasesResumePoint) {
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedGlobalWar", ""), "WarCemetery");
  // Here the default is another room, so the check passes as long as the cemetery has not written
  // its own name under this key. The check above uses an empty default, so that key must really
  // have been written.
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedWar", "WarCamp"), "WarCamp");
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedAdmissions", "WarPark"), "WarPark");
}

TEST_F(WarFrontRadioBridgeTest, TheRollOfClothIsGoneOnceTakenOrUsed) {
  WarCemeteryManager* cemetery = Room<WarCemeteryManager>("WarCemeteryManager");
  EXPECT_TRUE(Shown("Items", "RollCloth"));
  cemetery->PickupCloth();
  EXPECT_TRUE(Holds("RollCloth"));
  for (const char* flag : {"PennantPicked", "AdmissionSuccess"}) {
    // The cloth was just picked up, and holding it would hide it too. Emptying the briefcase and
    // erasing the prefs before setting one flag leaves that flag as the only reason for it to be
    // gone.
    EmptyBriefcase();
    game::Tools::DeleteAllMissionPrefs("War");
    SetFlag(flag);
    Load("WarCemetery");
    EXPECT_FALSE(Shown("Items", "RollCloth")) << flag;
  }
}

TEST_F(WarFrontRadioBridgeTest, TheWomanAndTheHelmetTalkInTurnAndTheNecklaceEndsTheCase) {
  WarCemeteryManager* cemetery = Room<WarCemeteryManager>("WarCemeteryManager");
  cemetery->ClickHelmet();
  EXPECT_EQ(LastDialog(), "hit.helmet");
  EXPECT_EQ(cemetery->currentTalker, cemetery->helmet);
  // Leaving the conversation has to clear currentTalker, so that the woman's talk starts with no
  // one set and can make her the talker.
  cemetery->ExitHelmetConversation();
  EXPECT_EQ(cemetery->currentTalker, nullptr);
  Dismiss();
  cemetery->ClickWoman();
  EXPECT_EQ(LastDialog(), "hit.woman");
  EXPECT_EQ(cemetery->currentTalker, cemetery->woman);
  // Her talk ends in the remark that she needs calming first.
  for (int i = 0; i < 8 && LastShout() != "need.to.calm.woman"; ++i) {
    Dismiss();
    Seconds(0.5f);
  }
  EXPECT_EQ(LastShout(), "need.to.calm.woman");
  Dismiss();
  Hold("MilitaryNecklace");
  Use(*cemetery, "MilitaryNecklace", "Woman");
  EXPECT_FALSE(Holds("MilitaryNecklace"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("MilitaryNecklaceUsed"));
  EXPECT_EQ(LastDialog(), "give.woman.necklace");
  // The dialog is not played to its end; the test calls the ending itself and checks that
  // EndMission is set among the global prefs, not those of the case.
  cemetery->MissionSuccess();
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("EndMission"));
}

}  // namespace
