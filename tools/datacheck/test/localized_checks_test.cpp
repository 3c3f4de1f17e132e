// The data checker over a folder of broken language files, and over the game's own data.
#include <gtest/gtest.h>

#include "tools/datacheck/datacheck.h"

namespace datacheck {
namespace {

struct Expected {
  Severity severity;
  const char* file;
  const char* key;
  const char* message;  // a piece of the message
};

std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const auto& f : findings) out += Format(f) + "\n";
  return out;
}

TEST(Datacheck, ReportsEachBrokenFileWithItsKey) {
  const auto findings = CheckLocalizedData(std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures/localization/datacheck");
  constexpr auto E = Severity::Error;
  constexpr auto W = Severity::Warning;
  const Expected expected[] = {
      {E, "it", "", "language folder is missing"},
      {E, "ru", "", "language folder is missing"},
      {E, "pt", "", "language folder is missing"},
      {E, "kr", "", "language folder is missing"},
      {E, "jp", "", "language folder is missing"},
      {E, "zh", "", "language folder is missing"},
      {E, "en/generic_values.json", "stray", "malformed placeholder"},
      {E, "en/monster_dialogs.json", "talk", "colour \"#GGG000\""},
      {E, "en/monster_dialogs.json", "talk", "@time \"soon\" is not a whole number"},
      {E, "en/dog_dialogs.json", "shout", "the same member appears twice"},
      {E, "de/generic_values.json", "", "byte-order mark"},
      {E, "de/generic_values.json", "use", "placeholders none differ from English {0}"},
      {E, "de/monster_dialogs.json", "does.not.work", "has 3 lines, English only 2"},
      {E, "de/monster_dialogs.json", "only.de", "not in the English script"},
      {E, "de/monster_dialogs.json", "count", "placeholders {1} differ from English {0}"},
      {E, "fr/generic_values.json", "", "not valid JSON"},
      {E, "es/generic_values.json", "", "duplicate key \"use\""},
      {E, "es/monster_dialogs.json", "", "\"shout\" is missing"},
      {E, "es/war_dialogs.json", "", "no English script war_dialogs.json"},
      {W, "de/generic_values.json", "", "2 English strings are not translated"},
      {W, "de/generic_values.json", "extra", "not in the English string table"},
      {W, "es/generic_values.json", "", "3 English strings are not translated"},
      {W, "fr/monster_dialogs.json", "", "plays the English script"},
      {W, "fr/dog_dialogs.json", "", "plays the English script"},
      {W, "es/dog_dialogs.json", "", "plays the English script"},
  };
  for (const auto& e : expected) {
    bool found = false;
    for (const auto& f : findings) {
      found |= f.severity == e.severity && f.file == e.file && f.key == e.key &&
               f.message.find(e.message) != std::string::npos;
    }
    EXPECT_TRUE(found) << e.file << ": " << e.key << ": " << e.message << "\nin:\n" << Describe(findings);
  }
  // Nothing else: every finding is one of the expected ones.
  EXPECT_EQ(findings.size(), std::size(expected)) << Describe(findings);
}

TEST(Datacheck, AMalformedFileNamesTheLineAndColumn) {
  const auto findings = CheckLocalizedData(std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures/localization/datacheck");
  bool found = false;
  for (const auto& f : findings) {
    found |= f.file == "fr/generic_values.json" && f.message.find("line 2, column") != std::string::npos;
  }
  EXPECT_TRUE(found) << Describe(findings);
}

TEST(Datacheck, AMissingDataFolderIsAnError) {
  const auto findings = CheckLocalizedData(std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures/no-such-folder");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].severity, Severity::Error);
}

TEST(Datacheck, TheGamesDataHasNoErrors) {
  const auto findings = CheckLocalizedData(CASEWORK_DATA_DIR);
  for (const auto& f : findings) EXPECT_NE(f.severity, Severity::Error) << Format(f);
}

}  // namespace
}  // namespace datacheck
