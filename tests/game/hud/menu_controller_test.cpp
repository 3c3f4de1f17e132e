// The menu controller: one persistent instance, its loading overlay, and the background load
// that runs its action once the next scene is up.
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scene/ui_cursor.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

using game::MenuController;

// Exercises the one MenuController that SetUp fetches through Instance(), looking at its overlay,
// its cursor and its background load. The load tests pass an action that counts its runs, then
// step frames and compare the overlay, the active scene and the count. Success must run the action
// once in the new scene; a failed or refused load must hide the overlay and leave the count at 0.
class MenuControllerTest : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    menu = MenuController::Instance();
    ASSERT_NE(menu, nullptr);
  }
  float PanelAlpha() { return menu->loadingContainer->Child("Panel")->GetComponent<eng::Image>()->color.a; }

  MenuController* menu = nullptr;
};

TEST_F(MenuControllerTest, OnePersistentControllerWithItsOverlayAndCursor) {
  EXPECT_EQ(menu->gameObject().name, "MenuController");
  EXPECT_EQ(MenuController::Instance(), menu);
  EXPECT_NE(menu->cursor, nullptr);
  // A second copy made straight from the prefab must destroy itself, which keeps the first
  // controller the only one.
  EXPECT_TRUE(world().InstantiatePrefab(MenuController::kPrefab)->IsDestroyed());
  world().LoadScene("HudRoomB");
  Frames(1);
  EXPECT_EQ(MenuController::Existing(), menu);
}

TEST_F(MenuControllerTest, ShowLoadingCaptionsTheOverlayAtTheGivenAlpha) {
  menu->ShowLoading(0.3f);
  EXPECT_TRUE(menu->loadingContainer->activeSelf());
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.3f);
  EXPECT_EQ(menu->loaderText->text, "Loading...");
  menu->HideLoading();
  EXPECT_FALSE(menu->loadingContainer->activeSelf());
}

TEST_F(MenuControllerTest, TheCursorGoesBackToDefault) {
  menu->cursor->SetCursor(game::UICursor::Type::LEFT);
  menu->SetDefaultCursor();
  EXPECT_EQ(menu->cursor->current(), game::UICursor::Type::DEFAULT);
}

TEST_F(MenuControllerTest, LoadAsyncSceneShowsTheOverlayLoadsAndThenRunsItsAction) {
  int ran = 0;
  std::string sceneAtAction;
  // The 1.0 passed as alpha is there to be overruled: the panel is expected at kLoadingAlpha
  // whatever the caller asks for.
  menu->LoadAsyncScene(
      "HudRoomB",
      [&] {
        ++ran;
        sceneAtAction = world().activeSceneName();
      },
      1.0f);
  EXPECT_TRUE(menu->loadingContainer->activeSelf());
  EXPECT_FLOAT_EQ(PanelAlpha(), MenuController::kLoadingAlpha);  // always 0.65
  Frames(1);
  EXPECT_FALSE(world().IsLoading());  // the load starts after 0.1 s
  // Stops at the switch or after 20 frames, so a load that never finishes fails the assertion
  // below.
  for (int i = 0; i < 20 && world().activeSceneName() != "HudRoomB"; ++i) Frames(1);
  ASSERT_EQ(world().activeSceneName(), "HudRoomB");
  // Leaves the action time to run, since it comes after the new scene is up; two frames also give
  // a wrong second run a chance to show.
  Frames(2);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(sceneAtAction, "HudRoomB");
}

TEST_F(MenuControllerTest, ARefusedOrFailedLoadTakesTheOverlayAwayAndRunsNothing) {
  int ran = 0;
  eng::log::Capture log;
  menu->LoadAsyncScene("NoSuchScene", [&] { ++ran; }, 0.65f);
  Advance(0.5);
  EXPECT_FALSE(menu->loadingContainer->activeSelf());
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(world().activeSceneName(), "HudRoom");

  auto pending = world().LoadSceneAsync("HudRoomB");
  // Holding back activation keeps this load pending, so the world is busy and the menu's request
  // for TestDoors is refused.
  pending->allowSceneActivation = false;
  menu->LoadAsyncScene("TestDoors", [&] { ++ran; }, 0.65f);
  Advance(0.3);
  EXPECT_FALSE(menu->loadingContainer->activeSelf());
  EXPECT_TRUE(log.Contains("Loading TestDoors refused"));
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace hudtest
