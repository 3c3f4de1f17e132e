// The HUD's life: one persistent instance from its prefab, later copies going, its parts, the
// icons, the corner text, the guilt bar and the clean-up of a scene's panels.
#include "engine/ui/text.h"
#include "tests/game/hud/hud_fixture.h"
#include "tests/game/state/test_input_lock.h"

namespace hudtest {
namespace {

using game::HUD;

// Checks how the single HUD is built, kept, replaced and ended, and how its icons, texts and guilt
// bar follow the mission and the saved state. Existing only looks for a HUD, while Instance builds
// one if there is none, so a test that cares about the first build asks Existing first. Static
// flags outlive the HUD object, which is why Destroy has to reset them. Subclasses of the fixture
// change the mission before the scene loads, since the icons and the guilt bar depend on it.
TEST_F(HudFixture, InstanceBuildsOneHudThatOutlivesTheRoom) {
  ASSERT_EQ(HUD::Existing(), nullptr);
  HUD* hud = HUD::Instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->gameObject().name, "HUD");
  EXPECT_EQ(HUD::Instance(), hud);
  for (const char* part : {"Inventory", "InventoryPanel", "PickedItem", "BriefcaseButton", "LoaderBanner",
                           "Emotions", "Notibar", "TimePassedPanel", "RedPanel"}) {
    EXPECT_NE(hud->gameObject().FindDeep(part), nullptr) << part;
  }
  EXPECT_NE(hud->gridManager, nullptr);
  world().LoadScene("HudRoomB");
  // A frame is run so that whatever the scene change removes is gone before the HUD is looked for.
  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "HudRoomB");
  EXPECT_EQ(HUD::Existing(), hud);
  EXPECT_FALSE(hud->gameObject().IsDestroyed());
}

TEST_F(HudFixture, ALaterHudDestroysItselfAndTheFirstStays) {
  HUD* first = HUD::Instance();
  // Instantiating the prefab directly goes around Instance, which would just return the first HUD.
  eng::GameObject* second = world().InstantiatePrefab(HUD::kPrefab);
  ASSERT_NE(second, nullptr);
  // The copy is already marked destroyed when the call returns; the frame that follows lets it
  // leave the world before the count.
  EXPECT_TRUE(second->IsDestroyed());
  Frames(1);
  EXPECT_EQ(HUD::Existing(), first);
  EXPECT_EQ(world().FindComponents<HUD>().size(), 1u);
  // The copy's parts never woke: the grid in play is still the first HUD's.
  EXPECT_EQ(game::GridManager::Active(), first->gridManager);
}

TEST_F(HudFixture, DestroyEndsTheHudAndItsFlags) {
  Hud();
  // Input lock, returning flag and multi-touch are all moved off their resting values, so the
  // checks below can only pass if they are reset.
  testsupport::TestInputLock().Hold();
  game::General::ReturningItem = true;
  engine().input().SetMultiTouchEnabled(false);
  HUD::Destroy();
  Frames(1);
  EXPECT_EQ(HUD::Existing(), nullptr);
  EXPECT_TRUE(HUD::destroyed);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_FALSE(game::General::ReturningItem);
  EXPECT_TRUE(engine().input().multiTouchEnabled());
  // Asking again builds a new one.
  EXPECT_NE(HUD::Instance(), nullptr);
  // Building a new HUD clears the mark that Destroy left.
  EXPECT_FALSE(HUD::destroyed);
}

TEST_F(HudFixture, InitializeRestoresTheGridFromTheSavedList) {
  // Written before Hud(), because the list is read while the HUD is being built.
  game::Tools::SetPrefStringArray("items", {"Rope", "Basket"});
  HUD& hud = Hud();
  ASSERT_NE(hud.gridManager, nullptr);
  EXPECT_NE(hud.gridManager->GetGridItem("Rope"), nullptr);
  EXPECT_NE(hud.gridManager->GetGridItem("Basket"), nullptr);
  EXPECT_EQ(hud.selectedAction, game::Action::USE);
  EXPECT_EQ(hud.currentMission, "Dog");
  EXPECT_FALSE(Part("Emotions")->activeSelf());
}

// One row of the icon table: the HUD method to run, the mission it runs in, and whether each icon
// should be active afterwards.
struct IconsCase {
  const char* name;
  void (HUD::*op)();
  const char* mission;
  bool menu, exit, briefcase, pager, emotions;
};

// SetUp asks for the mission, so each row's value is stored before its scene is loaded.
class HudIconsTest : public HudFixture, public ::testing::WithParamInterface<IconsCase> {
  const char* Mission() const override { return GetParam().mission; }
};

TEST_P(HudIconsTest, SwitchesTheIcons) {
  const IconsCase& c = GetParam();
  HUD& hud = Hud();
  // Turns the icons on first, so the hiding rows have something to hide. In the two showing rows
  // it makes ShowIcons run twice, which must give the same result.
  hud.ShowIcons();
  (hud.*c.op)();
  EXPECT_EQ(Part("MenuButton")->activeSelf(), c.menu);
  EXPECT_EQ(Part("ExitMission")->activeSelf(), c.exit);
  EXPECT_EQ(Part("BriefcaseButton")->activeSelf(), c.briefcase);
  EXPECT_EQ(Part("PagerButton")->activeSelf(), c.pager);
  EXPECT_EQ(Part("Emotions")->activeSelf(), c.emotions);
}

