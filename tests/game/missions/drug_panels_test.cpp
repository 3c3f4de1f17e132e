// The Drug panels: the cassette recorder (cassettes swapped with the briefcase, the lid, play,
// pause and stop of the chill music and the bird song, and why it will not record), and the
// air-conditioner remote (cover, batteries and foil, the temperature from 16 to 27 with the
// "above 26" step taken when it gets there, heating for good, and its refusals in order).
#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/drug/drug_extasis_living_manager.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/recorder_modal.h"
#include "game/missions/drug/remote_control_modal.h"
#include "game/scene/puzzle_panel.h"
#include "game/state/cases.h"
#include "game/state/general.h"
#include "tests/game/missions/drug_test_fixture.h"

namespace {

using game::RecorderModal;
using game::RemoteControlModal;

// The panels keep their state in flags and in the ACTemp and ACFanSpeed numbers. Tests therefore
// set these before opening a panel, press its buttons directly, and read the result from the
// flags, the briefcase and the panel's own parts. The living room is the first scene because the
// remote works there.
class DrugPanelsTest : public drugtest::DrugTest {
 protected:
  const char* FirstScene() const override { return "DrugExtasisLiving"; }
  // With a cassette the panel opens as if that item had been used on it, and takes it in. Without
  // one it just opens. The result may be null, which is why several tests assert it first.
  RecorderModal* OpenRecorder(const char* cassette = nullptr) {
    if (cassette) {
      game::InventoryPanels::OpenWith("RecorderModal", "Prefabs/Drug/RecorderModal", cassette);
    } else {
      game::InventoryPanels::Open("RecorderModal", "Prefabs/Drug/RecorderModal");
    }
    // One frame lets the new panel set itself up before it is looked for by name.
    Frames(1);
    return Find<RecorderModal>("RecorderModal");
  }
  RemoteControlModal* OpenRemote() {
    game::InventoryPanels::Open("RemoteControlModal", "Prefabs/Drug/RemoteControlModal");
    Frames(1);
    return Find<RemoteControlModal>("RemoteControlModal");
  }
  // Looks at the part's own switch and not at its parents, unlike a check through the hierarchy. A
  // missing part counts as not visible.
  static bool Visible(const eng::GameObject* o) { return o && o->activeSelf(); }
  // Gives the sprite's name, or an empty string when the object or its image is missing.
  static std::string Sprite(const eng::GameObject* o) {
    const eng::Image* image = o ? o->GetComponent<eng::Image>() : nullptr;
    return image ? image->sprite : "";
  }
  // 19 is what an untouched air conditioner reads, so this also holds before any button has stored
  // a number.
  int Temp() { return game::Tools::GetPrefInt("ACTemp", 19); }
  // A remote ready to work: cover off, batteries and foil in.
  void WorkingRemote() {
    // RemoteControlOn is set here by hand, since in play it comes with the foil. Tests call this
    // before opening the panel, so that it opens already lit.
    for (const char* f : {"RemoteCoverOff", "BatteriesUsed", "AluminumFoilUsed", "RemoteControlOn"}) SetFlag(f);
  }
};

// ---- recorder

TEST_F(DrugPanelsTest, TheRecorderOpensAsItWasLeft) {
  SetFlag("CasetteMusicChillOn");
  RecorderModal* r = OpenRecorder();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(game::General::ShowingModal);
  // The part casette stands for any cassette being inside, and the numbered ones for which it is:
  // casette2 is the chill music.
  EXPECT_TRUE(Visible(r->casette));
  EXPECT_TRUE(Visible(r->casette2));
  EXPECT_FALSE(Visible(r->casette1));
  EXPECT_FALSE(Visible(r->casette4));
  EXPECT_TRUE(Visible(r->coverOn));
  EXPECT_FALSE(Visible(r->coverOff));
  EXPECT_EQ(Sprite(r->buttonRecord), r->recordOff);
  r->ClosePanel();
  // Closing takes effect over the next frames, so the modal flag is read after them.
  Frames(2);
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(DrugPanelsTest, ACassetteFromTheBriefcaseOpensTheLidAndSwapsWithTheOneInside) {
  // Items and flags have different names for the same cassette. Casette in the briefcase is
  // CasetteBlankOn in the recorder, CasetteMusicRegular is CasetteMusicChillOn, CasetteBird is
  // CasetteBirdsOn, and CasetteMusicElectronic is CasetteMusicElectronicOn.
  SetFlag("CasetteMusicChillOn");
  Hold("Casette");
  RecorderModal* r = OpenRecorder("Casette");
  ASSERT_NE(r, nullptr);
  // Nobody tapped the lid: putting a cassette in from the briefcase opens it and leaves it open.
  EXPECT_TRUE(Flag("CoverOff"));
  EXPECT_TRUE(Visible(r->coverOff));
  EXPECT_FALSE(Visible(r->coverOn));
  EXPECT_TRUE(Flag("CasetteBlankOn"));
  EXPECT_TRUE(HasStep("CasetteBlankOn"));
  EXPECT_FALSE(Flag("CasetteMusicChillOn"));
  EXPECT_FALSE(Holds("Casette"));
  EXPECT_TRUE(Holds("CasetteMusicRegular")) << "the chill cassette came back out";
  EXPECT_TRUE(Visible(r->casette1));
  EXPECT_FALSE(Visible(r->casette2));
}

TEST_F(DrugPanelsTest, TheLidMustBeOpenToSwapAndShutToPlay) {
  SetFlag("CasetteBirdsOn");
  RecorderModal* r = OpenRecorder();
  // The lid starts shut because CoverOff is not set, so the cassette has to stay where it is.
  r->PickupCasette();
  EXPECT_EQ(LastShout(), "cover.is.on");
  EXPECT_TRUE(Flag("CasetteBirdsOn"));
  r->ClickCover();
  EXPECT_TRUE(Flag("CoverOff"));
  r->ClickPlay();
  EXPECT_EQ(LastShout(), "cover.is.off");
  EXPECT_FALSE(r->rotateWheels);
  r->PickupCasette();
  EXPECT_TRUE(Holds("CasetteBird"));
  EXPECT_FALSE(Flag("CasetteBirdsOn"));
  EXPECT_FALSE(Visible(r->casette));
  // The lid is shut again first, so that the empty compartment is what play complains about and
  // not the open lid.
  r->ClickCover();
  r->ClickPlay();
  EXPECT_EQ(LastShout(), "no.casette.in.recorder");
}

TEST_F(DrugPanelsTest, AFullBriefcaseKeepsTheCassetteInTheRecorder) {
  SetFlag("CasetteMusicElectronicOn");
  SetFlag("CoverOff");
  // Fills the briefcase up to its limit. The names differ (Filler0, Filler1 and so on), so each
  // one is an item of its own.
  for (int i = 0; game::ItemsManager::GetItems().size() < game::ItemsManager::MAX; ++i) {
    Hold(("Filler" + std::to_string(i)).c_str());
  }
  RecorderModal* r = OpenRecorder();
  r->PickupCasette();
  // With no room for it the cassette is not taken out at all, so it cannot get lost between the
  // two places.
  EXPECT_TRUE(Flag("CasetteMusicElectronicOn"));
  EXPECT_TRUE(Visible(r->casette));
}

TEST_F(DrugPanelsTest, ChillPlaysFromTheRecorderUntilItStopsOrCloses) {
  SetFlag("CasetteMusicChillOn");
  RecorderModal* r = OpenRecorder();
  r->ClickPlay();
  EXPECT_TRUE(r->rotateWheels);
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic));
  EXPECT_EQ(Sprite(r->buttonPlay), r->playOn);
  const float before = r->wheel1->transform.rotation;
  Seconds(0.5f);
  EXPECT_NE(r->wheel1->transform.rotation, before) << "the reels turn";
  // The raised button does not mean that the music has stopped. rotateWheels and the playing sound
  // tell that, and they go on until stop is pressed or the panel closes.
  EXPECT_EQ(Sprite(r->buttonPlay), r->playOff) << "the button comes back up";
  r->ClickStop();
  EXPECT_FALSE(r->rotateWheels);
  EXPECT_FALSE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic));
  // Starts the music again so that closing the panel has something to stop.
  r->ClickPlay();
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic));
  r->ClosePanel();
  Frames(2);
  EXPECT_FALSE(game::DrugRoomTools::Playing(game::MusicFx::ChillMusic)) << "closing stops it";
}

