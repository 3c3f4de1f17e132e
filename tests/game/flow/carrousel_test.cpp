// The mission carousel: wrapping, unlocking up to a locked cassette, the progress bar, one
// selection at a time, resume with "AvoidDoorsEffect" and restart.
#include <unistd.h>

#include <fstream>

#include "engine/anim/skeleton_animation.h"
#include "flow_fixture.h"
#include "game/flow/carrousel_manager.h"
#include "game/flow/mission_utils.h"
#include "game/state/cases.h"

namespace flowtest {
namespace {

using game::CarrouselManager;
using game::MissionUtils;

// Drives the carousel scene through its manager and its buttons, then checks the stored
// preferences, the modal that opened and the scene reached. A test seeds the store first, then
// Open() loads the scene on a chosen cassette and Select() picks it and waits until the choice has
// taken effect. Seeding has to come before Open(), so that the scene is built from it.
class Carrousel : public FlowFixture {
 public:
  CarrouselManager* carrousel() { return Component<CarrouselManager>("CarrouselManager"); }
  // The cases these tests start need a first room; stubs stand in for the ones not built yet.
  void SetUp() override {
    FlowFixture::SetUp();
    // The process id keeps test processes running side by side out of each other's folder. Tests
    // in one process share the path, so TearDown removes it.
    overlay_ = fs::temp_directory_path() / ("casework_carrousel_" + std::to_string(::getpid()));
    fs::create_directories(overlay_ / "Scenes");
    for (const char* room : {"DogDoors", "WarDoors"}) std::ofstream(overlay_ / "Scenes" / (std::string(room) + ".json")) << R"({"objects": []})";
    engine().resources().AddOverlay(overlay_);
  }
  void TearDown() override {
    FlowFixture::TearDown();
    // With an error_code a failed removal is ignored instead of throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(overlay_, ec);
  }
  fs::path overlay_;

