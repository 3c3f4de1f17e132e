// The Drug party rooms: the four parties and the pill's death test, the seated pill's menu
// without the choice that does not fit, the chill and electronic cassettes in the speakers (the
// chill one given back), the swinging doors skipped once, the fridge, the cabinet and the hose,
// and the towel wetted at the tap or on the flooded floor.
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/missions/drug/drug_extasis_kitchen_manager.h"
#include "game/missions/drug/drug_extasis_living_manager.h"
#include "game/missions/drug/drug_party_state.h"
#include "game/missions/drug/drug_room_tools.h"
#include "tests/game/missions/drug_test_fixture.h"

namespace {

using game::DrugExtasisKitchenManager;
using game::DrugExtasisLivingManager;
using game::DrugParty::PartyState;

// The party's state is read from stored flags, so a test either plays a step through the room or
// sets the flags and loads the room to see it arranged. Living() and Kitchen() are asked for again
// after each change of scene, as the manager found before belongs to the room that was left.
class DrugPartyTest : public drugtest::DrugTest {
 protected:
  const char* FirstScene() const override { return "DrugExtasisLiving"; }
  DrugExtasisLivingManager* Living() { return Room<DrugExtasisLivingManager>("DrugExtasisLivingManager"); }
  DrugExtasisKitchenManager* Kitchen() { return Room<DrugExtasisKitchenManager>("DrugExtasisKitchenManager"); }
  // A missing object counts as hidden, and so does one inside a hidden parent.
  bool Shown(const char* name) {
    eng::GameObject* o = FindObjectNamed(name);
    return o && o->activeInHierarchy();
  }
  // The name of the animation on the given track, or an empty string when there is no skeleton.
  static std::string Track(eng::SkeletonAnimation* s, int track) { return s ? s->CurrentAnimationName(track) : ""; }
  // Collects the keys of the choices in the menu now open, or nothing when none is open. An absent
  // choice therefore proves little by itself, and the tests pair it with one that must be there.
  std::vector<std::string> MenuKeys() {
    std::vector<std::string> keys;
    const auto& menu = game::HUD::Instance()->dialogController->currentOptionDialog;
    if (!menu) return keys;
    for (const auto& line : menu->optionLines) keys.push_back(line->dialogKey.value_or(""));
    return keys;
  }
  static bool Has(const std::vector<std::string>& keys, const char* key) {
    for (const std::string& k : keys) {
      if (k == key) return true;
    }
    return false;
  }
  void UntilNoTimePassed() {
    for (int i = 0; i < 30 * 12 && game::HUD::Instance()->IsShowingTimePassed(); ++i) Frames(1);
  }
  // Everything but the pill's excitement that kills it.
  void HotDryFlat() {
    Hold("Waters");
    SetFlag("WaterHoseBroken");
    SetFlag("ACColdModeOff");
    // One degree above 26, which would not be enough.
    game::Tools::SetPrefInt("ACTemp", 27);
  }
};

TEST_F(DrugPartyTest, ThePartyIsDecidedByTheFlagsInOrder) {
  struct Case {
    bool killed, relaxed, excited;
    PartyState state;
  };
  // Each case also sets the flags that rank below its own, so the order is what is tested: killed
  // beats relaxed, and relaxed beats excited. Chill is what is left when all three are false.
  const Case cases[] = {{true, true, true, PartyState::Killed},
                        {false, true, true, PartyState::Quiet},
                        {false, false, true, PartyState::Excited},
                        {false, false, false, PartyState::Chill}};
  for (const Case& c : cases) {
    SetFlag("ExtasisKilled", c.killed);
    SetFlag("ExtasisRelaxed", c.relaxed);
    SetFlag("ExtasisExcited", c.excited);
    EXPECT_EQ(game::DrugParty::State(), c.state);
  }
  // Flags that were never stored are not the same as false ones. All three false gives the chill
  // party above, while a fresh mission is quiet. Tests that want an excited pill therefore write
  // ExtasisRelaxed as false first.
  game::Tools::DeleteAllMissionPrefs("Drug");
  EXPECT_EQ(game::DrugParty::State(), PartyState::Quiet) << "a fresh party is quiet";
}

TEST_F(DrugPartyTest, ThePillDiesOnlyExcitedInAHotFlatWithoutWater) {
  struct Case {
    bool waters, excited, hose, heating;
    int temp;
    bool dies;
  };
  // The first case meets all five conditions, and each of the others breaks one of them. The last
  // shows that 26 degrees is still too cool.
  const Case cases[] = {{true, true, true, true, 27, true},   {false, true, true, true, 27, false},
                        {true, false, true, true, 27, false}, {true, true, false, true, 27, false},
                        {true, true, true, false, 27, false}, {true, true, true, true, 26, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.waters << c.excited << c.hose << c.heating << c.temp);
    // A kill is stored, so without clearing it the first case would decide all the later ones.
    game::Tools::DeleteAllMissionPrefs("Drug");
    for (const std::string& item : game::ItemsManager::GetItems()) game::HUD::Instance()->RemoveItem(item);
    if (c.waters) Hold("Waters");
    SetFlag("ExtasisExcited", c.excited);
    SetFlag("WaterHoseBroken", c.hose);
    SetFlag("ACColdModeOff", c.heating);
    game::Tools::SetPrefInt("ACTemp", c.temp);
    EXPECT_EQ(game::DrugParty::CheckExtasisKilled(), c.dies);
    // The check does more than answer: on a kill it also stores the flag and counts the step.
    EXPECT_EQ(Flag("ExtasisKilled"), c.dies);
    EXPECT_EQ(HasStep("ExtasisKilled"), c.dies);
  }
}

TEST_F(DrugPartyTest, AQuietPartyHasTheSeatedPillAndTheRightMenu) {
  EXPECT_FALSE(Shown("ExtasisDancer"));
  EXPECT_TRUE(Shown("ExtasisChill"));
  EXPECT_EQ(Track(Living()->extasisChill, 0), "idle");
  EXPECT_EQ(Track(Living()->speakers, 0), "quiet");
  Living()->ClickExtasis();
  EXPECT_EQ(LastDialog(), "hit.extasis.chill");
  Dismiss();
  // Opens the menu directly instead of playing the talk through to it.
  Living()->ShowExtasisChillOptions();
  EXPECT_TRUE(Has(MenuKeys(), "extasis.chill.options.3"));
  EXPECT_FALSE(Has(MenuKeys(), "extasis.chill.options.4"));
  Dismiss();
  // A later tap on the pill goes straight to the same trimmed menu.
  Living()->ClickExtasis();
  EXPECT_TRUE(Has(MenuKeys(), "extasis.chill.options.3"));
  EXPECT_FALSE(Has(MenuKeys(), "extasis.chill.options.4"));
  Dismiss();

  // No water in the flat: the pill sweats, and its menu drops the "relaxed" choice.
  Hold("Waters");
  SetFlag("WaterHoseBroken");
  // The reload makes the room choose the pill's pose again from the changed flat. The party is
  // still quiet, so the pill sweats in its seat and does not die.
  Load("DrugExtasisLiving");
  EXPECT_EQ(Track(Living()->extasisChill, 0), "hot");
  Living()->ShowExtasisChillOptions();
  EXPECT_FALSE(Has(MenuKeys(), "extasis.chill.options.3"));
  EXPECT_TRUE(Has(MenuKeys(), "extasis.chill.options.4"));
  Dismiss();
  Living()->ClickExtasis();
  EXPECT_FALSE(Has(MenuKeys(), "extasis.chill.options.3"));
  EXPECT_TRUE(Has(MenuKeys(), "extasis.chill.options.4"));
}

TEST_F(DrugPartyTest, ChillMusicGetsThePillSwaying) {
  Hold("CasetteMusicRegular");
  Use(*Living(), "CasetteMusicRegular", "Speakers");
  EXPECT_TRUE(Flag("CasetteChillMusicInSpeaker"));
  EXPECT_FALSE(Holds("CasetteMusicRegular"));
  // The state changes as soon as the cassette goes in, while the dancer is looked for after the
  // time-passed screen has gone.
  EXPECT_EQ(game::DrugParty::State(), PartyState::Chill);
  UntilNoTimePassed();
  EXPECT_TRUE(Shown("ExtasisDancer"));
  EXPECT_FALSE(Shown("ExtasisChill"));
  EXPECT_EQ(Track(Living()->extasisDancing, 0), "dance-1");
  EXPECT_EQ(Track(Living()->speakers, 0), "music-1");
  Living()->ClickExtasis();
  EXPECT_EQ(LastDialog(), "hit.extasis.dancing.relaxed.music");
  Dismiss();
  // The chill cassette cannot be taken back out by hand; it comes back when the electronic one
  // replaces it.
  Living()->PickupCasettes();
  EXPECT_EQ(LastShout(), "already.playing.chill.music");
}

TEST_F(DrugPartyTest, ElectronicMusicGivesTheChillCassetteBack) {
  Hold("CasetteMusicRegular");
  Use(*Living(), "CasetteMusicRegular", "Speakers");
  // The screen from the first cassette has to be over before the second one is used.
  UntilNoTimePassed();
  Hold("CasetteMusicElectronic");
  Use(*Living(), "CasetteMusicElectronic", "Speakers");
  EXPECT_TRUE(Holds("CasetteMusicRegular"));
  EXPECT_FALSE(Holds("CasetteMusicElectronic"));
  // The flag is stored under this spelling, so it must be written the same way wherever it is
  // read.
  EXPECT_TRUE(Flag("CasetteElectonicInSpeaker"));
  EXPECT_FALSE(Flag("CasetteChillMusicInSpeaker"));
  EXPECT_TRUE(HasStep("ExtasisExcited"));
  // The music changes over at once, before the time-passed screen ends, and the two tracks do not
  // play together.
  EXPECT_FALSE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic));
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::MusicFx::ElectronicMusic));
  UntilNoTimePassed();
  Frames(2);
  EXPECT_EQ(LastShout(), "comment.electronic.music");
  EXPECT_EQ(Track(Living()->extasisDancing, 0), "dance-2");
  EXPECT_FALSE(Shown("GuySleeping"));
  // Once electronic music plays the chill cassette has nothing to do.
  Use(*Living(), "CasetteMusicRegular", "Speakers");
  EXPECT_EQ(LastShout(), "no.need");
  EXPECT_TRUE(Holds("CasetteMusicRegular"));
}

