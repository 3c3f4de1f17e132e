// The log file's rotation: a full file moves to ".1", ".1" to ".2", the oldest is dropped, and a
// file left full by an earlier run is rotated when opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/log_rotation.h"

namespace {

namespace fs = std::filesystem;

class LogRotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_log_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ / "casework.log";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path Old(int n) const { return fs::path(path_.string() + "." + std::to_string(n)); }

  fs::path dir_, path_;
};

TEST_F(LogRotationTest, AFullFileMovesOnAndOnlyTwoOldOnesAreKept) {
  eng::log::RotatingFile file(100);
  ASSERT_TRUE(file.Open(path_));
  // 25 lines of 20 bytes: five files' worth.
  for (int i = 0; i < 25; ++i) {
    char line[21];
    std::snprintf(line, sizeof line, "line %02d ...........\n", i);
    file.Append(line);
  }
  file.Close();
  EXPECT_TRUE(fs::exists(Old(1)));
  EXPECT_TRUE(fs::exists(Old(2)));
  EXPECT_FALSE(fs::exists(Old(3)));
  for (const fs::path& p : {path_, Old(1), Old(2)}) EXPECT_LE(fs::file_size(p), 100u) << p;
  // Newest in the current file, then .1, then .2; nothing in between is lost.
  EXPECT_EQ(Read(path_), "");
  EXPECT_EQ(Read(Old(1)).substr(0, 8), "line 20 ");
  EXPECT_EQ(Read(Old(2)).substr(0, 8), "line 15 ");
  EXPECT_EQ(fs::file_size(Old(1)), 100u);
}

TEST_F(LogRotationTest, AFileLeftFullByAnEarlierRunIsRotatedWhenOpened) {
  {
    std::ofstream(path_, std::ios::binary) << std::string(150, 'x');
    std::ofstream(Old(1), std::ios::binary) << "older";
  }
  eng::log::RotatingFile file(100);
  ASSERT_TRUE(file.Open(path_));
  file.Append("new\n");
  file.Close();
  EXPECT_EQ(Read(path_), "new\n");
  EXPECT_EQ(Read(Old(1)), std::string(150, 'x'));
  EXPECT_EQ(Read(Old(2)), "older");

  // A file below the limit is appended to.
  ASSERT_TRUE(file.Open(path_));
  file.Append("more\n");
  file.Close();
  EXPECT_EQ(Read(path_), "new\nmore\n");
}

TEST_F(LogRotationTest, TheGameLogStaysWithinAFewMegabytes) {
  eng::log::SetFile(path_.string());
  eng::log::SetSink([](eng::log::Level, std::string_view) {});
  const std::string message(200, 'e');
  const uintmax_t lines = 3 * eng::log::kLogFileLimit / message.size();
  // Distinct lines: a repeated one is written once and counted.
  for (uintmax_t i = 0; i < lines; ++i) eng::log::Error(message, i);
  eng::log::SetSink(nullptr);
  eng::log::SetFile("");
  uintmax_t total = 0;
  for (const fs::path& p : {path_, Old(1), Old(2)}) {
    ASSERT_TRUE(fs::exists(p)) << p;
    EXPECT_LE(fs::file_size(p), eng::log::kLogFileLimit + 256) << p;
    total += fs::file_size(p);
  }
  EXPECT_FALSE(fs::exists(Old(3)));
  EXPECT_GE(total, 2 * eng::log::kLogFileLimit);
  EXPECT_EQ(Read(path_).substr(0, 8), "[error] ");
}

}  // namespace
