// The failed-save notice: on a room's HUD at once, once per failure streak, gone when a save
// works; over a framing scene (no room) only logged and owed, then shown by the next room.
#include <fstream>
#include <string>

#include "engine/ui/text.h"
#include "game/hud/save_notice.h"
#include "game/localization/string_tools.h"
#include "tests/game/hud/hud_fixture.h"

namespace hudtest {
namespace {

using game::HUD;
namespace Tools = game::Tools;

// Makes saves fail for real by putting a file where the save folder was, then watches the notice
// bar and SaveNotice::Owed(). Block and Unblock start and end the trouble, but a failure streak
// opens or closes only when a Save call is made after them. The streak and the owed notice outlive
// a single test, so SetUp and TearDown both reset them.
class SaveNoticeTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    game::SaveNotice::Reset();
    bar = Part("Notibar");
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    // Must come first: the folder has to be back for the next line's save to succeed.
    Unblock();
    if (engine_) Tools::SetPrefGlobalBool("SaveNoticeTest", true);  // closes the streak for the next test
    game::SaveNotice::Reset();
    HudFixture::TearDown();
  }
  // The save folder becomes a file: every save fails until it is back.
  void Block() {
    // The folder is kept under a ".moved" name, so its contents survive and Unblock can put it
    // back.
    fs::rename(dir_, fs::path(dir_.string() + ".moved"));
    std::ofstream(dir_) << "not a folder";
  }
  void Unblock() {
    // A regular file at this path means Block is in force. Otherwise there is nothing to undo, so
    // TearDown may call this after a test that already unblocked.
    if (!fs::is_regular_file(dir_)) return;
    fs::remove(dir_);
    fs::rename(fs::path(dir_.string() + ".moved"), dir_);
  }
  void Save(const char* key) { Tools::SetPrefGlobalBool(key, true); }
  bool BarShown() const { return bar->transform.position.y < 100; }  // 0 in sight, 200 above the edge
  std::string BarText() const { return bar->Child("Text")->GetComponent<eng::Text>()->text; }
  void SwitchTo(const char* scene) {
    ASSERT_TRUE(world().LoadScene(scene));
    Frames(2);
  }

  eng::GameObject* bar = nullptr;
};

TEST_F(SaveNoticeTest, InARoomTheNoticeShowsAtOnceOncePerStreakAndGoesWhenSavesWork) {
  Block();
  Save("A");
  EXPECT_EQ(BarText(), game::StringTools::GetString(HUD::kSaveFailedNotice));
  Advance(HUD::kNotibarSlide + 0.05);
  EXPECT_TRUE(BarShown());
  EXPECT_FALSE(game::SaveNotice::Owed());
  // Waits out the full showing time and the slide back up, plus a small margin.
  Advance(HUD::kSaveFailedSeconds + HUD::kNotibarSlide + 0.1);
  EXPECT_FALSE(BarShown()) << "the notice leaves on its own";
  Save("B");
  Advance(1);
  EXPECT_FALSE(BarShown()) << "the same streak is told once";
  Unblock();
  // Restoring the folder does not end the streak by itself; this successful save does, and so the
  // failure of D counts as a new one.
  Save("C");
  EXPECT_FALSE(Tools::SavesFailing());
  Block();
  Save("D");
  Advance(HUD::kNotibarSlide + 0.05);
  EXPECT_TRUE(BarShown()) << "a new streak is told again";
  Unblock();
  Save("E");
  Advance(HUD::kNotibarSlide + 0.05);
  EXPECT_FALSE(BarShown()) << "a save that works takes it down";
}

TEST_F(SaveNoticeTest, OverAFramingSceneTheNoticeWaitsForTheNextRoom) {
  SwitchTo("Interview");
  Block();
  Save("A");
  Advance(1);
  EXPECT_FALSE(BarShown()) << "no room: nothing over the framing scene";
  EXPECT_TRUE(game::SaveNotice::Owed());
  // Another failure in the same streak, after which the notice must still be owed to the next
  // room.
  Save("B");
  SwitchTo("HudRoom");
  Advance(HUD::kNotibarSlide + 0.05);
  EXPECT_TRUE(BarShown()) << "the next room tells the streak";
  EXPECT_EQ(BarText(), game::StringTools::GetString(HUD::kSaveFailedNotice));
  EXPECT_FALSE(game::SaveNotice::Owed());
}

TEST_F(SaveNoticeTest, AnOwedNoticeIsDroppedWhenSavesWorkBeforeARoom) {
  SwitchTo("Interview");
  Block();
  Save("A");
  Unblock();
  Save("B");
  EXPECT_FALSE(game::SaveNotice::Owed());
  SwitchTo("HudRoom");
  Advance(1);
  EXPECT_FALSE(BarShown()) << "a streak that ended is not told late";
}

TEST_F(SaveNoticeTest, DuringARoomChangeTheNoticeWaitsUntilTheCurtainIsGone) {
  // Set by hand, with no room change running, so the test alone decides when the curtain counts as
  // gone.
  HUD::FadingScene = true;
  Block();
  Save("A");
  Advance(1);
  EXPECT_FALSE(BarShown());
  EXPECT_TRUE(game::SaveNotice::Owed());
  HUD::FadingScene = false;
  // No further save is made: the owed notice has to appear by itself once the flag is down.
  Advance(HUD::kNotibarSlide + 0.05);
  EXPECT_TRUE(BarShown());
}

}  // namespace
}  // namespace hudtest
