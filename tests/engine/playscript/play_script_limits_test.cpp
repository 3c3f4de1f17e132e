// Play scripts end: waits are bounded by the script's time limit, a quit request stops the
// script at once, `until` needs a condition, and only UTF-8 text is run, with failures on stderr.
#include "engine/playscript/play_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/runtime/engine.h"

namespace {

// Runs short play scripts on a headless engine and checks how they end: the result code, what went
// to each output stream and how much game time passed. Run captures both streams around RunText
// and returns everything in one Outcome. The table tests make a new PlayScript for each row on the
// same engine, so a row starts with its own limit and its own clock. Scripts are passed as text
// under the name t.script, which is how messages refer to their lines.
class PlayScriptLimits : public ::testing::Test {
 protected:
  PlayScriptLimits() {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const auto dir = std::filesystem::path(::testing::TempDir()) / ("playscript_limits_" + std::to_string(::getpid()));
    eng::EngineConfig config;
    config.dataRoot = dir;
    config.saveDir = dir;
    config.headless = true;
    engine_ = std::make_unique<eng::Engine>(config);
    script_ = std::make_unique<eng::PlayScript>(*engine_);
  }

  struct Outcome {
    int result;
    std::string out, err;
    double seconds;  // game time the script used
  };
  Outcome Run(const std::string& text) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int result = script_->RunText(text, "t.script");
    // Both captures have to end here, because GoogleTest allows one capture per stream at a time
    // and the next Run starts new ones.
    Outcome o{result, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr(),
              script_->SecondsUsed()};
    return o;
  }

  // Declared before the script, so it is destroyed after it: the script is built on this engine.
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::PlayScript> script_;
};

