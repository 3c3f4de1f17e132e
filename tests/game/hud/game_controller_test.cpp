// The game controller: its keys and the tap mark, pause and the settings exception, the success
// of a mission and its stored effects, the exit control and the end by police processing.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/graphic.h"
#include "game/scene/tools_visual.h"
#include "game/state/prefs_keys.h"
#include "tests/game/hud/hud_fixture.h"
#include "tests/game/state/test_input_lock.h"

namespace hudtest {
namespace {

using game::GameController;
using game::HUD;

// Drives the controller through keys, touches and HUD buttons, then checks what they leave behind:
// objects found by name, sound sources, stored prefs, the time scale and the scene load the HUD
// holds. Set-up builds the HUD first, takes the controller, and then diverts hint requests into a
// list, so a test sees each request and its flag without a pager opening. Derived fixtures swap
// only the mission or the first scene by overriding a method.
class ControllerTest : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    Hud();
    controller = GameController::Instance();
    // A fatal failure here leaves set-up before the hook is installed, and the test body is then
    // skipped.
    ASSERT_NE(controller, nullptr);
    // The recorded flag tells the two sources apart: the H key sends false, the pager button sends
    // true.
    game::HudSeams::hooks().requestHint = [this](bool clicked) { hints.push_back(clicked); };
  }
  // Matches part of the clip name and returns the first hit; null means that no source carries the
  // clip, which is how the tests see that a sound was stopped.
  eng::AudioSource* Source(const char* clip) {
    for (eng::AudioSource* s : game::SoundsManager::Instance()->Sources()) {
      if (s->clip.find(clip) != std::string::npos) return s;
    }
    return nullptr;
  }
  // Gives an empty string when no load is waiting, so a refused exit can be compared with "".
  std::string PendingScene() {
    auto& load = Hud().syncSceneLoad;
    return load ? load->sceneName() : std::string();
  }

  GameController* controller = nullptr;
  std::vector<bool> hints;
};

TEST_F(ControllerTest, OneControllerPersistsAndALaterOneGoes) {
  EXPECT_EQ(controller->gameObject().name, "GameController");
  EXPECT_EQ(GameController::Instance(), controller);
  eng::GameObject* second = world().InstantiatePrefab(GameController::kPrefab);
  // No frame has run since the prefab was created, so the later controller must already give way
  // during its own creation.
  EXPECT_TRUE(second->IsDestroyed());
  world().LoadScene("HudRoomB");
  Frames(1);
  EXPECT_EQ(GameController::Existing(), controller);
  // After the room change the controller must hold the same grid manager as the HUD; a pointer
  // left from the first room would fail here.
  EXPECT_EQ(controller->gridManager, Hud().gridManager);
}

TEST_F(ControllerTest, KeyHAsksForAHint) {
  Key('h');
  EXPECT_EQ(hints, std::vector<bool>({false}));
}

class ControllerDoorsTest : public ControllerTest {
  const char* FirstScene() const override { return "TestDoors"; }
};

TEST_F(ControllerDoorsTest, KeyHDoesNothingInADoorScene) {
  Key('h');
  EXPECT_TRUE(hints.empty());
}

TEST_F(ControllerTest, ThePagerButtonAsksForAHintUnlessActionsAreInactive) {
  Hud().ClickShowPager();
  EXPECT_EQ(hints, std::vector<bool>({true}));
  // The lock object is a temporary that dies at the end of this statement, so the hold has to
  // outlive it for the next click to be refused.
  testsupport::TestInputLock().Hold();
  Hud().ClickShowPager();
  EXPECT_EQ(hints.size(), 1u);
}

TEST_F(ControllerTest, KeySAndTwoFingersRevealTheMarkersButNotWithTheInventoryOpen) {
  Key('s');
  EXPECT_TRUE(game::Tools::showingSpotlights);
  // The flag is static and stays set, so it is cleared here; otherwise the touch check below would
  // pass on what the key left behind.
  game::Tools::ForceHideSpotlights();
  Touch(2);
  EXPECT_TRUE(game::Tools::showingSpotlights);
  game::Tools::ForceHideSpotlights();
  Hud().ShowInventory();
  Key('s');
  EXPECT_FALSE(game::Tools::showingSpotlights);
}