// The two Show rows differ only in the emotions icon, on in Fire and off in Dog; the two hiding
// rows differ only in the menu button. The last argument names each case, and gtest needs those
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Icons, HudIconsTest,
    ::testing::Values(IconsCase{"ShowDog", &HUD::ShowIcons, "Dog", true, true, true, true, false},
                      IconsCase{"ShowFire", &HUD::ShowIcons, "Fire", true, true, true, true, true},
                      IconsCase{"HideKeepsMenu", &HUD::HideIcons, "Fire", true, false, false, false, false},
                      IconsCase{"HideAll", &HUD::HideAllIcons, "Fire", false, false, false, false, false}),
    [](const ::testing::TestParamInfo<IconsCase>& p) { return std::string(p.param.name); });

TEST_F(HudFixture, FinishMissionButtonFollowsItsFlag) {
  HUD& hud = Hud();
  hud.ShowFinishMission();
  EXPECT_TRUE(Part("ExitMission")->activeSelf());
  EXPECT_TRUE(game::Tools::ShowingFinishMission());
  hud.HideFinishMission();
  EXPECT_FALSE(Part("ExitMission")->activeSelf());
  EXPECT_FALSE(game::Tools::ShowingFinishMission());
}

TEST_F(HudFixture, MapIconFadesInAndOut) {
  HUD& hud = Hud();
  eng::GameObject* map = Part("MapIcon");
  hud.ActivateMapIcon();
  Advance(0.5);
  EXPECT_TRUE(map->activeSelf());
  EXPECT_FLOAT_EQ(map->GetComponent<eng::Graphic>()->color.a, 1);
  hud.DeactivateMapIcon();
  // Part of the way through the fade the icon must still be active; it is switched off only when
  // the fade is over.
  Advance(0.25);
  EXPECT_TRUE(map->activeSelf());
  Advance(0.3);
  EXPECT_FALSE(map->activeSelf());
}

TEST_F(HudFixture, CornerTextSetsBothCopies) {
  HUD& hud = Hud();
  hud.UpdateMouseText("Use Rope on...");
  EXPECT_EQ(hud.mouseText->text, "Use Rope on...");
  ASSERT_NE(hud.mouseTextTut, nullptr);
  // The same words are held by two text components, and one call has to keep them equal.
  EXPECT_EQ(hud.mouseTextTut->text, "Use Rope on...");
  hud.CleanCornerText();
  EXPECT_EQ(hud.mouseText->text, "");
}

class HudFireTest : public HudFixture {
  const char* Mission() const override { return "Fire"; }
};

TEST_F(HudFireTest, GuiltBarShowsOneLevelPerGuilt) {
  // For guilt 0 to 5 the bar is 6 minus the guilt, so 2 shows Bar4. Guilt 6 gives 0 and -1 would
  // give 7, neither of which is a bar, so none shows.
  const struct {
    int guilt;
    int bar;  // 0: none
  } cases[] = {{0, 6}, {1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 0}, {-1, 0}};
  HUD& hud = Hud();
  eng::GameObject* emotions = Part("Emotions");
  for (const auto& c : cases) {
    game::Tools::SetPrefInt("Guilt", c.guilt);
    hud.UpdateGuiltUI();
    // All six are checked each time, so the bar of the case before must have been switched off.
    for (int n = 1; n <= 6; ++n) {
      EXPECT_EQ(emotions->Child("Bar" + std::to_string(n))->activeSelf(), n == c.bar)
          << "guilt " << c.guilt << " bar " << n;
    }
  }
}

TEST_F(HudFixture, DestroyAllModalsTakesEveryModalOfTheSceneAndNothingElse) {
  HUD& hud = Hud();
  eng::GameObject& a = world().CreateObject("PadlockModal");
  eng::GameObject& keep = world().CreateObject("Shelf");
  // Mixed case and a parent that stays: the name match ignores case, and the search goes below
  // objects that do not match.
  eng::GameObject& nested = world().CreateObject("itemsMODAL", &keep);
  // A modal inside a modal goes too, whether it is reached by itself or with its parent.
  eng::GameObject& inner = world().CreateObject("InnerModal", &a);
  eng::GameObject& persistent = world().CreateObject("KeptModal");
  // Moves the object out of the active scene, so its name alone does not get it destroyed.
  world().DontDestroyOnLoad(&persistent);
  HUD::DestroyAllModalsInActiveScene();
  EXPECT_TRUE(a.IsDestroyed());
  EXPECT_TRUE(inner.IsDestroyed());
  EXPECT_TRUE(nested.IsDestroyed());
  EXPECT_FALSE(keep.IsDestroyed());
  EXPECT_FALSE(persistent.IsDestroyed());
  EXPECT_FALSE(hud.gameObject().IsDestroyed());
}

}  // namespace
}  // namespace hudtest