TEST_F(PlayScriptLimits, WaitsBeyondTheTimeLimitFailAtOnce) {
  const struct {
    const char* text;
    int result;
    const char* message;  // on stderr
  } cases[] = {
      {"wait 1e9\n", eng::PlayScript::kFailed, "time limit"},
      {"hold Anything 1e12\n", eng::PlayScript::kFailed, "time limit"},
      {"until scene Never 1e9\n", eng::PlayScript::kFailed, "time limit"},
      {"limit 5\nwait 6\n", eng::PlayScript::kFailed, "time limit (5 s"},
      {"limit 5\nwait 2\nwait 2\nwait 2\n", eng::PlayScript::kFailed, "t.script:4"},
      {"limit 1e9\n", eng::PlayScript::kFailed, "limit takes SECONDS"},
      {"limit 0\n", eng::PlayScript::kFailed, "limit takes SECONDS"},
      {"limit 5\nwait 4.5\n", eng::PlayScript::kPassed, ""},
      {"until\n", eng::PlayScript::kFailed, "until needs a condition"},
      {"until 5\n", eng::PlayScript::kFailed, "unknown condition \"5\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh script, so that a limit set or time used by one row cannot count against the next.
    script_ = std::make_unique<eng::PlayScript>(*engine_);
    const Outcome o = Run(c.text);
    EXPECT_EQ(o.result, c.result) << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_LT(o.seconds, 10) << "nothing waits its way to the failure";
  }
}

TEST_F(PlayScriptLimits, UntilWithoutATimeStopsAtTheScriptsLimit) {
  // With no time of its own, `until` is not refused up front. It really waits and times out near 3
  // seconds, so the check below leaves a second of slack.
  const Outcome o = Run("limit 3\nuntil scene Never\n");
  EXPECT_EQ(o.result, eng::PlayScript::kFailed);
  EXPECT_NE(o.err.find("timed out"), std::string::npos) << o.err;
  EXPECT_LT(o.seconds, 4);
}

TEST_F(PlayScriptLimits, AQuitRequestEndsAPendingUntilAtOnce) {
  script_->AddVerb("sigterm", [](const eng::PlayScript::Args&) -> std::optional<std::string> {
    std::raise(SIGTERM);  // SDL turns it into a quit request
    return std::nullopt;
  });
  // The `until` could wait 20 seconds. Stopping in under one shows that the quit is looked at
  // during the wait and not after it.
  const Outcome o = Run("sigterm\nuntil scene Never 20\nwait 1\n");
  EXPECT_EQ(o.result, eng::PlayScript::kStopped);
  EXPECT_NE(o.err.find("STOPPED t.script:2"), std::string::npos) << o.err;
  EXPECT_EQ(o.out.find("t.script:3"), std::string::npos) << "nothing runs after the quit: " << o.out;
  EXPECT_LT(o.seconds, 1);
}

TEST_F(PlayScriptLimits, FailuresGoToStandardErrorAndStepsToStandardOutput) {
  // One good line and one unknown verb, so each stream has something to show and the failure must
  // not appear in both.
  const Outcome o = Run("wait 0.1\nfrobnicate now\n");
  EXPECT_EQ(o.result, eng::PlayScript::kFailed);
  EXPECT_NE(o.out.find("t.script:1: wait 0.1"), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("FAILED"), std::string::npos) << o.out;
  EXPECT_NE(o.err.find("FAILED t.script:2: frobnicate now"), std::string::npos) << o.err;
}

TEST_F(PlayScriptLimits, BinaryAndNonUtf8TextIsRefusedWithoutEchoingIt) {
  // The bad rows break different rules: 0x28 cannot follow 0xC3, the E0 80 AF form is too long for
  // its character, ED A0 80 encodes a surrogate, and escape bytes are refused although they are
  // plain ASCII. The last row shows what is let through: characters of two, three and four bytes,
  // a CR LF line end and a tab.
  const struct {
    std::string text;
    bool runs;
    const char* why;
  } cases[] = {
      {std::string("wait 0\n\x7f" "ELF\x02\x01\x01\x00\x00", 9), false, "a control character on line 2"},
      {"wait 0\n# caf\xC3\x28\n", false, "not UTF-8 on line 2"},
      {"# \xE0\x80\xAF overlong slash\n", false, "not UTF-8 on line 1"},
      {"# \xED\xA0\x80 surrogate\n", false, "not UTF-8 on line 1"},
      {"# truncated \xE6\x97\n", false, "not UTF-8"},
      {"\x1b[2J\x1b]0;owned\x07\n", false, "a control character"},
      {"# caf\xC3\xA9, \xE6\x97\xA5\xE6\x9C\xAC, \xF0\x9F\x94\x8D\r\nwait 0\t\n", true, ""},
  };
  for (const auto& c : cases) {
    // Prints unprintable bytes as escapes, so a failing row does not send raw control bytes to the
    // terminal.
    SCOPED_TRACE(::testing::PrintToString(c.text));
    script_ = std::make_unique<eng::PlayScript>(*engine_);
    const Outcome o = Run(c.text);
    EXPECT_EQ(o.result, c.runs ? eng::PlayScript::kPassed : eng::PlayScript::kUnreadable) << o.err;
    if (c.runs) continue;
    EXPECT_NE(o.err.find(c.why), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << "one line: " << o.err;
    // Some refused rows begin with a valid `wait 0`. Empty output shows that the whole text is
    // checked before its first line is run.
    EXPECT_TRUE(o.out.empty()) << o.out;
    // Apart from the line end, only printable ASCII from 0x20 to 0x7E may appear, so the message
    // can describe the bad bytes but not repeat them.
    for (unsigned char ch : o.err) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7f)) << "echoed byte " << int(ch);
  }
}

TEST_F(PlayScriptLimits, AFolderIsNotAScript) {
  ::testing::internal::CaptureStderr();
  // This path exists, so the refusal has to come from its being a folder and not from a missing
  // file.
  const int result = script_->RunFile(::testing::TempDir());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, eng::PlayScript::kUnreadable);
  EXPECT_NE(err.find("is a folder"), std::string::npos) << err;
}

}  // namespace