TEST_F(DrugPanelsTest, TheBirdSongPlaysAndClosingStopsIt) {
  SetFlag("CasetteBirdsOn");
  RecorderModal* r = OpenRecorder();
  r->ClickPlay();
  // The bird song is a sound effect while the cassettes' music is a music track, so it needs its
  // own check that closing stops it.
  EXPECT_TRUE(game::DrugRoomTools::Playing(game::SoundFx::BirdSing));
  r->ClosePanel();
  Frames(2);
  EXPECT_FALSE(game::DrugRoomTools::Playing(game::SoundFx::BirdSing));
}

TEST_F(DrugPanelsTest, TheRecorderSaysWhyItWillNotRecord) {
  struct Case {
    const char* scene;
    bool coverOff;
    const char* cassetteFlag;
    const char* shout;
  };
  // Each refusal has its own cause: the wrong room, the open lid, a cassette that is already
  // recorded, or none at all. The fifth case has everything right and is still refused, because
  // the bird is recorded by using the recorder on it in the room and not with this button.
  const Case cases[] = {{"DrugExtasisLiving", false, "CasetteBlankOn", "should.not.record.here"},
                        {"DrugCocaineOffice", true, "CasetteBlankOn", "cover.is.off"},
                        {"DrugCocaineOffice", false, "CasetteBirdsOn", "casette.has.to.be.blank"},
                        {"DrugCocaineOffice", false, "CasetteMusicChillOn", "casette.has.to.be.blank"},
                        {"DrugCocaineOffice", false, "CasetteBlankOn", "use.recorder.on.birds.directly"},
                        {"DrugCocaineOffice", false, nullptr, "no.casette.in.recorder"}};
  for (const Case& c : cases) {
    game::Tools::DeleteAllMissionPrefs("Drug");
    // The second argument makes SetFlag write false as well, so the lid is shut in the cases that
    // want it shut.
    SetFlag("CoverOff", c.coverOff);
    if (c.cassetteFlag) SetFlag(c.cassetteFlag);
    Load(c.scene);
    RecorderModal* r = OpenRecorder();
    ASSERT_NE(r, nullptr);
    r->ClickRecord();
    EXPECT_EQ(LastShout(), c.shout) << c.scene << " " << (c.cassetteFlag ? c.cassetteFlag : "none");
    // The panel must be gone before the next case, since the next one is looked up by the same
    // name.
    r->ClosePanel();
    Frames(2);
  }
}

