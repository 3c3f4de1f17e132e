// A failing save is told to the player once per failure streak, and again when saves work:
// the store's folder replaced by a file makes every save fail, even for root.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "game/state/tools_state.h"
#include "tests/game/storage/store_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace Tools = game::Tools;

class SaveStatusTest : public storetest::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    Tools::SetSaveStatusHandler([this](bool failing) { told.push_back(failing); });
  }
  void TearDown() override {
    Tools::SetSaveStatusHandler({});
    Unblock();
    Tools::SetPrefBool("Monster", "Reset", true);  // leaves the streak closed for the next test
    StoreFixture::TearDown();
  }
  // The folder becomes a file: the temporary file beside the store cannot be written.
  void Block() {
    fs::rename(dir_, fs::path(dir_.string() + ".moved"));
    std::ofstream(dir_) << "not a folder";
  }
  void Unblock() {
    if (!fs::is_regular_file(dir_)) return;
    fs::remove(dir_);
    fs::rename(fs::path(dir_.string() + ".moved"), dir_);
  }
  std::vector<bool> told;
};

TEST_F(SaveStatusTest, AStreakOfFailuresIsToldOnceAndItsEndOnce) {
  Tools::SetPrefBool("Monster", "A", true);
  EXPECT_TRUE(told.empty()) << "saves that work say nothing";
  Block();
  Tools::SetPrefBool("Monster", "B", true);
  Tools::SetPrefBool("Monster", "C", true);
  {
    Tools::SaveScope batch;
    Tools::SetPrefBool("Monster", "D", true);
  }
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_TRUE(Tools::SavesFailing());
  EXPECT_TRUE(Tools::GetPrefBool("Monster", "C", false)) << "the game goes on with what it knows";
  Unblock();
  Tools::SetPrefBool("Monster", "E", true);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Tools::SavesFailing());
  Restart();
  EXPECT_TRUE(Tools::GetPrefBool("Monster", "D", false)) << "the next good save wrote everything";
}

// The same streak with the store writing on its own thread: outcomes arrive by polling.
TEST_F(SaveStatusTest, BackgroundWritesTellTheSameStreakWhenPolled) {
  store().SetBackgroundWrites(true);
  auto settle = [this] {
    store().Flush();
    Tools::PollSaveStatus();
  };
  Tools::SetPrefBool("Monster", "A", true);
  settle();
  EXPECT_TRUE(told.empty());
  Block();
  Tools::SetPrefBool("Monster", "B", true);
  settle();
  Tools::SetPrefBool("Monster", "C", true);
  settle();
  EXPECT_EQ(told, std::vector<bool>{true});
  Unblock();
  Tools::SetPrefBool("Monster", "D", true);
  settle();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  store().SetBackgroundWrites(false);
  Restart();
  EXPECT_TRUE(Tools::GetPrefBool("Monster", "C", false)) << "the retry after the failures wrote them";
}

}  // namespace