TEST_F(DrugPartyTest, TheExcitedPillPointsToWhatKeepsItGoing) {
  SetFlag("ExtasisRelaxed", false);
  SetFlag("ExtasisExcited");
  struct Case {
    bool waters, hose, heating;
    const char* dialog;
  };
  // The talk names the first thing still missing: the bottles in the fridge, then the tap. With
  // both gone the pill has its ordinary talk until the heating is on at 27. The last case meets
  // all the conditions of its death, yet a tap still brings a talk.
  const Case cases[] = {{false, false, false, "hit.extasis.dancing.exited.waters"},
                        {true, false, false, "hit.extasis.dancing.exited.tap"},
                        {true, true, false, "hit.extasis.dancing.exited"},
                        {true, true, true, "hit.extasis.dancing.AC"}};
  for (const Case& c : cases) {
    // The bottles stay in the briefcase from one case to the next, so they are added just once.
    if (c.waters && !Holds("Waters")) Hold("Waters");
    SetFlag("WaterHoseBroken", c.hose);
    SetFlag("ACColdModeOff", c.heating);
    game::Tools::SetPrefInt("ACTemp", 27);
    Living()->ClickExtasis();
    EXPECT_EQ(LastDialog(), c.dialog);
    Dismiss();
  }
}

TEST_F(DrugPartyTest, TheDeadPillsPartyIsOver) {
  // Without this the party would count as quiet, since relaxed ranks above excited.
  SetFlag("ExtasisRelaxed", false);
  SetFlag("ExtasisExcited");
  HotDryFlat();
  // The flags alone kill nobody. The check runs as the room opens, so the pill is already dead
  // when the room is first seen.
  Load("DrugExtasisLiving");
  EXPECT_TRUE(Flag("ExtasisKilled"));
  EXPECT_TRUE(HasStep("ExtasisKilled"));
  EXPECT_TRUE(Shown("ExtasisDead"));
  EXPECT_FALSE(Shown("ExtasisDancer"));
  EXPECT_FALSE(Shown("ExtasisChill"));
  EXPECT_EQ(Track(Living()->speakers, 0), "quiet");
  Living()->ClickExtasis();
  EXPECT_EQ(LastShout(), "comment.extasis.killed");
  Living()->ClickSpeakers();
  EXPECT_EQ(LastShout(), "comment.no.music.after.death");
}