TEST_F(ControllerTest, ASingleFingerTapLeavesAMarkForHalfASecond) {
  Touch(1);
  eng::GameObject* mark = world().Find("TapMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<eng::Canvas>()->sortingOrder, GameController::kTapMarkSortingOrder);
  // Where the finger was: the middle of the canvas, a little left of it.
  const eng::Vec2 at = mark->Child("Mark")->transform.position;
  EXPECT_NEAR(at.y, 0, 2);
  EXPECT_LT(at.x, 0);
  // At 0.3 s the mark still exists but has begun to fade; 0.25 s more makes 0.55 s, just past its
  // half second.
  Advance(0.3);
  EXPECT_LT(mark->Child("Mark")->GetComponent<eng::Graphic>()->color.a, 1);
  Advance(0.25);
  EXPECT_EQ(world().Find("TapMark"), nullptr);
}

TEST_F(ControllerTest, NoTapMarkForTwoFingersAPanelOrTheInventory) {
  Touch(2);
  EXPECT_EQ(world().Find("TapMark"), nullptr);
  // Setting the flag by hand takes the place of a real panel. It is cleared again below so that
  // the open inventory alone explains the last refusal.
  game::General::ShowingModal = true;
  Touch(1);
  EXPECT_EQ(world().Find("TapMark"), nullptr);
  game::General::ShowingModal = false;
  Hud().ShowInventory();
  Touch(1);
  EXPECT_EQ(world().Find("TapMark"), nullptr);
}

TEST_F(ControllerTest, EscapeClosesTheInGameMissionPanel) {
  // An empty object with the right name is enough, since Escape finds the panel by name.
  world().CreateObject("IngameMissionModal");
  Key(SDLK_ESCAPE);
  EXPECT_EQ(world().Find("IngameMissionModal"), nullptr);
}

TEST_F(ControllerTest, PauseStopsTimeAndSoundAndThePauseButtonTwiceResumesBoth) {
  game::SoundsManager::Instance()->PlayMusic(game::MusicFx::ChillMusic, true);
  // Something for the pause to clear away: this panel must be gone once the pause panel is up.
  world().CreateObject("ItemsModal");
  bool closeGiven = false;
  // Takes over the filling of the panel and notes only whether a usable close action came with it.
  game::HudSeams::hooks().showPauseModal = [&](eng::GameObject& panel, std::function<void()> close) {
    EXPECT_EQ(panel.name, "PauseModal");
    closeGiven = static_cast<bool>(close);
  };
  Hud().ClickPause();
  EXPECT_FLOAT_EQ(engine().time().timeScale, 0);
  EXPECT_NE(world().Find("PauseModal"), nullptr);
  EXPECT_EQ(world().Find("ItemsModal"), nullptr);
  EXPECT_TRUE(closeGiven);
  ASSERT_NE(Source("ChillMusic"), nullptr);
  EXPECT_TRUE(Source("ChillMusic")->isPaused());

  Hud().ClickPause();
  Frames(1);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
  EXPECT_EQ(world().Find("PauseModal"), nullptr);
  // The source must still exist here: pausing keeps it, while stopping it would make the lookup
  // return null.
  EXPECT_FALSE(Source("ChillMusic")->isPaused());
}

TEST_F(ControllerTest, ThePausePanelsCloseActionResumes) {
  std::function<void()> close;
  // Keeps the close action so that it can be called after ShowPauseModal has returned, as a button
  // would do later.
  game::HudSeams::hooks().showPauseModal = [&](eng::GameObject&, std::function<void()> c) { close = std::move(c); };
  controller->ShowPauseModal();
  // Calling an empty std::function throws, so the test stops here if no action was handed over.
  ASSERT_TRUE(close);
  close();
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
}

TEST_F(ControllerTest, ResumingWhileTheSettingsAreOpenKeepsTheSoundPaused) {
  game::SoundsManager::Instance()->PlayMusic(game::MusicFx::ChillMusic, true);
  controller->ShowPauseModal();
  // The settings panel also counts as open by its name alone. Time resumes regardless of it; only
  // the sound stays paused.
  world().CreateObject("ConfigurationModal");
  controller->EndPauseModal();
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
  EXPECT_TRUE(Source("ChillMusic")->isPaused());
}

TEST_F(ControllerTest, ThePauseButtonIsRefusedDuringARoomChange) {
  HUD::FadingScene = true;
  Hud().ClickPause();
  EXPECT_EQ(world().Find("PauseModal"), nullptr);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
}

TEST_F(ControllerTest, AControllerThatGoesWhilePausedLeavesTheGameRunning) {
  controller->ShowPauseModal();
  // The time scale belongs to the engine and outlives the controller, so a controller destroyed
  // while paused has to set it back to 1 or everything stays frozen.
  GameController::Destroy();
  Frames(1);
  // Existing() answers null after the destruction, so asking it does not bring a new controller to
  // life.
  EXPECT_EQ(GameController::Existing(), nullptr);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
}

// The remainder in C++ keeps the sign: -7 % 6 is -1, while the last row needs 5. Upwards, 13 is
// two rounds of six plus 1, which gives 1.
TEST(GameControllerIndex, WrapsRoundTheSixMissions) {
  const struct {
    int in, out;
  } cases[] = {{0, 0}, {5, 5}, {6, 0}, {13, 1}, {-1, 5}, {-7, 5}};
  for (const auto& c : cases) EXPECT_EQ(GameController::GetIndex(c.in), c.out) << c.in;
}

struct SuccessCase {
  const char* mission;
  int carouselBefore;
  const char* unlocked;
  int carouselAfter;
};

// Mission() reads the test parameter, so each row runs the base fixture in its own mission.
class SuccessTest : public ControllerTest, public ::testing::WithParamInterface<SuccessCase> {
  const char* Mission() const override { return GetParam().mission; }
};

TEST_P(SuccessTest, CompletesTheMissionAndGoesToTheInterview) {
  const SuccessCase& c = GetParam();
  namespace T = game::Tools;
  T::SetPrefGlobalInt(game::PrefsKeys::CurrentCarrouselIndex, c.carouselBefore);
  T::SetPrefGlobalString(game::PrefsKeys::LastScenePlayedGlobal, "HudRoom");
  // Input is locked, time stopped and music playing, each the opposite of what is checked after
  // the call, so none of those checks can pass by default.
  testsupport::TestInputLock().Hold();
  engine().SetTimeScale(0);
  game::SoundsManager::Instance()->PlayMusic(game::MusicFx::ChillMusic, true);
  game::MenuController::Instance();  // there since the menus; it would load the strings again
  game::LocalizationManager::GetInstance();

  controller->SetupSuccessState();
  EXPECT_TRUE(T::GetPrefBool(game::PrefsKeys::SuccessProcessed));
  EXPECT_TRUE(T::GetPrefGlobalBool(game::PrefsKeys::MissionFinished(c.mission)));
  EXPECT_TRUE(T::GetPrefGlobalBool(game::PrefsKeys::Unlocked(c.unlocked)));
  // The fallback "x" would come back if the key were absent, so this proves that an empty string
  // was really stored.
  EXPECT_EQ(T::GetPrefGlobalString(game::PrefsKeys::LastScenePlayedGlobal, "x"), "");
  EXPECT_EQ(T::GetPrefGlobalInt(game::PrefsKeys::CurrentCarrouselIndex), c.carouselAfter);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 1);
  EXPECT_FALSE(game::LocalizationManager::HasInstance());
  EXPECT_EQ(Source("ChillMusic"), nullptr);
  EXPECT_EQ(PendingScene(), "Interview");
  EXPECT_TRUE(HUD::FadingOut);
}