TEST_F(DrugPanelsTest, StopLiftsTheRecordButton) {
  SetFlag("CasetteBlankOn");
  // The record button's state is stored, so a panel opened later still shows it pressed until stop
  // clears it.
  SetFlag("RecordButtonOn");
  RecorderModal* r = OpenRecorder();
  EXPECT_EQ(Sprite(r->buttonRecord), r->recordOn);
  r->ClickStop();
  EXPECT_FALSE(Flag("RecordButtonOn"));
  EXPECT_EQ(Sprite(r->buttonRecord), r->recordOff);
  r->ClickFF();
  EXPECT_EQ(LastShout(), "button.broken");
}

TEST_F(DrugPanelsTest, AfterTheTradeTheRecorderNoLongerOpens) {
  SetFlag("GaveBirdsMusic");
  Hold("Recorder");
  Hold("Casette");
  // The case's item view takes a briefcase slot, so the test builds a bare one and fills in just
  // the item's name.
  eng::GameObject& slotObject = world().CreateObject("TestSlot");
  auto& slot = slotObject.AddComponent<game::GridItem>();
  slot.itemName = "Recorder";
  // True means that the tap was dealt with, even though the answer is a remark and no panel.
  EXPECT_TRUE(game::Cases::Find("Drug")->itemView(slot));
  // Gives a panel the same one frame to appear that the other tests wait for, so that finding none
  // below means something.
  Frames(1);
  EXPECT_EQ(LastShout(), "bird.sond.already.recorded");
  EXPECT_EQ(world().Find("RecorderModal"), nullptr);
}

