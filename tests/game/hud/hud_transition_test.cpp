// The room change behind the curtain: 0.4 s closing, the background load switched at 90 %,
// 0.4 s opening; its three flags; a second request ignored; the icons, the Drug hospital's blur,
// the door sound, a shout cut off, and a scene that cannot load.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/dialogue/dialog_controller.h"
#include "game/scene/scene_transition.h"
#include "game/scene/tools_visual.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

using game::HUD;

// Drives room changes through Tools::LoadScene and follows them by the curtain image's alpha, the
// active scene's name and the three static fading flags on HUD. Most tests create the HUD, request
// a scene, let frames run with Advance or Finish, and then check what the change did to the rest
// of the HUD. Finish steps frames until all three flags are down, so the flags are both what is
// tested and how the tests know a change is over.
class TransitionTest : public HudFixture {
 public:
  float Curtain() { return Hud().loaderBanner->GetComponent<eng::Image>()->color.a; }
  bool Idle() { return !HUD::FadingIn && !HUD::FadingOut && !HUD::FadingScene; }
  // Runs a room change to its end (at most 3 s).
  void Finish() {
    // The frame limit keeps a stuck change from hanging the test. Finish reports nothing when it
    // runs out, so callers check the scene or Idle() themselves.
    for (int i = 0; i < 90 && !Idle(); ++i) Frames(1);
  }
};

TEST_F(TransitionTest, TheCurtainClosesTheRoomChangesAndTheCurtainOpens) {
  Hud();
  game::Tools::LoadScene("HudRoomB");
  EXPECT_TRUE(HUD::FadingOut);
  EXPECT_TRUE(HUD::FadingScene);
  EXPECT_FALSE(HUD::FadingIn);
  EXPECT_TRUE(Part("LoaderBanner")->activeSelf());
  // Half of the 0.4 s closing time, so the alpha should be near 0.5; the wide bounds leave room
  // for easing and frame rounding.
  Advance(0.2);
  EXPECT_GT(Curtain(), 0.2f);
  EXPECT_LT(Curtain(), 0.8f);
  EXPECT_EQ(world().activeSceneName(), "HudRoom");
  Advance(0.2);
  EXPECT_FLOAT_EQ(Curtain(), 1);

  // The load was held at 90 % while the curtain closed; now it switches behind it.
  int frames = 0;
  // The limit of 10 frames ends the loop if the switch never comes; the assertion after it then
  // fails instead of the test hanging.
  while (world().activeSceneName() != "HudRoomB" && frames < 10) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(world().activeSceneName(), "HudRoomB");
  EXPECT_LE(frames, 3);
  EXPECT_FALSE(HUD::FadingOut);  // released at 90 %
  EXPECT_FLOAT_EQ(Curtain(), 1);  // the new room starts behind a closed curtain
  Frames(1);
  EXPECT_TRUE(HUD::FadingIn);
  EXPECT_TRUE(HUD::FadingScene);
  Advance(0.2);
  EXPECT_GT(Curtain(), 0);
  EXPECT_LT(Curtain(), 1);
  EXPECT_TRUE(HUD::FadingIn);
  // With the 0.2 s above this makes 0.45 s, just past the 0.4 s opening.
  Advance(0.25);
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(Part("LoaderBanner")->activeSelf());
}

TEST_F(TransitionTest, ASecondRoomChangeWhileTheCurtainClosesIsIgnored) {
  Hud();
  game::Tools::LoadScene("HudRoomB");
  // Only 0.1 s into the 0.4 s closing, so the first request is still running when the second
  // arrives.
  Advance(0.1);
  game::Tools::LoadScene("TestDoors");
  Finish();
  EXPECT_EQ(world().activeSceneName(), "HudRoomB");
}

TEST_F(TransitionTest, TheRoomChangeHidesTheMarkersAndTheBackButton) {
  Hud();
  game::Tools::showingSpotlights = true;
  game::Tools::LoadScene("HudRoomB");
  EXPECT_FALSE(game::Tools::showingSpotlights);
  EXPECT_EQ(world().Find("RoomCanvas/BackButton/Back"), nullptr);
}

// The scene name also becomes the test's name suffix, so it may hold only letters, digits and
// underscores, as GoogleTest requires.
struct IconsCase {
  const char* scene;
  bool icons;
};

class TransitionIconsTest : public TransitionTest, public ::testing::WithParamInterface<IconsCase> {};