TEST_F(DrugPartyTest, TheStreetDoorSkipsTheSwingingDoorsOnce) {
  struct Case {
    const char* room;
    const char* door;
  };
  const Case cases[] = {{"DrugExtasisLiving", "vaiven"}, {"DrugExtasisKitchen", "open"}};
  for (const Case& c : cases) {
    // A one-time mark: the first load below skips the door's animation and clears the mark, and
    // the second load plays it as usual.
    SetFlag("AvoidDoorsEffect");
    Load(c.room);
    eng::SkeletonAnimation* door = FindObjectNamed("Door")->GetComponent<eng::SkeletonAnimation>();
    EXPECT_NE(Track(door, 0), c.door) << c.room;
    EXPECT_FALSE(Flag("AvoidDoorsEffect"));
    Load(c.room);
    // The door is looked up again because the reload built a new one, and the earlier pointer
    // belongs to the old room.
    door = FindObjectNamed("Door")->GetComponent<eng::SkeletonAnimation>();
    EXPECT_EQ(Track(door, 0), c.door) << c.room << ", the next time";
  }
}

TEST_F(DrugPartyTest, TheSaloonDoorOnlyLowersTheMusic) {
  Hold("CasetteMusicRegular");
  Use(*Living(), "CasetteMusicRegular", "Speakers");
  UntilNoTimePassed();
  Living()->Kitchen();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "DrugExtasisKitchen");
  // The music has to carry on through the door in both directions, unlike the office fan's hum,
  // which ends at its door.
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic));
  Kitchen()->ClickDoor();
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "DrugExtasisLiving");
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic));
}