// The carousel moves on by one and wraps at six: 0 to 1, 3 to 4, 5 to 0. The Drug row has no
// following mission to unlock, so it expects Drug itself.
INSTANTIATE_TEST_SUITE_P(Missions, SuccessTest,
                         ::testing::Values(SuccessCase{"Monster", 0, "Dog", 1}, SuccessCase{"War", 3, "Drug", 4},
                                           SuccessCase{"Drug", 5, "Drug", 0}),
                         [](const ::testing::TestParamInfo<SuccessCase>& p) { return std::string(p.param.mission); });

struct FinishCase {
  const char* mission;
  const char* scene;
};

class FinishTest : public ControllerTest, public ::testing::WithParamInterface<FinishCase> {
  const char* Mission() const override { return GetParam().mission; }
};

TEST_P(FinishTest, TheExitControlLeavesForTheMissionsEntrance) {
  controller->ClickFinishMission();
  EXPECT_EQ(PendingScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Missions, FinishTest,
                         ::testing::Values(FinishCase{"Monster", "MonsterDoors"}, FinishCase{"Dog", "DogDoors"},
                                           FinishCase{"Fire", "FireDoors"}, FinishCase{"OldLady", "OldLadyDoors"},
                                           FinishCase{"War", "WarDoors"}, FinishCase{"Drug", "DrugDoors"}),
                         [](const ::testing::TestParamInfo<FinishCase>& p) { return std::string(p.param.mission); });

class DrugFinishTest : public ControllerTest {
  const char* Mission() const override { return "Drug"; }
};

TEST_F(DrugFinishTest, LeavingADrugLocationStopsItsMusic) {
  auto* sounds = game::SoundsManager::Instance();
  sounds->PlayMusic(game::MusicFx::ChillMusic, true);
  sounds->PlayMusic(game::MusicFx::FanLoop, true);
  // A sound effect plays beside the two music clips, so stopping the music alone would not pass.
  sounds->PlaySound(game::SoundFx::BirdSing, true);
  controller->ClickFinishMission();
  EXPECT_EQ(Source("ChillMusic"), nullptr);
  EXPECT_EQ(Source("FanLoop"), nullptr);
  EXPECT_EQ(Source("BirdSing"), nullptr);
}

class OldLadyFinishTest : public ControllerTest {
  const char* Mission() const override { return "OldLady"; }
};

TEST_F(OldLadyFinishTest, TheOldLadyDoorClosesBehindThePlayer) {
  controller->ClickFinishMission();
  EXPECT_NE(Source("WoodDoorClose"), nullptr);
}

TEST_F(ControllerTest, TheExitControlIsRefusedDuringARoomChangeOrAScriptedScene) {
  HUD::FadingScene = true;
  controller->ClickFinishMission();
  EXPECT_EQ(PendingScene(), "");
  // Cleared so that the input lock alone accounts for the second refusal.
  HUD::FadingScene = false;
  testsupport::TestInputLock().Hold();
  controller->ClickFinishMission();
  EXPECT_EQ(PendingScene(), "");
}

class WarFinishTest : public ControllerTest {
  const char* Mission() const override { return "War"; }
};

TEST_F(WarFinishTest, PoliceProcessingWithoutSuccessLosesTheCase) {
  namespace T = game::Tools;
  // Puts the exit control's panel up first, so the check below shows that FinishMission takes it
  // down.
  Hud().ShowFinishMission();
  controller->FinishMission();
  EXPECT_TRUE(T::GetPrefBool(game::PrefsKeys::ProcessingPolice));
  EXPECT_TRUE(T::GetPrefBool(game::PrefsKeys::Lost));
  // The fallback is true, so only a stored false passes; a missing value would fail.
  EXPECT_FALSE(T::GetPrefBool(game::PrefsKeys::Success, true));
  EXPECT_FALSE(T::ShowingFinishMission());
  EXPECT_EQ(PendingScene(), "WarTailer");
}

TEST_F(WarFinishTest, PoliceProcessingAfterSuccessCompletesTheMission) {
  namespace T = game::Tools;
  // With Success stored beforehand, the same call ends as SetupSuccessState does: success
  // processed and the interview pending, in place of the lost case above.
  T::SetPrefBool(game::PrefsKeys::Success, true);
  controller->FinishMission();
  EXPECT_FALSE(T::GetPrefBool(game::PrefsKeys::ProcessingPolice));
  EXPECT_TRUE(T::GetPrefBool(game::PrefsKeys::SuccessProcessed));
  EXPECT_EQ(PendingScene(), "Interview");
}

}  // namespace
}  // namespace hudtest