TEST_P(TransitionIconsTest, TheOpeningCurtainBringsTheIconsBackOnlyInOrdinaryRooms) {
  HUD& hud = Hud();
  // Hidden beforehand, so icons that are on at the end can only have been brought back by the room
  // change.
  hud.HideAllIcons();
  game::Tools::LoadScene(GetParam().scene);
  Finish();
  ASSERT_EQ(world().activeSceneName(), GetParam().scene);
  EXPECT_EQ(Part("BriefcaseButton")->activeSelf(), GetParam().icons);
  EXPECT_EQ(Part("MenuButton")->activeSelf(), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TransitionIconsTest,
                         ::testing::Values(IconsCase{"HudRoomB", true}, IconsCase{"TestDoors", false},
                                           IconsCase{"DogRoom", false}, IconsCase{"Interview", false}),
                         [](const ::testing::TestParamInfo<IconsCase>& p) { return std::string(p.param.scene); });

TEST_F(TransitionTest, LeavingTheDrugHospitalTakesItsBlurAway) {
  HUD& hud = Hud();
  // Loaded directly on the world, without the curtain, just to make DrugHospital the room being
  // left.
  world().LoadScene("DrugHospital");
  Frames(1);
  hud.blurScreen->SetActive(true);
  game::Tools::LoadScene("HudRoomB");
  Finish();
  EXPECT_FALSE(hud.blurScreen->activeSelf());
  // Elsewhere the blur stays as the room left it.
  hud.blurScreen->SetActive(true);
  game::Tools::LoadScene("HudRoom");
  Finish();
  EXPECT_TRUE(hud.blurScreen->activeSelf());
}

TEST_F(TransitionTest, TheDoorSoundIsNotDoubled) {
  Hud();
  game::SoundsManager* sounds = game::SoundsManager::Instance();
  ASSERT_NE(sounds, nullptr);
  auto count = [sounds] {
    int n = 0;
    // The comparison yields a bool, which adds 1 for each source whose clip name contains the door
    // sound.
    for (eng::AudioSource* s : sounds->Sources()) n += s->clip.find("WoodDoorOpen") != std::string::npos;
    return n;
  };
  game::Tools::LoadScene("HudRoomB", game::SoundFx::WoodDoorOpen);
  EXPECT_EQ(count(), 1);
  Finish();
  // Starts the sound before the room change asks for it. The count is taken after this call, so an
  // unchanged count shows that the change added no second source.
  sounds->PlaySound(game::SoundFx::WoodDoorOpen);
  const int before = count();
  game::Tools::LoadScene("HudRoom", game::SoundFx::WoodDoorOpen);
  EXPECT_EQ(count(), before);
}

TEST_F(TransitionTest, AShoutOnScreenIsCutOffAtOnce) {
  HUD& hud = Hud();
  ASSERT_NE(hud.dialogController, nullptr);
  hud.Shout("some.comment");
  ASSERT_TRUE(hud.IsDialogShouting());
  game::Tools::LoadScene("HudRoomB");
  EXPECT_FALSE(hud.IsDialogShouting());
  EXPECT_TRUE(hud.dialogController->IsIdle());
}

TEST_F(TransitionTest, ToolsLoadScenePutsTheItemInHandDownAndClosesTheModalState) {
  // Saved before the first Hud() call, so that the new grid holds a Rope to select.
  game::Tools::SetPrefStringArray("items", {"Rope"});
  HUD& hud = Hud();
  hud.gridManager->Select(hud.gridManager->GetGridItem("Rope"));
  game::General::ShowingModal = true;
  game::Tools::LoadScene("HudRoomB");
  EXPECT_FALSE(game::General::ShowingModal);
  EXPECT_EQ(hud.gridManager->selectedItem, nullptr);
}

TEST_F(TransitionTest, ASceneThatCannotLoadLeavesThePlayerWhereTheyAreAndFree) {
  Hud();
  eng::log::Capture log;
  game::Tools::LoadScene("NoSuchRoom");
  Finish();
  // A flag left up here would make the next request count as a second one and be ignored, trapping
  // the player in the room.
  EXPECT_TRUE(Idle());
  EXPECT_EQ(world().activeSceneName(), "HudRoom");
  EXPECT_TRUE(log.Contains("did not load its scene"));
  // And the next room change works.
  game::Tools::LoadScene("HudRoomB");
  Finish();
  EXPECT_EQ(world().activeSceneName(), "HudRoomB");
}

TEST_F(TransitionTest, AHudThatGoesDuringARoomChangeLeavesNothingRefused) {
  Hud();
  game::Tools::LoadScene("HudRoomB");
  Advance(0.1);
  // The flags are static and outlive the HUD, so destroying it 0.1 s into the closing must also
  // clear them, or later room changes would be refused.
  HUD::Destroy();
  Frames(2);
  EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace hudtest
