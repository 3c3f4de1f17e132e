// The park, the street and the tailor's shop: the captain's answers to each item and his flag
// animation holding input until the hub, the metal box toggle, the pennant, the cloth and the
// bucket with a full briefcase (nothing the story hands over is lost), the sewing machine's
// two pieces, its sewing lock and the flag it gives, and the rooms restored from their flags.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/war_park_manager.h"
#include "game/missions/war/war_street_manager.h"
#include "game/missions/war/war_tailer_manager.h"
#include "tests/game/missions/war_test_fixture.h"

namespace {

using game::WarParkManager;
using game::WarStreetManager;
using game::WarTailerManager;

// Park() reads the manager of the room that is already loaded, while Street() and Tailer() load
// their scene again on each call. A second call is therefore a new visit, and only what sits in
// the flags or the briefcase carries over to it.
class WarAdmissionTest : public wartest::WarTest {
 protected:
  const char* FirstScene() const override { return "WarPark"; }
  WarParkManager* Park() { return Room<WarParkManager>("WarParkManager"); }
  WarStreetManager* Street() {
    Load("WarStreet");
    return Room<WarStreetManager>("WarStreetManager");
  }
  WarTailerManager* Tailer() {
    Load("WarTailer");
    return Room<WarTailerManager>("WarTailerManager");
  }
  // A null child gives false just as an inactive one does, so a false result alone does not prove
  // that the object exists in the scene.
  bool Shown(const char* container, const char* name) {
    eng::GameObject* o = Child(container, name);
    return o && o->activeSelf();
  }
  static std::string Track(eng::SkeletonAnimation* s, int track) { return s ? s->CurrentAnimationName(track) : ""; }
};

TEST_F(WarAdmissionTest, TheCaptainAnswersEachItem) {
  struct Case {
    const char* item;
    const char* dialog;
  };
  // Flag and Beam each get an answer of their own because they are the two halves of FlagBeam; the
  // other two share the general refusal. No answer may take the item, so the loop checks the
  // briefcase after each one.
  const Case cases[] = {{"Flag", "captain.flag.missing.beam"},
                        {"Tablecloth", "captain.wrong.object"},
                        {"Pennant", "captain.wrong.object"},
                        {"Beam", "captain.give.beam"}};
  for (const Case& c : cases) {
    Hold(c.item);
    Use(*Park(), c.item, "Captain");
    EXPECT_EQ(LastDialog(), c.dialog) << c.item;
    EXPECT_TRUE(Holds(c.item)) << c.item;
    Dismiss();
  }
  EXPECT_FALSE(Flag("AdmissionSuccess"));
}

TEST_F(WarAdmissionTest, TheFlagBeamAdmitsAndTheFlagAnimationReturnsToTheHub) {
  Hold("FlagBeam");
  Use(*Park(), "FlagBeam", "Captain");
  EXPECT_TRUE(Flag("AdmissionSuccess"));
  EXPECT_FALSE(Holds("FlagBeam"));
  EXPECT_EQ(LastDialog(), "captain.flag.success");
  EXPECT_GT(game::Tools::GetProgressCount("War"), 0.f);
  // The test calls FlagSuccess itself instead of playing the dialog to its end. Admission and the
  // loss of the item are checked before this, so they must not depend on the animation.
  Park()->FlagSuccess();
  EXPECT_TRUE(Locked());
  EXPECT_EQ(Track(Park()->captain, 0), "flag");
  // 20 is a ceiling for the wait, not the length of the animation. The assert stops the test here,
  // since the scene check below means nothing while input is still held.
  ASSERT_TRUE(UntilUnlocked(20));
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "WarDoors");
}

TEST_F(WarAdmissionTest, TheParkHidesWhatIsHeldOrUsed) {
  EXPECT_TRUE(Shown("Items", "Bucket"));
  EXPECT_TRUE(Shown("Items", "Sickle"));
  // Two different reasons to hide an item are set up: the bucket is held under its filled name,
  // BucketWater, and the sickle is accounted for only by the PennantPicked flag. Both must be in
  // place before the load, because the room is checked as it comes up.
  Hold("BucketWater");
  SetFlag("PennantPicked");
  Load("WarPark");
  EXPECT_FALSE(Shown("Items", "Bucket"));
  EXPECT_FALSE(Shown("Items", "Sickle"));
}

TEST_F(WarAdmissionTest, TheMetalBoxTogglesAndIgnoresTapsWhileMoving) {
  WarStreetManager* street = Street();
  street->ClickBox();
  EXPECT_TRUE(Flag("StreetBoxOpen"));
  street->ClickBox();  // still fading: ignored
  EXPECT_TRUE(Flag("StreetBoxOpen"));
  // One second lets the fade finish. Without it the next tap would be ignored like the one before,
  // and the flag would stay true.
  Seconds(1);
  street->ClickBox();
  EXPECT_FALSE(Flag("StreetBoxOpen"));
  Seconds(1);
  // Shut, it gives no water; open, it fills the bucket.
  Hold("Bucket");
  Use(*street, "Bucket", "MetalBox");
  EXPECT_EQ(LastShout(), "box.closed");
  EXPECT_TRUE(Holds("Bucket"));
  // This is the third tap that counts: open, shut, open. It leaves StreetBoxOpen set, which the
  // restored room at the end relies on.
  street->ClickBox();
  Seconds(1);
  Use(*street, "Bucket", "MetalBox");
  EXPECT_TRUE(Holds("BucketWater"));
  EXPECT_FALSE(Holds("Bucket"));
  // Restored open.
  street = Street();
  EXPECT_TRUE(Shown("SceneElements", "BoxOpen"));
  EXPECT_FALSE(Shown("SceneElements", "BoxClose"));
}

