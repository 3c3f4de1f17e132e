// The log writes a repeated warning or error once, and its count when flushed.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Sends messages through the log and counts how often they turn up in the file, on stderr or in a
// capture. The fixture points the log at a fresh file for each test and removes it afterwards.
// Tests call Flush before reading the file, because the count of a repeated message is written
// just then.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Occurrences(const std::string& text, const std::string& needle) {
  size_t n = 0;
  // The search goes on one character after each match, so overlapping matches would be counted
  // too.
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

class LogRepeats : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing a file.
    file_ = std::filesystem::path(::testing::TempDir()) / ("log_repeats_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(file_);
    eng::log::SetFile(file_.string());
  }
  void TearDown() override {
    eng::log::SetFile("");
    std::filesystem::remove(file_);
  }
  std::filesystem::path file_;
};

TEST_F(LogRepeats, SameErrorIsWrittenOnceThenCounted) {
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 45; ++i) eng::log::Error("Cannot save preferences: read-only folder");
  eng::log::Error("Another failure");
  eng::log::Flush();
  const std::string err = ::testing::internal::GetCapturedStderr();
  const std::string file = ReadAll(file_);
  for (const std::string& out : {err, file}) {
    // 45 calls give two lines with this text: the message at its first call and the count at the
    // flush.
    EXPECT_EQ(Occurrences(out, "Cannot save preferences: read-only folder"), 2u) << out;  // the line and its count
    EXPECT_EQ(Occurrences(out, "(45 times in all)"), 1u) << out;
    EXPECT_EQ(Occurrences(out, "Another failure"), 1u) << out;
    EXPECT_EQ(Occurrences(out, "times in all"), 1u) << "a message seen once gets no count: " << out;
  }
}

TEST_F(LogRepeats, CountsPerLevelAndStartAfreshAfterFlush) {
  ::testing::internal::CaptureStderr();
  eng::log::Warning("disk slow");
  eng::log::Error("disk slow");
  eng::log::Warning("disk slow");
  eng::log::Flush();
  eng::log::Warning("disk slow");
  eng::log::Flush();
  ::testing::internal::GetCapturedStderr();
  const std::string file = ReadAll(file_);
  // The newline in the search text leaves out the line with the count. One match is from before
  // the first flush and one from after it, when the warning is new again.
  EXPECT_EQ(Occurrences(file, "[warning] disk slow\n"), 2u) << file;
  // The error has the same text but its own level, so it is written in full and not added to the
  // warning's count.
  EXPECT_EQ(Occurrences(file, "[error] disk slow\n"), 1u) << file;
  EXPECT_EQ(Occurrences(file, "[warning] disk slow (2 times in all)"), 1u) << file;
}

TEST_F(LogRepeats, InformationLinesAreAllKept) {
  for (int i = 0; i < 3; ++i) eng::log::Info("Scene Menu loaded");
  eng::log::Flush();
  EXPECT_EQ(Occurrences(ReadAll(file_), "[info] Scene Menu loaded\n"), 3u);
}

TEST_F(LogRepeats, SinksStillSeeEveryMessage) {
  // A capture gets repeats as they come, so other tests can count messages without the folding
  // getting in the way.
  eng::log::Capture capture;
  for (int i = 0; i < 3; ++i) eng::log::Error("same");
  EXPECT_EQ(capture.Count(eng::log::Level::Error), 3);
  eng::log::Flush();
}

}  // namespace
