// The HUD's prefab as a player meets it: every part is there, the room under it still takes
// taps, and its buttons (found by their bindings, tapped through the real input path) work.
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/playscript/play_script.h"
#include "game/scene/scene_transition.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

class HudPrefabTest : public HudFixture {
 public:
  void SetUp() override {
    HudFixture::SetUp();
    script = std::make_unique<eng::PlayScript>(engine());
  }
  eng::GameObject* Under(eng::Vec2 screen) {
    return engine().events().ObjectUnder(world(), screen, engine().viewport(), engine().camera());
  }

  std::unique_ptr<eng::PlayScript> script;
};

TEST_F(HudPrefabTest, ThePrefabHasEveryPartTheHudLooksFor) {
  eng::log::Capture log;
  game::HUD& hud = Hud();
  EXPECT_FALSE(log.Contains("HUD: no")) << log.text();
  EXPECT_NE(hud.dialogController, nullptr);
  EXPECT_NE(hud.mouseText, nullptr);
  EXPECT_NE(hud.viewButton, nullptr);
  EXPECT_NE(hud.useButton, nullptr);
}

TEST_F(HudPrefabTest, TheRoomUnderTheHudStillTakesTaps) {
  game::HUD& hud = Hud();
  hud.ShowIcons();
  Frames(1);
  eng::GameObject* rope = world().Find("Rope");
  EXPECT_EQ(Under(script->ScreenCentre(*rope)), rope);
}

TEST_F(HudPrefabTest, TheBriefcaseOpensTheInventoryAndATapBesideThePanelClosesIt) {
  game::HUD& hud = Hud();
  hud.ShowIcons();
  Frames(1);
  ASSERT_EQ(script->Tap("@ShowInventory"), std::nullopt);
  script->AdvanceSeconds(0.4f);
  ASSERT_TRUE(hud.Showing);
  // The bottom-left corner of the screen lies beside the panel.
  const eng::Vec2 corner{4, static_cast<float>(engine().viewport().screenHeight - 4)};
  EXPECT_EQ(Under(corner), hud.inventory);
  script->PressAt(corner, 0);
  script->AdvanceSeconds(0.4f);
  EXPECT_FALSE(hud.Showing);
  // Closed, the backdrop lets taps through again.
  EXPECT_NE(Under(corner), hud.inventory);
}

TEST_F(HudPrefabTest, TheViewAndUseButtonsChooseTheAction) {
  game::HUD& hud = Hud();
  hud.ShowInventory();
  script->AdvanceSeconds(0.4f);
  ASSERT_EQ(script->Tap("@ViewItem"), std::nullopt);
  EXPECT_EQ(hud.selectedAction, game::Action::VIEW);
  ASSERT_EQ(script->Tap("@UseItem"), std::nullopt);
  EXPECT_EQ(hud.selectedAction, game::Action::USE);
}

TEST_F(HudPrefabTest, ThePauseButtonOpensThePausePanel) {
  Hud().ShowIcons();
  game::GameController::Instance();
  Frames(1);
  ASSERT_EQ(script->Tap("@ClickPause"), std::nullopt);
  EXPECT_NE(world().Find("PauseModal"), nullptr);
  EXPECT_FLOAT_EQ(engine().time().timeScale, 0);
}

TEST_F(HudPrefabTest, TheCurtainCatchesTapsWhileItIsUp) {
  Hud();
  game::Tools::LoadScene("HudRoomB");
  Frames(2);
  const eng::Vec2 middle{engine().viewport().screenWidth / 2.f, engine().viewport().screenHeight / 2.f};
  EXPECT_EQ(Under(middle), Hud().loaderBanner);
}

}  // namespace
}  // namespace hudtest