TEST_F(DrugPartyTest, TheFridgeOpensOnceAFadeIsDoneAndGivesTheBottles) {
  Load("DrugExtasisKitchen");
  EXPECT_FALSE(Shown("Waters"));
  Kitchen()->ClickFridge();
  Frames(3);
  // If this tap counted it would work against the first one. The fridge must still end up open.
  Kitchen()->ClickFridge();  // mid-fade: ignored
  Seconds(0.7f);
  EXPECT_TRUE(Flag("FridgeOpen"));
  EXPECT_TRUE(Shown("Waters"));
  Kitchen()->PickupWaters();
  EXPECT_TRUE(Holds("Waters"));
  EXPECT_EQ(LastShout(), "progress.extasis.kill.water");
  Load("DrugExtasisKitchen");
  // The open fridge does not fill up again while the bottles are held.
  EXPECT_FALSE(Shown("Waters"));
}

TEST_F(DrugPartyTest, CuttingTheHoseFloodsTheKitchenAndStopsTheTap) {
  Load("DrugExtasisKitchen");
  Kitchen()->ClickFaucet();
  EXPECT_TRUE(Flag("TapWaterOn"));
  EXPECT_EQ(Track(Kitchen()->tapWater, 0), "on");
  Kitchen()->ClickCabinet();
  // Gives the cabinet time to open before the hose inside it is used.
  Seconds(0.7f);
  Hold("Cutter");
  Use(*Kitchen(), "Cutter", "WaterHose");
  EXPECT_TRUE(Flag("WaterHoseBroken"));
  EXPECT_TRUE(HasStep("WaterHoseBroken"));
  EXPECT_TRUE(Flag("KitchenFlooded"));
  // This is the mark the remote's cover looks at later to know that the screw is the cutter's last
  // job.
  EXPECT_TRUE(Flag("CutterUsed"));
  EXPECT_TRUE(Holds("Cutter")) << "the remote's screw still needs it";
  // The tap was running, so cutting the hose has to stop it as well as keep it from being opened
  // again.
  EXPECT_EQ(Track(Kitchen()->tapWater, 0), "off");
  EXPECT_EQ(LastShout(), "progress.extasis.kill.tap.water");
  Dismiss();
  Kitchen()->ClickFaucet();
  EXPECT_EQ(LastShout(), "hit.water.hose.broken");
  // The cutter is still held, so a second cut is possible to try. It gets a remark and changes
  // nothing.
  Use(*Kitchen(), "Cutter", "WaterHose");
  EXPECT_EQ(LastShout(), "water.hose.already.broken");

  // From the next visit on, the host leans on the open fridge.
  Load("DrugExtasisKitchen");
  EXPECT_TRUE(Shown("Man"));
  EXPECT_TRUE(Shown("Flood"));
  Kitchen()->ClickFridge();
  EXPECT_EQ(LastShout(), "owner.leaning.fridge");
}

