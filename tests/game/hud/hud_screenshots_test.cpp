// Pictures of the HUD for the docs: the inventory open, and a picked-item banner. Written only
// when CASEWORK_HUD_SHOTS names a folder (the docs' copies are made that way); skipped otherwise.
#include <cstdlib>

#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

class HudScreenshots : public HudFixture {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CASEWORK_HUD_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set CASEWORK_HUD_SHOTS to a folder to write the pictures";
    shots_ = dir;
    HudFixture::SetUp();
    game::Tools::SetPrefStringArray("items", {"Rope", "Key", "Lamp", "Bone", "Map"});
    game::HUD& hud = Hud();
    hud.ShowIcons();
    hud.UpdateMouseText("Rope");
    Frames(2);
  }

  bool Shot(const char* file) { return engine().Screenshot(shots_ / file); }

  fs::path shots_;
};

TEST_F(HudScreenshots, InventoryOpen) {
  game::HUD& hud = Hud();
  hud.ShowInventory();
  Advance(0.5);
  ASSERT_TRUE(hud.Showing);
  hud.UpdateMouseText("Look at Rope");
  EXPECT_TRUE(Shot("hud_inventory.png"));
}

TEST_F(HudScreenshots, PickedItemBanner) {
  game::HUD& hud = Hud();
  hud.ShowPickedItem("Lamp");
  Advance(1.0);
  ASSERT_TRUE(hud.showingPickedItem);
  EXPECT_TRUE(Shot("hud_banner.png"));
}

}  // namespace
}  // namespace hudtest
