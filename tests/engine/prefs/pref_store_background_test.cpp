// Background writes of the preference store: the newest state reaches the disk, failures come back and are retried.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

namespace fs = std::filesystem;

namespace {

// The fixture gives a test its own folder, and the test drives a PrefStore whose saves go to a
// background writer. Set changes memory, Save hands the state over at once, Flush waits and
// reports how the writing went, and TakeWriteResult lets a caller poll for the outcome. The disk
// is checked by opening a second PrefStore on the same path. That is only meaningful after a
// Flush, the first store's destruction or turning background writes off, since any of these waits
// for the writer.
class BackgroundStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("casework-bg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder of the same name left by an earlier run would load as an old store, so it goes
    // first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "casework.prefs";
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path file_;
};

TEST_F(BackgroundStoreTest, ManySavesLeaveTheNewestStateOnDisk) {
  {
    eng::PrefStore store(file_);
    store.SetBackgroundWrites(true);
    for (int i = 0; i < 200; ++i) {
      store.Set("count", std::to_string(i));
      // The keys cycle through key0 to key6. The last round has i = 199 and 199 % 7 = 3, so key3
      // must end as v199.
      store.Set("key" + std::to_string(i % 7), "v" + std::to_string(i));
      EXPECT_TRUE(store.Save());
      EXPECT_FALSE(store.dirty()) << "handed over";
    }
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(eng::PrefStore(file_).Get("count"), "199");
  }
  eng::PrefStore reopened(file_);
  EXPECT_EQ(reopened.Get("count"), "199");
  EXPECT_EQ(reopened.Get("key3"), "v199");
  EXPECT_FALSE(fs::exists(fs::path(file_) += ".tmp"));
}

TEST_F(BackgroundStoreTest, TheStoreGoingAwayWritesWhatItsWriterHolds) {
  {
    eng::PrefStore store(file_);
    store.SetBackgroundWrites(true);
    store.Set("last", "words");
    ASSERT_TRUE(store.Save());
  }  // no Flush: the destructor waits
  EXPECT_EQ(eng::PrefStore(file_).Get("last"), "words");
}

TEST_F(BackgroundStoreTest, AFailedWriteComesBackMarksTheStoreDirtyAndIsRetried) {
  // The store's folder is a plain file, so every write fails until it becomes a folder.
  const fs::path blocked = dir_ / "saves";
  std::ofstream(blocked) << "not a folder";
  const fs::path file = blocked / "casework.prefs";
  eng::PrefStore store(file);
  store.SetBackgroundWrites(true);
  store.Set("progress", "1");
  // The capture starts before Save because the writer may fail and log as soon as it has the
  // state.
  eng::log::Capture log;
  EXPECT_TRUE(store.Save()) << "a handover does not fail";
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.dirty()) << "the next save tries again";
  EXPECT_GE(log.Count(eng::log::Level::Error), 1);
  // The result is an optional, so false means a finished, failed write, while nullopt means there
  // is nothing to report.
  EXPECT_EQ(store.TakeWriteResult(), false) << "the poller hears of it too";
  EXPECT_EQ(store.TakeWriteResult(), std::nullopt) << "once";

  fs::remove(blocked);
  fs::create_directories(blocked);
  // Nothing was Set since the failure. This save writes only because the failed write made the
  // store dirty again.
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(eng::PrefStore(file).Get("progress"), "1");
}

TEST_F(BackgroundStoreTest, OutcomesAreReadOnceAndTurningWritesOffWaitsForThem) {
  eng::PrefStore store(file_);
  EXPECT_EQ(store.TakeWriteResult(), std::nullopt) << "no writer, nothing to tell";
  store.SetBackgroundWrites(true);
  store.Set("a", "1");
  store.Save();
  store.Flush();
  store.Set("a", "2");
  store.Save();
  // No Flush comes first, so the read below relies on this call waiting for the pending write.
  store.SetBackgroundWrites(false);
  EXPECT_FALSE(store.backgroundWrites());
  EXPECT_EQ(eng::PrefStore(file_).Get("a"), "2");
  // Plain saves again, as before.
  store.Set("a", "3");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(eng::PrefStore(file_).Get("a"), "3");
}

TEST(BackgroundStoreMemory, AStoreWithoutAFileHasNoWriter) {
  eng::PrefStore store{fs::path()};
  store.SetBackgroundWrites(true);
  EXPECT_FALSE(store.backgroundWrites());
  store.Set("k", "v");
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.Flush());
}

}  // namespace
