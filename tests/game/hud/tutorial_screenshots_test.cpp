// Pictures of the tutorial overlay and the hint pager for the docs, over the Monster case's
// bedroom (its art, without its scene script). Written only when CASEWORK_TUTORIAL_SHOTS names a
// folder (docs/tutorial.png and docs/pager.png are made that way; the inventory and moon steps are for a look);
// skipped otherwise.
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/hud/hints.h"
#include "game/hud/tutorial_overlay.h"
#include "game/scene/tools_visual.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

class TutorialScreenshots : public HudFixture {
 public:
  const char* Mission() const override { return "Monster"; }

  void SetUp() override {
    const char* dir = std::getenv("CASEWORK_TUTORIAL_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set CASEWORK_TUTORIAL_SHOTS to a folder to write the pictures";
    shots_ = dir;
    HudFixture::SetUp();
    game::LocalizationManager::DropInstance();
    game::LocalizationSettings settings;
    settings.dataRoot = CASEWORK_DATA_DIR;
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    game::TutorialOverlay::InstallTutorialOverlay();
    game::Hints::InstallHints();
    std::ifstream in(fs::path(CASEWORK_DATA_DIR) / "Scenes" / "MonsterRoom.json");
    nlohmann::json room = nlohmann::json::parse(in);
    auto& objects = room["objects"];
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const nlohmann::json& o) { return o.value("name", "") == "MonsterRoomManager"; }),
                  objects.end());
    world().LoadSceneFromData("MonsterRoom", room);
    game::Tools::InitSpotlights();
    // What the room's script does on its first frame: the closet shut, the monster inside.
    if (eng::GameObject* open = world().Find("ClosetOpen")) open->SetActive(false);
    if (eng::GameObject* monster = world().Find("Characters/Monster")) monster->SetActive(false);
    Hud().ShowIcons();
    Frames(2);
  }

  bool Shot(const char* file) { return engine().Screenshot(shots_ / file); }

  fs::path shots_;
};

TEST_F(TutorialScreenshots, StepTwoInTheRoom) {
  game::TutorialOverlay::ResumeTutorial(Hud(), 2);
  Advance(0.3);
  EXPECT_TRUE(Shot("tutorial.png"));
}

TEST_F(TutorialScreenshots, StepFiveInTheInventory) {
  game::HUD& hud = Hud();
  hud.AddItem("MonsterRope", false);
  hud.AddItem("Basket", false);
  game::Tools::InitSpriteFadedOut("MonsterRope");
  game::Tools::InitSpriteFadedOut("Basket");
  game::TutorialOverlay::ResumeTutorial(hud, 5);
  Advance(0.6);
  ASSERT_TRUE(hud.Showing);
  EXPECT_TRUE(Shot("tutorial_inventory.png"));
}

TEST_F(TutorialScreenshots, StepSevenWithTheTrapInHand) {
  game::HUD& hud = Hud();
  hud.AddItem("BasketRope", false);
  game::Tools::InitSpriteFadedOut("MonsterRope");
  game::Tools::InitSpriteFadedOut("Basket");
  game::TutorialOverlay::ResumeTutorial(hud, 7);
  Advance(0.6);
  EXPECT_TRUE(Shot("tutorial_moon.png"));
}

TEST_F(TutorialScreenshots, ThePagerTwoLinesDeep) {
  game::Tools::SetPrefBool("TutorialStop", true);
  game::Tools::SetPrefInt("hint_depth", 2);
  game::Hints::RequestHint(true);
  Advance(0.1);
  EXPECT_TRUE(Shot("pager.png"));
}

}  // namespace
}  // namespace hudtest