// ---- remote

TEST_F(DrugPanelsTest, TheRemoteIsScrewedShutAtFirst) {
  RemoteControlModal* r = OpenRemote();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(Visible(r->cover));
  EXPECT_TRUE(Visible(r->screw));
  EXPECT_FALSE(Visible(r->heat));
  EXPECT_FALSE(Visible(r->fanSpeedLow));
  EXPECT_EQ(r->temperature->text, "");
  // The body and the buttons refuse for different reasons: the remote itself points to the closed
  // cover, a button to the missing batteries.
  r->ClickRemote();
  EXPECT_EQ(LastShout(), "remote.cover.closed");
  r->ClickPlus();
  EXPECT_EQ(LastShout(), "hit.remote.no.batteries");
  EXPECT_EQ(Temp(), 19);
}

TEST_F(DrugPanelsTest, CoverBatteriesAndFoilMakeItWork) {
  RemoteControlModal* r = OpenRemote();
  Hold("Cutter");
  Hold("Batteries");
  Hold("AluminumFoil");
  // The three items are used in the order the remote needs: the cover first, then the batteries,
  // then the foil. The remote comes on with the last one.
  r->RemoveCover();
  EXPECT_TRUE(HasStep("RemoteCoverOff"));
  EXPECT_FALSE(Visible(r->cover));
  EXPECT_FALSE(Visible(r->screw));
  EXPECT_TRUE(Holds("Cutter")) << "the hose still needs it";
  r->AddBatteries();
  EXPECT_TRUE(HasStep("BatteriesUsed"));
  // Batteries alone are not enough. They sit too loosely until the foil is in, and plus says so.
  EXPECT_FALSE(Flag("RemoteControlOn"));
  r->ClickPlus();
  EXPECT_EQ(LastShout(), "batteries.too.small");
  r->AddAluminumFoil();
  EXPECT_TRUE(Flag("RemoteControlOn"));
  // No temperature was ever stored, so the display shows the starting 19, in cold mode with the
  // fan at low.
  EXPECT_EQ(r->temperature->text, "19");
  EXPECT_TRUE(Visible(r->cold));
  EXPECT_TRUE(Visible(r->fanSpeedLow));
  EXPECT_FALSE(Holds("Batteries"));
  EXPECT_FALSE(Holds("AluminumFoil"));
  r->ClickRemote();
  EXPECT_EQ(LastShout(), "remote.should.work");
}

TEST_F(DrugPanelsTest, TheCutterGoesWhenTheScrewIsItsSecondJob) {
  // The cutter has two jobs, the kitchen hose and this screw. CutterUsed says that the hose is
  // done, so the screw is the last job and the cutter leaves the briefcase.
  SetFlag("CutterUsed");
  Hold("Cutter");
  OpenRemote()->RemoveCover();
  EXPECT_FALSE(Holds("Cutter"));
}

