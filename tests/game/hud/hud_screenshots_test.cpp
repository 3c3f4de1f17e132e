// Pictures of the HUD for the docs, over the Monster case's bedroom (its art, without its scene
// script): the inventory open, and the banner of a picked item. Written only when
// CASEWORK_HUD_SHOTS names a folder (docs/hud_inventory.png and docs/hud_banner.png are made
// that way); skipped otherwise.
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/scene/tools_visual.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

class HudScreenshots : public HudFixture {
 public:
  const char* Mission() const override { return "Monster"; }

  void SetUp() override {
    const char* dir = std::getenv("CASEWORK_HUD_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set CASEWORK_HUD_SHOTS to a folder to write the pictures";
    shots_ = dir;
    HudFixture::SetUp();
    // The game's own strings and the bedroom as its data lays it out, minus its scene script.
    game::LocalizationManager::DropInstance();
    game::LocalizationSettings settings;
    settings.dataRoot = CASEWORK_DATA_DIR;
    settings.storedLanguage = [] { return std::optional<std::string>("en"); };
    game::LocalizationManager::Configure(settings);
    std::ifstream in(fs::path(CASEWORK_DATA_DIR) / "Scenes" / "MonsterRoom.json");
    nlohmann::json room = nlohmann::json::parse(in);
    auto& objects = room["objects"];
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const nlohmann::json& o) { return o.value("name", "") == "MonsterRoomManager"; }),
                  objects.end());
    world().LoadSceneFromData("MonsterRoomShot", room);
    game::Tools::InitSpotlights();
    // What the bedroom's script does on a first visit: the closet shut, the monster inside.
    for (const char* hidden : {"ClosetOpen", "Monster"}) {
      if (eng::GameObject* o = world().Find(hidden)) o->SetActive(false);
    }
    Hud().ShowIcons();
    Frames(2);
  }

  // A texture drawn for the first time can show a stray column beside a text on that one frame;
  // the picture is taken on the frame after.
  bool Shot(const char* file) {
    engine().Screenshot(dir_ / "warm-up.png");
    Frames(1);
    return engine().Screenshot(shots_ / file);
  }

  fs::path shots_;
};

TEST_F(HudScreenshots, InventoryOpen) {
  game::HUD& hud = Hud();
  hud.AddItem("MonsterRope", false);
  hud.AddItem("Basket", false);
  game::Tools::InitSpriteFadedOut("MonsterRope");
  game::Tools::InitSpriteFadedOut("Basket");
  hud.ShowInventory();
  Advance(0.5);
  ASSERT_TRUE(hud.Showing);
  hud.ViewItem();
  EXPECT_TRUE(Shot("hud_inventory.png"));
}

TEST_F(HudScreenshots, PickedItemBanner) {
  game::HUD& hud = Hud();
  hud.AddItem("MonsterRope");
  Advance(1.0);
  ASSERT_TRUE(hud.showingPickedItem);
  hud.UpdateMouseText("Basket");
  EXPECT_TRUE(Shot("hud_banner.png"));
}

}  // namespace
}  // namespace hudtest
