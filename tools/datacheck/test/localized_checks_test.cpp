// The string table and dialogue script checks over a folder of broken language files, with
// translation gaps as errors (the default) and as warnings, and over the game's own data.
#include <gtest/gtest.h>

#include "tools/datacheck/test/check_support.h"

namespace datacheck {
namespace {

using testing::Describe;
using testing::Expected;
using testing::ExpectFindings;
using testing::Fixture;
// Short names keep each row of the tables below on one line: severity, file, key, then a piece of
// the message.
constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;

// What the fixture gives whether or not translations are required.
const std::vector<Expected>& AlwaysFound() {
  // Built on the first call and shared by reference afterwards. A row belongs here only if its
  // severity and wording are the same with requireTranslations on and off; one that changes goes
  // into the lists of the two tests that call With. The six missing folders leave en, de, fr and
  // es of the ten languages, which is why the remaining rows name only those four.
  static const std::vector<Expected> kFound = {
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
      {E, "de/generic_values.json", "tagged", "rich-text tags <b> differ from English <b></b>"},
      {W, "de/generic_values.json", "extra", "not in the English string table"},
      {E, "de/monster_dialogs.json", "does.not.work", "has 3 lines, English only 2"},
      {E, "de/monster_dialogs.json", "only.de", "not in the English script"},
      {E, "de/monster_dialogs.json", "count", "placeholders {1} differ from English {0}"},
      {E, "de/monster_dialogs.json", "bold", "rich-text tags <i></i> differ from English <b></b>"},
      {E, "de/monster_dialogs.json", "talk", "rich-text tags <b></b> differ from English none"},
      {E, "de/monster_dialogs.json", "menu", "option menu has 1 choice, English 2"},
      {E, "fr/generic_values.json", "", "not valid JSON"},
      {E, "es/generic_values.json", "", "duplicate key \"use\""},
      {E, "es/monster_dialogs.json", "", "\"shout\" is missing"},
      {E, "es/war_dialogs.json", "", "no English script war_dialogs.json"},
  };
  return kFound;
}

// Appends to a copy, so the shared table stays as it was for the next test, whatever order the
// tests run in.
std::vector<Expected> With(std::vector<Expected> more) {
  std::vector<Expected> all = AlwaysFound();
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// With default options each missing string or shout is its own error under its key: plain and
// stray for de, and plain, stray, tagged and two for es. A dialogue file that is absent as a whole
// gives one error with an empty key.
TEST(LocalizedChecks, EveryGapOfATranslationIsAnErrorByDefault) {
  const auto findings = CheckLocalizedData(Fixture("localization/datacheck"));
  ExpectFindings(findings,
                 With({
                     {E, "de/generic_values.json", "plain", "string of English is missing"},
                     {E, "de/generic_values.json", "stray", "string of English is missing"},
                     {E, "de/dog_dialogs.json", "b", "shout of English is missing"},
                     {E, "es/generic_values.json", "plain", "string of English is missing"},
                     {E, "es/generic_values.json", "stray", "string of English is missing"},
                     {E, "es/generic_values.json", "tagged", "string of English is missing"},
                     {E, "es/generic_values.json", "two", "string of English is missing"},
                     {E, "fr/monster_dialogs.json", "", "would play the English script"},
                     {E, "fr/dog_dialogs.json", "", "would play the English script"},
                     {E, "es/dog_dialogs.json", "", "would play the English script"},
                 }),
                 true);
}

// The same fixture as the test above, so the counts must match its rows: de lacks plain and stray,
// hence 2, and es lacks four strings, hence 4. A key added to the English fixture changes both
// tests. The unparsable fr/generic_values.json adds no gap row in either mode, only its JSON error
// from the shared table.
TEST(LocalizedChecks, AllowedGapsAreOneWarningPerFile) {
  CheckOptions options;
  options.requireTranslations = false;
  const auto findings = CheckLocalizedData(Fixture("localization/datacheck"), options);
  ExpectFindings(findings,
                 With({
                     {W, "de/generic_values.json", "", "2 English strings are not translated"},
                     {W, "de/dog_dialogs.json", "", "1 English shouts, dialogs and menus are not translated"},
                     {W, "es/generic_values.json", "", "4 English strings are not translated"},
                     {W, "fr/monster_dialogs.json", "", "plays the English script"},
                     {W, "fr/dog_dialogs.json", "", "plays the English script"},
                     {W, "es/dog_dialogs.json", "", "plays the English script"},
                 }),
                 true);
}

// A separate fixture covers the dialog and option menu wordings, which the default test's rows
// lack; there only strings, shouts and whole files are missing.
TEST(LocalizedChecks, AMissingDialogAndMenuOfEnglishAreErrors) {
  const auto findings = CheckLocalizedData(Fixture("datacheck/gaps"));
  ExpectFindings(findings,
                 {
                     {E, "de/monster_dialogs.json", "hello", "dialog of English is missing"},
                     {E, "de/monster_dialogs.json", "main.menu", "option menu of English is missing"},
                     {E, "de/monster_dialogs.json", "nope", "shout of English is missing"},
                 },
                 false);
}

TEST(LocalizedChecks, AMalformedFileNamesTheLineAndColumn) {
  const auto findings = CheckLocalizedData(Fixture("localization/datacheck"));
  bool found = false;
  for (const auto& f : findings) {
    // One matching finding is enough, and |= keeps an earlier match when later findings differ.
    // The line number is fixed at 2 but the column's value is left open.
    found |= f.file == "fr/generic_values.json" && f.message.find("line 2, column") != std::string::npos;
  }
  EXPECT_TRUE(found) << Describe(findings);
}

TEST(LocalizedChecks, AMissingDataFolderIsAnError) {
  const auto findings = CheckLocalizedData(Fixture("no-such-folder"));
  // ASSERT stops the test here on an empty list, before findings[0] would read past its end. A
  // missing root gives this single finding, not one for each language.
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].severity, Severity::Error);
}

// Translations are still landing: the game's data passes with their gaps allowed.
TEST(LocalizedChecks, TheGamesDataHasNoErrorsBesidesTranslationGaps) {
  CheckOptions options;
  // Turns gaps into warnings, which the loop below lets through.
  options.requireTranslations = false;
  options.sourceRoot = CASEWORK_GAME_DIR;
  // CheckData also lays out the text slots by default, so a string of the game that overflows its
  // slot fails here too. EXPECT carries on after a failure, so one run prints every error.
  for (const auto& f : CheckData(CASEWORK_DATA_DIR, options)) EXPECT_NE(f.severity, Severity::Error) << Format(f);
}

}  // namespace
}  // namespace datacheck