TEST_F(DrugPanelsTest, TheTemperatureGoesFrom16To27AndTheStepComesAt27) {
  WorkingRemote();
  RemoteControlModal* r = OpenRemote();
  // From 19 three presses reach 16, and the other two already press against the lower limit.
  for (int i = 0; i < 5; ++i) r->ClickLess();
  EXPECT_EQ(Temp(), 16);
  r->ClickLess();
  EXPECT_EQ(Temp(), 16) << "16 is the lowest";
  // Jumps close to the top by writing the stored number. The open panel has to count on from that
  // and not from a value of its own.
  game::Tools::SetPrefInt("ACTemp", 25);
  r->ClickPlus();
  EXPECT_EQ(Temp(), 26);
  // 26 is not yet above 26. The step belongs to the next press, which makes it 27.
  EXPECT_FALSE(HasStep("HighTempAC"));
  r->ClickPlus();
  EXPECT_EQ(Temp(), 27);
  EXPECT_EQ(LastShout(), "progress.extasis.kill.AC.temp");
  EXPECT_TRUE(HasStep("HighTempAC")) << "raised above 26: the step, without another press";
  EXPECT_EQ(r->temperature->text, "27");
  struct Case {
    void (RemoteControlModal::*press)();
    const char* name;
  };
  // At 27 the three buttons share one refusal, so the heat can no longer be lowered by mistake and
  // the fan is left alone too.
  const Case refused[] = {{&RemoteControlModal::ClickPlus, "plus"},
                          {&RemoteControlModal::ClickLess, "minus"},
                          {&RemoteControlModal::ClickSpeed, "fan"}};
  for (const Case& c : refused) {
    (r->*c.press)();
    EXPECT_EQ(LastShout(), "should.leave.AC.temp") << c.name;
    EXPECT_EQ(Temp(), 27) << c.name;
  }
}

TEST_F(DrugPanelsTest, HeatingOnceChosenStays) {
  WorkingRemote();
  RemoteControlModal* r = OpenRemote();
  r->ClickMode();
  EXPECT_TRUE(Flag("ACColdModeOff"));
  EXPECT_TRUE(HasStep("ModeHot"));
  EXPECT_TRUE(Visible(r->heat));
  EXPECT_FALSE(Visible(r->cold));
  EXPECT_EQ(LastShout(), "progress.extasis.kill.AC.mode");
  // Mode works in one direction: a second press is refused and does not go back to cold.
  r->ClickMode();
  EXPECT_EQ(LastShout(), "should.leave.AC.mode");
  EXPECT_TRUE(Flag("ACColdModeOff"));
}

TEST_F(DrugPanelsTest, TheFanCyclesThroughItsThreeSpeeds) {
  WorkingRemote();
  RemoteControlModal* r = OpenRemote();
  // The icons stand in the order of the stored speed: 0 is low, 1 is medium, 2 is high.
  const eng::GameObject* icons[] = {r->fanSpeedLow, r->fanSpeedMed, r->fanSpeedHigh};
  for (int press = 1; press <= 4; ++press) {
    r->ClickSpeed();
    // The fan starts at 0, so the four presses give 1, 2, 0 and 1. The third one proves the step
    // from high back to low.
    const int speed = press % 3;
    EXPECT_EQ(game::Tools::GetPrefInt("ACFanSpeed", 0), speed);
    // Exactly the icon of the current speed may be lit, so the other two are checked as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Visible(icons[i]), i == speed) << press << " " << i;
  }
}

TEST_F(DrugPanelsTest, TheRemoteWorksOnlyInTheLivingRoom) {
  WorkingRemote();
  // The remote is complete and switched on here, so the room is the one thing left that can stop
  // it.
  Load("DrugExtasisKitchen");
  RemoteControlModal* r = OpenRemote();
  r->ClickPlus();
  EXPECT_EQ(LastShout(), "should.use.remote.in.house.living");
  EXPECT_EQ(Temp(), 19);
}

TEST_F(DrugPanelsTest, TheAirConditionersDisplayFollowsEveryPress) {
  WorkingRemote();
  RemoteControlModal* r = OpenRemote();
  auto* living = Room<game::DrugExtasisLivingManager>("DrugExtasisLivingManager");
  ASSERT_NE(living->temp, nullptr);
  r->ClickPlus();
  // The degree sign is part of the room's display; the panel's own text is the bare number.
  EXPECT_EQ(living->temp->text, "20\u00B0") << "while the panel is open";
  r->ClickLess();
  r->ClickLess();
  EXPECT_EQ(living->temp->text, "18\u00B0");
  // Changed behind the panel's back, without a press, so that the display can show 24 only if
  // closing refreshes it as well.
  game::Tools::SetPrefInt("ACTemp", 24);
  r->ClosePanel();
  Frames(2);
  EXPECT_EQ(living->temp->text, "24\u00B0") << "and as it closes";
  EXPECT_FALSE(game::General::ShowingModal);
}