TEST_F(DrugPartyTest, TheCutterGoesWhenTheHoseIsItsSecondJob) {
  Load("DrugExtasisKitchen");
  // The other order of the cutter's two jobs: the remote's cover is already off, so after the hose
  // nothing needs the cutter.
  SetFlag("RemoteCoverOff");
  SetFlag("CabinetOpen");
  Load("DrugExtasisKitchen");
  Hold("Cutter");
  Use(*Kitchen(), "Cutter", "WaterHose");
  EXPECT_FALSE(Holds("Cutter"));
}

TEST_F(DrugPartyTest, AKillInTheKitchenCountsItsStep) {
  SetFlag("ExtasisRelaxed", false);
  SetFlag("ExtasisExcited");
  SetFlag("ACColdModeOff");
  game::Tools::SetPrefInt("ACTemp", 27);
  SetFlag("CabinetOpen");
  Load("DrugExtasisKitchen");
  // The bottles come into the briefcase after the room has loaded, which leaves the hose as the
  // last missing condition. Cutting it has to run the death check on the spot, without waiting for
  // another room to open.
  Hold("Waters");
  Hold("Cutter");
  Use(*Kitchen(), "Cutter", "WaterHose");
  EXPECT_TRUE(Flag("ExtasisKilled"));
  EXPECT_TRUE(HasStep("ExtasisKilled"));
  // The remark about the tap must not be the last word when the same cut also kills the pill.
  EXPECT_NE(LastShout(), "progress.extasis.kill.tap.water");
}

TEST_F(DrugPartyTest, TheTowelIsWettedAtARunningTapOrOnTheFloodedFloor) {
  Load("DrugExtasisKitchen");
  struct Case {
    bool hoseCut, tapOn, flooded;
    const char* target;
    bool wets;
    const char* shout;  // when it does not
  };
  // At the tap, the water must be running and the hose whole; a cut hose refuses before the tap's
  // state matters. On the floor, the flood alone decides. The cases share one loaded room, so the
  // flags are read at each use.
  const Case cases[] = {{false, false, false, "Faucet", false, "faucet.off"},
                        {false, true, false, "Faucet", true, ""},
                        {true, false, true, "Faucet", false, "water.hose.broken"},
                        {false, false, false, "Floor", false, "does.not.work"},
                        {true, false, true, "Floor", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // Takes away the wet towel of the second case, which would otherwise make the third one look
    // as if it had wetted the towel.
    for (const std::string& item : game::ItemsManager::GetItems()) game::HUD::Instance()->RemoveItem(item);
    SetFlag("WaterHoseBroken", c.hoseCut);
    SetFlag("TapWaterOn", c.tapOn);
    SetFlag("KitchenFlooded", c.flooded);
    Hold("Towell");
    Use(*Kitchen(), "Towell", c.target);
    EXPECT_EQ(Holds("TowellWet"), c.wets);
    // Wetting swaps one item for the other, so exactly one of the two towels is held after each
    // case.
    EXPECT_EQ(Holds("Towell"), !c.wets);
    if (!c.wets) {
      EXPECT_EQ(LastShout(), c.shout);
    }
    Dismiss();
  }
  // The last case left the wet towel in the briefcase and the floor flooded, so it is the towel
  // that makes this use pointless.
  Use(*Kitchen(), "TowellWet", "Floor");
  EXPECT_EQ(LastShout(), "already.wet");
}

}  // namespace
