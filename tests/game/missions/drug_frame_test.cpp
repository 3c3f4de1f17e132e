// The Drug street and hospital: each door comments first and enters next, the location doors
// lead back to their last room, the party door spares the swinging doors once; the hospital's
// blur and comments by the drugs done, the patient's answers, and the case's end.
#include <string>

#include "engine/render/backdrop_blur.h"
#include "engine/ui/image.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/missions/drug/drug_doors_manager.h"
#include "game/missions/drug/drug_hospital_manager.h"
#include "game/scene/scene_transition.h"
#include "game/state/tools_state.h"
#include "tests/game/missions/drug_test_fixture.h"

namespace {

using game::DrugDoorsManager;
using game::DrugHospitalManager;

// Taps the street's doors and the hospital's patient through their managers, then checks the
// active scene, the shouts, the stored flags, the sounds and the blur. Doors are passed as member
// function pointers, so one table can run the same steps on several of them. Load changes the room
// directly for setup, while Go takes the route a player takes. The hospital reflects the drugs
// done when it is entered, so DrugsDone has to run before the room is loaded.
class DrugFrameTest : public drugtest::DrugTest {
 protected:
  DrugDoorsManager* Doors() { return Room<DrugDoorsManager>("DrugDoorsManager"); }
  DrugHospitalManager* Hospital() { return Room<DrugHospitalManager>("DrugHospitalManager"); }
  // The door tapped again (after its first comment): the room it leads to.
  std::string Enter(void (DrugDoorsManager::*door)()) {
    (Doors()->*door)();
    // Leaves time for the room change to finish. A door that only commented would give back the
    // street's own name.
    Seconds(1.5f);
    return Scene();
  }
  // The room change a player makes (with its curtain).
  void Go(const char* scene) {
    // The change is not immediate, so the name is compared only after 1.5 seconds. A failed ASSERT
    // here ends this helper but not the test that called it.
    game::Tools::LoadScene(scene);
    Seconds(1.5f);
    ASSERT_EQ(Scene(), scene);
  }
  eng::GameObject* Blur() { return game::HUD::Instance()->blurScreen; }
  void DrugsDone(int n) {
    const char* flags[] = {"JointSofocated", "CocaineMelted", "ExtasisKilled"};
    // Writes all three flags each time, so the count can fall as well as rise: n = 1 sets the
    // first flag and clears the other two.
    for (int i = 0; i < 3; ++i) SetFlag(flags[i], i < n);
  }
};

TEST_F(DrugFrameTest, StartingInARoomMakesDrugTheCurrentMission) {
  // No door has been tapped yet, so entering the first room must have filled all of these values
  // by itself.
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Drug");
  EXPECT_EQ(game::Tools::GetPrefGlobalString("LastScenePlayedGlobal", ""), "DrugDoors");
  EXPECT_EQ(game::Tools::GetPrefString("LastScenePlayedGlobalDrug", ""), "DrugDoors");
  EXPECT_EQ(game::Tools::GetPrefGlobalString("CurrentInterview", ""), "Drug") << "its end leads to its own interview";
}

TEST_F(DrugFrameTest, EachDoorCommentsFirstThenEnters) {
  struct Case {
    void (DrugDoorsManager::*door)();
    const char* enteredFlag;
    const char* comment;
    const char* room;
  };
  const Case cases[] = {
      {&DrugDoorsManager::University, "UniversityDoorEntered", "university.door.entered.first.comment", "DrugJointRoom"},
      {&DrugDoorsManager::Office, "OfficeDoorEntered", "office.door.entered.first.comment", "DrugCocaineHallway"},
      {&DrugDoorsManager::Party, "PartyDoorEntered", "party.door.entered.first.comment", "DrugExtasisLiving"},
      {&DrugDoorsManager::Hospital, "HospitalDoorEntered", "hospital.door.entered.first.comment", "DrugHospital"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    // The round before ended inside a room, and Doors() finds its manager only in the street.
    Load("DrugDoors");
    (Doors()->*c.door)();
    EXPECT_EQ(LastShout(), c.comment);
    EXPECT_TRUE(Flag(c.enteredFlag));
    Seconds(1);
    EXPECT_EQ(Scene(), "DrugDoors") << "the first tap only comments";
    // The first tap has stored the entered flag, so the same call now leads into the room.
    EXPECT_EQ(Enter(c.door), c.room);
  }
}

TEST_F(DrugFrameTest, LocationDoorsLeadBackToTheirLastRoom) {
  struct Case {
    void (DrugDoorsManager::*door)();
    const char* enteredFlag;
    const char* lastRoom;
  };
  const Case cases[] = {
      {&DrugDoorsManager::University, "UniversityDoorEntered", "DrugJointExterior"},
      {&DrugDoorsManager::Office, "OfficeDoorEntered", "DrugCocaineOffice"},
      {&DrugDoorsManager::Party, "PartyDoorEntered", "DrugExtasisKitchen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastRoom);
    // With the flag already set the door skips its comment, and the single tap in Enter is enough.
    SetFlag(c.enteredFlag);
    // Visiting the room and then the street makes it the last one played there. The University
    // door now leads to DrugJointExterior, where a first visit leads to DrugJointRoom.
    Load(c.lastRoom);
    Load("DrugDoors");
    EXPECT_EQ(Enter(c.door), c.lastRoom);
  }
}

TEST_F(DrugFrameTest, ThePartyDoorSparesTheSwingingDoorsOnce) {
  SetFlag("PartyDoorEntered");
  Doors()->Party();
  // Read straight after the tap, before any frame has run and while the street is still the active
  // scene.
  EXPECT_TRUE(Flag("AvoidDoorsEffect"));
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "DrugExtasisLiving");
}

TEST_F(DrugFrameTest, TheCaseLoopsCarryAcrossRoomsAndStopInTheStreet) {
  game::SoundsManager* sounds = game::SoundsManager::Instance();
  ASSERT_NE(sounds, nullptr);
  Go("DrugJointExterior");
  sounds->PlayMusic(game::MusicFx::ChillMusic, 0.5f, true);
  sounds->PlaySound(game::SoundFx::BirdSing, true);
  sounds->PlaySound(game::SoundFx::SirenAmbulance, true);
  Go("DrugJointRoom");
  EXPECT_TRUE(sounds->IsPlaying(game::MusicFx::ChillMusic)) << "a loop plays on in the next room";
  EXPECT_TRUE(sounds->IsPlaying(game::SoundFx::BirdSing));
  Go("DrugDoors");
  EXPECT_FALSE(sounds->IsPlaying(game::MusicFx::ChillMusic)) << "the street carries none";
  EXPECT_FALSE(sounds->IsPlaying(game::SoundFx::BirdSing));
  SetFlag("HospitalDoorEntered");
  // Entering the street ended the music and the birds but not the siren. The door tap then ends it
  // at once, with no frame stepped in between.
  EXPECT_TRUE(sounds->IsPlaying(game::SoundFx::SirenAmbulance));
  Doors()->Hospital();
  EXPECT_FALSE(sounds->IsPlaying(game::SoundFx::SirenAmbulance)) << "a door stops the siren";
}

TEST_F(DrugFrameTest, TheBlurClearsWithEveryDrugAndEachCommentShowsOnce) {
  struct Case {
    int done;
    bool blurred;
    const char* material;
    const char* comment;
  };
  const Case cases[] = {
      {0, true, "Materials/Custom_BLUR_high", "hospital.cant.see"},
      {1, true, "Materials/Custom_BLUR_med", "hospital.see.better"},
      {2, true, "Materials/Custom_BLUR", "hospital.almost.done"},
      {3, false, "", "hospital.done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done);
    DrugsDone(c.done);
    // The material follows from the count alone, and a count of 3 gives an empty name because no
    // blur is left to draw.
    EXPECT_EQ(DrugHospitalManager::BlurMaterial(c.done), c.material);
    Go("DrugHospital");
    EXPECT_EQ(Blur()->activeSelf(), c.blurred);
    EXPECT_EQ(LastShout(), c.comment);
    Dismiss();
    Go("DrugDoors");
    EXPECT_FALSE(Blur()->activeSelf()) << "the blur stays in the hospital";
    // The count has not changed since the last visit, so its comment is used up. The next row
    // raises the count and gets a new one.
    Go("DrugHospital");
    EXPECT_FALSE(game::HUD::Instance()->IsDialogShowing()) << "a later visit with the same count says nothing";
    Go("DrugDoors");
  }
}

TEST_F(DrugFrameTest, TheBlurIsStrongestWithNothingDoneAndLightensWithEachDrug) {
  float radius[3], veil[3];
  // Stops at 2, because with all three done the blur is off and there is no glass to compare.
  for (int done = 0; done < 3; ++done) {
    DrugsDone(done);
    Load("DrugHospital");
    const auto* glass = Blur()->GetComponent<eng::BackdropBlur>();
    ASSERT_NE(glass, nullptr);
    radius[done] = glass->radius;
    veil[done] = glass->color.a;
    EXPECT_FALSE(Blur()->GetComponent<eng::Image>()->enabled()) << "the glass replaces the flat picture";
  }
  // The radius has to shrink with each drug, while the veil may stay equal between two steps but
  // must not grow.
  EXPECT_GT(radius[0], radius[1]);
  EXPECT_GT(radius[1], radius[2]);
  EXPECT_GE(veil[0], veil[1]);
  EXPECT_GE(veil[1], veil[2]);
}

TEST_F(DrugFrameTest, ThePatientTalksOnlyOnceAllThreeAreDone) {
  DrugsDone(2);
  Load("DrugHospital");
  // The room speaks on entry, and that comment is ended before the patient is tapped.
  Dismiss();
  Hospital()->ClickMan();
  EXPECT_EQ(LastDialog(), "man.hospital.not.clear");
  EXPECT_FALSE(HasStep("HospitalDone"));
  Dismiss();
  DrugsDone(3);
  // The room is loaded again so that it sees the new count.
  Load("DrugHospital");
  Dismiss();
  Hospital()->ClickMan();
  EXPECT_EQ(LastDialog(), "man.hospital.clear");
  EXPECT_TRUE(HasStep("HospitalDone"));
}

TEST_F(DrugFrameTest, TheLastConversationEndsTheCase) {
  DrugsDone(3);
  Load("DrugHospital");
  // Calls the end of the successful conversation directly, without tapping through its lines. Both
  // the mission's success and the global finished flag must be stored at once, before the change
  // to the interview has run.
  Hospital()->ExitManConversationSuccess();
  EXPECT_TRUE(game::Tools::GetPrefBool("Drug", "Success", false));
  EXPECT_TRUE(game::Tools::GetPrefGlobalBool("MissionFinishedDrug", false));
  Seconds(2);
  EXPECT_EQ(Scene(), "Interview");
}

TEST_F(DrugFrameTest, ItemsInTheHospitalDoNotWork) {
  Load("DrugHospital");
  Dismiss();
  Hold("Towell");
  Use(*Hospital(), "Towell", "Patient");
  EXPECT_EQ(LastShout(), "does.not.work");
  // A refused item must not be used up, so it is still in the inventory afterwards.
  EXPECT_TRUE(Holds("Towell"));
}

}  // namespace
