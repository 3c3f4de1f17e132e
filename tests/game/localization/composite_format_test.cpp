// Composite formatting of localized texts: placeholders, literal braces and malformed patterns.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/localization/composite_format.h"

namespace game {
namespace {

// Runs patterns through FormatComposite and compares the result, then checks the two helpers
// around it: FormatOrWarn, which falls back to the pattern itself, and ScanPlaceholders, which
// lists the numbers used. A pattern that does not fit its parameters yields nullopt and an error
// text, never a partly filled string.
struct FormatCase {
  const char* pattern;
  std::vector<std::string> parameters;
  std::optional<std::string> expected;  // nullopt: the pattern does not fit
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Formats) {
  const auto& c = GetParam();
  std::string error;
  auto out = FormatComposite(c.pattern, c.parameters, &error);
  EXPECT_EQ(out, c.expected) << c.pattern;
  // The error text must be present exactly when there is no result, so a success that leaves a
  // message fails as well.
  EXPECT_EQ(error.empty(), c.expected.has_value()) << error;
}

// Doubled braces stand for literal ones: "{{0}} is {0}" with zero gives "{0} is zero". The last
// case has a number too large for 64 bits, which must be refused rather than wrap round to a valid
// index.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTest,
    ::testing::Values(FormatCase{"Use {0} in", {"rope"}, "Use rope in"},
                      FormatCase{"{1} before {0}", {"a", "b"}, "b before a"},
                      FormatCase{"{0}{0}", {"x"}, "xx"},
                      FormatCase{"no placeholders", {}, "no placeholders"},
                      FormatCase{"extra parameters are fine", {"a", "b"}, "extra parameters are fine"},
                      FormatCase{"{{0}} is {0}", {"zero"}, "{0} is zero"},
                      FormatCase{"}}{{", {}, "}{"},
                      FormatCase{"ünïcode {0} ✓", {"ß"}, "ünïcode ß ✓"},
                      FormatCase{"", {}, ""},
                      FormatCase{"Use {0} on {1}", {"rope"}, std::nullopt},
                      FormatCase{"{0}", {}, std::nullopt},
                      FormatCase{"Half {0", {"x"}, std::nullopt},
                      FormatCase{"stray } brace", {}, std::nullopt},
                      FormatCase{"{", {}, std::nullopt},
                      FormatCase{"{}", {"x"}, std::nullopt},
                      FormatCase{"{name}", {"x"}, std::nullopt},
                      FormatCase{"{-1}", {"x"}, std::nullopt},
                      FormatCase{"{99999999999999999999}", {"x"}, std::nullopt}));

TEST(FormatOrWarn, ShowsTheTextAsWrittenAndNamesTheKey) {
  eng::log::Capture log;
  EXPECT_EQ(FormatOrWarn("Use {0} on {1}", {"rope"}, "use_in_other"), "Use {0} on {1}");
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1);
  EXPECT_TRUE(log.Contains("use_in_other"));
  // Cleared so that the final check sees only what the second, fitting call logs.
  log.Clear();
  EXPECT_EQ(FormatOrWarn("Use {0}", {"rope"}, "use"), "Use rope");
  EXPECT_TRUE(log.text().empty());
}

TEST(ScanPlaceholders, ListsTheNumbersUsed) {
  // A set, so the repeated 1 counts once. A pattern without placeholders gives an empty set, a
  // malformed one nullopt.
  EXPECT_EQ(ScanPlaceholders("{1} and {0} and {1}"), (std::set<int>{0, 1}));
  EXPECT_EQ(ScanPlaceholders("{{0}} literal"), std::set<int>{});
  EXPECT_EQ(ScanPlaceholders("open {"), std::nullopt);
}

}  // namespace
}  // namespace game