TEST_F(DrugPanelsTest, ItemsOnTheOpenRemoteGoThroughItsChecks) {
  auto* living = Room<game::DrugExtasisLivingManager>("DrugExtasisLivingManager");
  OpenRemote();
  Hold("Batteries");
  // The room receives the item even while the panel is open, and the panel's own rules decide: no
  // batteries before the cover is off.
  Use(*living, "Batteries", "RemoteControl");
  EXPECT_EQ(LastShout(), "need.to.remove.cover.first");
  Hold("Cutter");
  Use(*living, "Cutter", "Screw");
  EXPECT_TRUE(Flag("RemoteCoverOff"));
  Use(*living, "Batteries", "RemoteControl");
  EXPECT_TRUE(Flag("BatteriesUsed"));
  // The batteries go in this time. The remark is now about their size, which points to the foil
  // still to come.
  EXPECT_EQ(LastShout(), "batteries.too.small");
}

TEST_F(DrugPanelsTest, ACassetteDroppedOnTheCompartmentGoesIn) {
  auto* living = Room<game::DrugExtasisLivingManager>("DrugExtasisLivingManager");
  SetFlag("CasetteBirdsOn");
  RecorderModal* r = OpenRecorder();
  Hold("CasetteMusicElectronic");
  // The drop target is named after the lid's state, CasseteCoverOn when shut and CasseteCoverOff
  // when open.
  Use(*living, "CasetteMusicElectronic", "CasseteCoverOn");
  EXPECT_EQ(LastShout(), "cover.is.on") << "the lid is shut";
  EXPECT_TRUE(Holds("CasetteMusicElectronic"));
  r->ClickCover();
  Use(*living, "CasetteMusicElectronic", "CasseteCoverOff");
  // The swap is the same as when the recorder is opened with a cassette: the new one goes in and
  // the old one comes back to the briefcase.
  EXPECT_TRUE(Flag("CasetteMusicElectronicOn"));
  EXPECT_FALSE(Flag("CasetteBirdsOn"));
  EXPECT_TRUE(Holds("CasetteBird"));
  EXPECT_TRUE(Visible(r->casette3));
  EXPECT_FALSE(Visible(r->casette1));
}

TEST_F(DrugPanelsTest, TheRemoteOnTheAirConditionerOpensItsPanel) {
  auto* living = Room<game::DrugExtasisLivingManager>("DrugExtasisLivingManager");
  Hold("RemoteControl");
  Use(*living, "RemoteControl", "AC");
  EXPECT_NE(Find<RemoteControlModal>("RemoteControlModal"), nullptr);
  EXPECT_TRUE(game::General::ShowingModal);
}

TEST_F(DrugPanelsTest, TheRemoteOnTheAirConditionerNeverStacksTwoPanels) {
  auto* living = Room<game::DrugExtasisLivingManager>("DrugExtasisLivingManager");
  OpenRemote();
  Hold("RemoteControl");
  Use(*living, "RemoteControl", "AC");
  Frames(1);
  int panels = 0;
  // Counts the panels among the scene's root objects. One that is already marked as destroyed does
  // not count.
  for (const auto& root : world().sceneRoots()) panels += root->name == "RemoteControlModal" && !root->IsDestroyed();
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(game::PuzzlePanel::OpenCount(), 1);
  // Once the pill is dead the same use is refused with a remark, since the air conditioner has
  // done its work.
  SetFlag("ExtasisKilled");
  Use(*living, "RemoteControl", "AC");
  EXPECT_EQ(LastShout(), "should.leave.ac.alone");
}

}  // namespace