TEST_F(WarAdmissionTest, ThePoleTakesThePennantDownEvenWithAFullBriefcase) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full" : "room to spare");
    // The second pass must not inherit PennantPicked from the first, or the pennant would be gone
    // before the pole is used.
    game::Tools::DeleteAllMissionPrefs("War");
    EmptyBriefcase();
    Hold("BroomSickle");
    // The pole goes in before the fillers, so it is sure of its place. The swap for the pennant
    // must then work with no free slot, the pole leaving as the pennant comes.
    if (full) FillBriefcase();
    WarStreetManager* street = Street();
    Use(*street, "BroomSickle", "Pennant");
    EXPECT_TRUE(Holds("Pennant"));
    EXPECT_FALSE(Holds("BroomSickle"));
    EXPECT_TRUE(Flag("PennantPicked"));
    // The search covers the whole world, so the pennant must be gone from the room and not merely
    // hidden under its container, both right after the pole is used and on the next visit.
    EXPECT_EQ(world().Find("Pennant"), nullptr);
    Street();
    EXPECT_EQ(world().Find("Pennant"), nullptr);
    EXPECT_EQ(Track(Room<WarStreetManager>("WarStreetManager")->pennants, 1), "banderin-out");
  }
}

TEST_F(WarAdmissionTest, AFullBriefcaseLeavesTheClothOnTheTable) {
  FillBriefcase();
  WarStreetManager* street = Street();
  street->ClickTable();
  EXPECT_EQ(LastShout(), "briefcase.full");
  EXPECT_FALSE(Holds("Tablecloth"));
  // This object is off while the cloth can still be taken and on afterwards, the reverse of what
  // its name suggests; the last check of the test expects it shown.
  EXPECT_FALSE(Shown("SceneElements", "Tablecloth"));
  // Dropping one filler frees one slot, which is all the cloth needs.
  game::HUD::Instance()->RemoveItem("Filler0");
  Frames(1);
  street->ClickTable();
  EXPECT_TRUE(Holds("Tablecloth"));
  // Taken, the table says so, on this visit and the next.
  Street()->ClickTable();
  EXPECT_EQ(LastShout(), "hit.street.table.no.cloth");
  EXPECT_TRUE(Shown("SceneElements", "Tablecloth"));
}

TEST_F(WarAdmissionTest, TheSewingMachineSewsThenGivesTheFlag) {
  WarTailerManager* tailer = Tailer();
  tailer->ClickMachine();
  EXPECT_EQ(LastShout(), "hit.seweing.machine.general");
  Hold("Pennant");
  Use(*tailer, "Pennant", "SewingMachine");
  EXPECT_TRUE(Flag("PennantOnMachine"));
  tailer->ClickMachine();
  EXPECT_EQ(LastShout(), "hit.seweing.machine.pennant");
  Hold("Tablecloth");
  Use(*tailer, "Tablecloth", "SewingMachine");
  EXPECT_FALSE(Holds("Tablecloth"));
  // With both pieces in place the tap starts the sewing. FlagDone is set and PennantOnMachine
  // cleared at once, while input is still locked, so the result is already recorded before the
  // animation ends.
  tailer->ClickMachine();
  EXPECT_TRUE(Flag("FlagDone"));
  EXPECT_FALSE(Flag("PennantOnMachine"));
  EXPECT_TRUE(Locked());
  ASSERT_TRUE(UntilUnlocked(20));
  // A full briefcase keeps the flag in the machine.
  FillBriefcase();
  // FlagDone has to survive the refused tap, because it is what lets a later tap hand over the
  // flag. It is cleared only once the flag is in the briefcase.
  tailer->ClickMachine();
  EXPECT_TRUE(Flag("FlagDone"));
  EXPECT_FALSE(Holds("Flag"));
  game::HUD::Instance()->RemoveItem("Filler0");
  tailer->ClickMachine();
  EXPECT_TRUE(Holds("Flag"));
  EXPECT_FALSE(Flag("FlagDone"));
  Use(*tailer, "Flag", "SewingMachine");
  EXPECT_EQ(LastShout(), "already.sewed");
}

TEST_F(WarAdmissionTest, TheSewingMachineShowsItsPiecesOnRestore) {
  // Track 0 shows the pennant and track 1 the cloth. FlagDone alone shows both pieces in, although
  // their own flags are false; a held Flag shows both out, even with the two piece flags set.
  struct Case {
    bool pennantOn, clothOn, done;
    const char* held;
    const char* track0;
    const char* track1;
  };
  const Case cases[] = {
      {false, false, false, "", "banderin-out", "mantel-out"},
      {true, false, false, "", "banderin-in", "mantel-out"},
      {false, true, false, "", "banderin-out", "mantel-in"},
      {true, true, false, "Flag", "banderin-out", "mantel-out"},  // a held flag wins
      {false, false, true, "", "banderin-in", "mantel-in"},
  };
  for (const Case& c : cases) {
    // The Flag held in the fourth case must not reach the fifth, where it would hide the pieces
    // that FlagDone should show.
    EmptyBriefcase();
    SetFlag("PennantOnMachine", c.pennantOn);
    SetFlag("ClothOnMachine", c.clothOn);
    SetFlag("FlagDone", c.done);
    // An empty name means that the case holds nothing.
    if (*c.held) Hold(c.held);
    WarTailerManager* tailer = Tailer();
    EXPECT_EQ(Track(tailer->sewingMachine, 0), c.track0);
    EXPECT_EQ(Track(tailer->sewingMachine, 1), c.track1);
  }
}

}  // namespace