  void Open(int index) {
    // Stored before the load, because the scene takes its starting position from this preference.
    game::Tools::SetPrefGlobalInt("CurrentCarrouselIndex", index);
    MissionUtils::UnlockMission("Monster");
    Load("Carrousel");
    ASSERT_NE(carrousel(), nullptr);
  }
  void Select() {
    carrousel()->SelectMission();
    // SelectMission() acts only after its delay; the extra 0.1 s makes sure that moment has passed
    // when Select() returns.
    Seconds(CarrouselManager::kSelectDelay + 0.1f);
  }
};

TEST_F(Carrousel, PositionsWrapBothWays) {
  // With six positions, -7 needs two turns (-7 + 12 = 5); adding six once would leave -1.
  const int cases[][2] = {{-1, 5}, {6, 0}, {-7, 5}, {13, 1}, {3, 3}};
  for (const auto& c : cases) EXPECT_EQ(CarrouselManager::GetIndex(c[0]), c[1]) << c[0];
}

TEST_F(Carrousel, TurningBackFromTheFirstSelectsTheLastAndIsKept) {
  Open(0);
  carrousel()->MoveBackwards();
  EXPECT_EQ(carrousel()->index, 5);
  EXPECT_EQ(game::Tools::GetPrefGlobalInt("CurrentCarrouselIndex", -1), 5);
  carrousel()->MoveForward();
  EXPECT_EQ(carrousel()->index, 0);
}

TEST_F(Carrousel, SelectingALockedMissionUnlocksItAndEveryOneBefore) {
  MissionUtils::UnlockMission("Dog");
  Open(4);  // War
  Select();
  ASSERT_TRUE(game::GenericUIModal::Showing);
  // Monster and Dog were open already, so choosing index 4 has to open the three after them and
  // stop short of Drug at index 5.
  for (const char* m : {"Fire", "OldLady", "War"}) EXPECT_TRUE(MissionUtils::IsMissionUnlocked(m)) << m;
  EXPECT_FALSE(MissionUtils::IsMissionUnlocked("Drug"));
  Click("ButtonNeg");  // "Cancel" rebuilds the carousel
  Frames(2);
  ASSERT_EQ(scene(), "Carrousel");
  // Attachment names count from 1: index 4 shows "5", and the locked index 5 shows "6_lock".
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CarrouselManager::AttachmentOf(i), std::to_string(i + 1)) << i;
  EXPECT_EQ(CarrouselManager::AttachmentOf(5), "6_lock");
}

TEST_F(Carrousel, ACaseWithoutItsFirstRoomIsComingSoonAndKeepsItsState) {
  game::CaseRecord r;
  r.name = "Unbuilt";
  r.slot = 100;
  r.firstScene = "UnbuiltDoors";  // in no data folder
  r.scenes = {r.firstScene};
  game::Cases::Register(std::move(r));
  // A destructor does the unregistering, so it also happens if the test body is left early.
  struct Drop {
    ~Drop() { game::Cases::Unregister("Unbuilt"); }
  } drop;  // other tests see the six cases only
  const int index = static_cast<int>(game::Tools::GetAllMissions().size()) - 1;
  // Unlocked up to here, so a lock cannot be the reason why selecting it starts nothing.
  MissionUtils::UnlockMissionsToTarget("Unbuilt");
  game::Tools::SetPrefBool("Unbuilt", "SomethingDone", true);
  Open(index);
  EXPECT_EQ(TextOf("Title"), "COMING SOON");
  Select();
  // Gives a late modal or scene load time to appear before the checks that there is none.
  Seconds(1);
  EXPECT_EQ(scene(), "Carrousel");
  EXPECT_FALSE(game::GenericUIModal::Showing || game::MissionModal::Showing);
  EXPECT_TRUE(game::Tools::GetPrefBool("Unbuilt", "SomethingDone", false));
  // The machine, reached with it anyway (a store from a build that had it), wipes nothing.
  game::Tools::SetPrefGlobalString("CurrentMission", "Unbuilt");
  Load("Machine");
  EXPECT_TRUE(UntilScene("Carrousel", 12));
  EXPECT_TRUE(game::Tools::GetPrefBool("Unbuilt", "SomethingDone", false));
}

TEST_F(Carrousel, TwoQuickSelectionsStartOne) {
  Open(0);
  carrousel()->SelectMission();
  carrousel()->SelectMission();
  Seconds(0.4f);
  // The untouched first case starts at once: one restart, one load of the interview.
  EXPECT_EQ(game::Tools::GetPrefGlobalString("LastMissionPlayedGlobal", ""), "Interview");
  EXPECT_TRUE(UntilScene("Interview"));
}

TEST_F(Carrousel, ACompletedMissionShowsAFullBar) {
  game::Tools::SetPrefBool("Monster", "SuccessProcessed", true);
  Open(0);
  EXPECT_EQ(TextOf("BarProgress/Percentage"), "100%");
  EXPECT_EQ(CarrouselManager::PercentageText(0.42f), "42%");
  EXPECT_EQ(CarrouselManager::PercentageText(0.f), "0%");
}

TEST_F(Carrousel, AFinishedCaseShowsTheSolvedMarkOnItsCassette) {
  game::Tools::SetPrefBool("Monster", "SuccessProcessed", true);
  Open(0);
  ASSERT_NE(carrousel()->solvedMark, nullptr);
  EXPECT_TRUE(carrousel()->solvedMark->activeSelf());
  carrousel()->MoveForward();
  // The index changes at once, but the mark is read only after the turn has had a second to
  // finish.
  Seconds(1);
  EXPECT_FALSE(carrousel()->solvedMark->activeSelf()) << "the Dog case is not finished";
  carrousel()->MoveBackwards();
  Seconds(1);
  EXPECT_TRUE(carrousel()->solvedMark->activeSelf());
}

TEST_F(Carrousel, AMissionInProgressResumesIntoItsLastRoom) {
  MissionUtils::UnlockMission("Dog");
  // The key ends in the mission's own name. A stored last room is what makes Select() offer the
  // resume modal instead of starting the case at once.
  game::Tools::SetPrefString("Dog", "LastScenePlayedGlobalDog", "Credits");
  Open(1);
  Select();
  ASSERT_TRUE(game::MissionModal::Showing);
  Click("ButtonPos");
  ASSERT_TRUE(UntilScene("Credits"));
  EXPECT_TRUE(game::Tools::GetPrefBool("Dog", "AvoidDoorsEffect", false));
  EXPECT_EQ(game::Tools::GetCurrentMission(), "Dog");
  EXPECT_EQ(game::Tools::GetCurrentInterview(), "Dog");
}

TEST_F(Carrousel, RestartAfterConfirmationClearsOnlyThatMission) {
  MissionUtils::UnlockMission("Dog");
  game::Tools::SetPrefString("Dog", "LastScenePlayedGlobalDog", "DogKitchen");
  game::Tools::SetPrefBool("Dog", "PlumberUsed", true);
  // The control: wiping the whole store instead of Dog's part would lose this flag too.
  game::Tools::SetPrefBool("Monster", "SomethingDone", true);
  Open(1);
  Select();
  Click("ButtonNeg");  // start over: asks first
  Frames(1);
  // Both modals have a "ButtonPos", and on the first one it resumes the case. This check makes
  // sure the next click lands on the confirmation.
  ASSERT_TRUE(game::GenericUIModal::Showing);
  Click("ButtonPos");
  EXPECT_FALSE(game::Tools::GetPrefBool("Dog", "PlumberUsed", false));
  EXPECT_EQ(game::Tools::GetPrefString("Dog", "LastScenePlayedGlobalDog", ""), "");
  EXPECT_TRUE(game::Tools::GetPrefBool("Monster", "SomethingDone", false));
  EXPECT_EQ(game::Tools::GetPrefGlobalString("LastMissionPlayedGlobal", ""), "Interview");
  EXPECT_TRUE(MissionUtils::IsMissionUnlocked("Dog"));
  EXPECT_TRUE(UntilScene("Interview"));
}

TEST_F(Carrousel, ACompletedMissionAsksBeforeReplaying) {
  game::Tools::SetPrefGlobalBool("MissionFinishedMonster", true);
  game::Tools::SetPrefBool("Monster", "SuccessProcessed", true);
  Open(0);
  Select();
  ASSERT_TRUE(game::GenericUIModal::Showing);
  Click("ButtonPos");
  // The default here is true, so a missing key would fail: replaying has to leave a stored false.
  EXPECT_FALSE(game::Tools::GetPrefGlobalBool("MissionFinishedMonster", true));
  EXPECT_FALSE(MissionUtils::IsFinished("Monster"));
}

}  // namespace
}  // namespace flowtest
