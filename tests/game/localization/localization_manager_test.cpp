// The localization manager: choosing the language, loading string tables, lookups and the
// failures a string file can have.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/localization/localization_test_support.h"
#include "game/localization/string_tools.h"

namespace game {
namespace {

using testing::LocalizationTest;

// What each fixture table gives for "greeting", and whether loading it logs an error.
struct TableCase {
  // The stored language, which is also the folder of the table and the name of the generated test.
  const char* lang;
  const char* greeting;
  bool error;
  const char* errorText;  // a piece of the error, or ""
};

// Uses WithParamInterface because LocalizationTest already derives from ::testing::Test;
// TestWithParam would bring in a second copy of that base.
class TableFileTest : public LocalizationTest, public ::testing::WithParamInterface<TableCase> {};

// The order matters: the language is read when the instance is made, and loading logs at once, so
// both the stored value and the log capture must be in place before GetInstance.
TEST_P(TableFileTest, LoadsOrReports) {
  const auto& c = GetParam();
  stored = c.lang;
  eng::log::Capture log;
  auto& m = LocalizationManager::GetInstance();
  EXPECT_EQ(m.GetLocalizedValue("greeting"), c.greeting);
  EXPECT_EQ(log.Count(eng::log::Level::Error), c.error ? 1 : 0) << log.text();
  EXPECT_TRUE(log.Contains(c.errorText)) << log.text();
  if (c.error) {
    EXPECT_TRUE(log.Contains(std::string(c.lang) + "/generic_values.json")) << log.text();
  }
}

// Spanish is the odd one: its error is logged but its table is still used, so the greeting is Hola
// and not Hello. The function at the end names each test after its language code, which fits
// gtest's rule that such names hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, TableFileTest,
    ::testing::Values(TableCase{"en", "Hello", false, ""}, TableCase{"de", "Hallo", false, ""},
                      TableCase{"ru", "Привет", false, ""},
                      // ends in a zero-width space and NULs
                      TableCase{"fr", "Bonjour", false, ""},
                      TableCase{"jp", "こんにちは", false, ""},
                      TableCase{"es", "Hola", true, "duplicate key \"greeting\""},
                      // a translation that cannot be used gives way to English as a whole
                      TableCase{"it", "Hello", true, "line 3, column 3"},
                      TableCase{"kr", "Hello", true, "is empty"},
                      TableCase{"zh", "Hello", true, "\"items\""},
                      TableCase{"pt", "Hello", true, "cannot be read"},
                      // known to the text components, but the game ships no table for them
                      TableCase{"vi", "Hello", true, "cannot be read"}),
    [](const auto& param) { return std::string(param.param.lang); });

// A key that appears twice is logged as an error but does not count as a failed load, so the other
// entries stay usable and the manager is ready.
TEST_F(LocalizationTest, ADuplicateKeyKeepsTheRestOfTheFile) {
  stored = "es";
  eng::log::Capture log;
  EXPECT_EQ(StringTools::GetString("bye"), "Adiós");
  EXPECT_TRUE(LocalizationManager::GetInstance().isReady());
}

TEST_F(LocalizationTest, AMalformedTranslationPlaysInEnglish) {
  stored = "it";
  eng::log::Capture log;
  EXPECT_TRUE(LocalizationManager::GetInstance().isReady());
  // Nothing of the malformed Italian file is kept, and the English table that replaces it has no
  // such key.
  EXPECT_FALSE(StringTools::ContainsString("bye"));
  EXPECT_EQ(StringTools::GetString("TapContinue"), "Tap to continue");
  EXPECT_TRUE(log.Contains("texts show in English")) << log.text();
}

// With English broken, a good translation still works by itself but has nothing to fall back on.
// Only when English is the language in use is the manager not ready, and even then lookups answer
// with the "Not found" text.
TEST_F(LocalizationTest, AMalformedEnglishTableIsNotReady) {
  // Replaces the data root set by SetUp, before the first lookup creates an instance.
  Configure(testing::FixtureRoot("localization/broken_english"));
  stored = "de";
  eng::log::Capture log;
  EXPECT_EQ(StringTools::GetString("greeting"), "Hallo");
  EXPECT_EQ(StringTools::GetString("TapContinue"), "Not found: TapContinue");
  stored = "en";
  // An instance keeps the language it was made with, so changing the stored value has no effect
  // until a new one is made.
  LocalizationManager::DropInstance();
  EXPECT_FALSE(LocalizationManager::GetInstance().isReady());
  EXPECT_EQ(StringTools::GetString("greeting"), "Not found: greeting");
}

TEST_F(LocalizationTest, AKeyTheTranslationLacksShowsInEnglishWarnedOnce) {
  stored = "de";
  eng::log::Capture log;
  EXPECT_EQ(StringTools::GetString("greeting"), "Hallo");
  EXPECT_EQ(StringTools::GetString("TapContinue"), "Tap to continue");
  // The English text takes parameters just as a translated one does.
  EXPECT_EQ(StringTools::GetString("use_in_other", {"Rope", "Box"}), "Use Rope on Box");
  EXPECT_EQ(StringTools::GetString("use_in", {"Seil"}), "Benutze Seil mit");
  EXPECT_EQ(StringTools::GetString("no.such.key"), "Not found: no.such.key");
  // Counts as contained although only the English table has it.
  EXPECT_TRUE(StringTools::ContainsString("TapContinue"));
  // One warning for the file, naming every key it lacks.
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 1) << log.text();
  EXPECT_EQ(log.Count(eng::log::Level::Error), 0) << log.text();
  // "braces" and "broken" are never looked up here, so the warning must come from comparing the
  // two tables and not from the lookups that missed.
  for (const char* key : {"de/generic_values.json", "TapContinue", "braces", "broken", "use_in_other"}) {
    EXPECT_TRUE(log.Contains(key)) << key << "\n" << log.text();
  }
  // German does have this key, so the list of gaps must not name it.
  EXPECT_FALSE(log.Contains("greeting")) << log.text();
}

TEST_F(LocalizationTest, WithoutAStoredLanguageTheSystemLanguageChooses) {
  system = {"de_DE.UTF-8"};
  EXPECT_EQ(StringTools::GetString("greeting"), "Hallo");
  // With nothing stored, both static queries report the language chosen from the system.
  EXPECT_EQ(LocalizationManager::currentLang(), "de");
  EXPECT_EQ(LocalizationManager::GetDefaultLang(), "de");
}

TEST_F(LocalizationTest, TheStoredLanguageWinsOverTheSystem) {
  system = {"de_DE"};
  stored = "ru";
  EXPECT_EQ(StringTools::GetString("greeting"), "Привет");
}

TEST_F(LocalizationTest, AnUnknownStoredLanguageFallsBackOnceWarned) {
  system = {"de_DE"};
  // An empty string counts as a stored but unknown language, not as none stored, and "EN" fails
  // because codes are case-sensitive.
  for (const char* bad : {"xx", "../en", "", "EN"}) {
    stored = bad;
    // Each value needs a new instance, since the old one would go on with the language it already
    // has.
    LocalizationManager::DropInstance();
    eng::log::Capture log;
    EXPECT_EQ(StringTools::GetString("greeting"), "Hallo") << bad;
    // The second lookup is there to show that the warning is not repeated.
    EXPECT_EQ(StringTools::GetString("greeting"), "Hallo") << bad;
    // One warning about the stored value (the German table's gaps are another, unrelated one).
    const std::string text = log.text();
    // Counts occurrences of the message itself, because counting warnings by level would include
    // the one about the German gaps.
    size_t warned = 0;
    for (size_t at = text.find("is not one the game has"); at != std::string::npos;
         at = text.find("is not one the game has", at + 1)) {
      ++warned;
    }
    EXPECT_EQ(warned, 1u) << bad << text;
  }
}

TEST_F(LocalizationTest, MissingKeysShowNotFoundAndTheKey) {
  eng::log::Capture log;
  EXPECT_EQ(StringTools::GetString("no.such.key"), "Not found: no.such.key");
  EXPECT_EQ(StringTools::GetString("no.such.key", {"x"}), "Not found: no.such.key");
  EXPECT_FALSE(StringTools::ContainsString("no.such.key"));
  EXPECT_TRUE(StringTools::ContainsString("greeting"));
  // A key found nowhere is answered on screen only; the lookups themselves write nothing to the
  // log.
  EXPECT_TRUE(log.text().empty()) << log.text();
}

TEST_F(LocalizationTest, ParametersFillPlaceholdersOnlyWhenGiven) {
  EXPECT_EQ(StringTools::GetString("use_in", {"Rope"}), "Use Rope in");
  // Without parameters no formatting takes place, so the placeholder stays visible.
  EXPECT_EQ(StringTools::GetString("use_in"), "Use {0} in");
  EXPECT_EQ(StringTools::GetNaturalString("use_in"), "Use {0} in");
  // Separate arguments work like a list and need not be strings: 3 and 1.5 below are converted to
  // text.
  EXPECT_EQ(StringTools::GetString("use_in_other", "Rope", "Basket"), "Use Rope on Basket");
  EXPECT_EQ(StringTools::GetString("use_in_other", 3, 1.5), "Use 3 on 1.5");
  // A text can hold literal braces: {0} survives in the result beside the value that was filled
  // in.
  EXPECT_EQ(StringTools::GetString("braces", {"zero"}), "{0} is zero");
}

// Formatting is all or nothing. With one parameter for two placeholders even {0} stays unfilled,
// and an unclosed brace leaves the text alone too. Each case logs one warning that names the key.
TEST_F(LocalizationTest, TextsThatDoNotFitTheirParametersShowAsWritten) {
  eng::log::Capture log;
  EXPECT_EQ(StringTools::GetString("use_in_other", {"Rope"}), "Use {0} on {1}");
  EXPECT_EQ(StringTools::GetString("broken", {"x"}), "Half {0");
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 2);
  EXPECT_TRUE(log.Contains("use_in_other"));
  EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(LocalizationTest, AnExistingInstanceKeepsItsLanguageUntilReloaded) {
  stored = "en";
  EXPECT_EQ(StringTools::GetString("greeting"), "Hello");
  stored = "de";
  EXPECT_EQ(StringTools::GetString("greeting"), "Hello");
  // currentLang follows the stored setting at once, so until the reload it can differ from the
  // language of the loaded table.
  EXPECT_EQ(LocalizationManager::currentLang(), "de");
  LocalizationManager::ReloadLocalizedText();
  EXPECT_EQ(StringTools::GetString("greeting"), "Hallo");
}

// An explicit load that fails leaves the current table in place. The three attempts are a
// malformed file, a table that cannot be read and a name that is no language code, with one error
// for each.
TEST_F(LocalizationTest, AFailedLoadKeepsTheTableItHad) {
  stored = "en";
  auto& m = LocalizationManager::GetInstance();
  eng::log::Capture log;
  m.LoadLocalizedText("it");
  m.LoadLocalizedText("pt");
  m.LoadLocalizedText("../etc");
  EXPECT_EQ(m.GetLocalizedValue("greeting"), "Hello");
  EXPECT_EQ(log.Count(eng::log::Level::Error), 3);
}

// The language checks read the stored language, defaulting to English rather than the system.
TEST_F(LocalizationTest, LanguageChecksReadTheStoredLanguageOnly) {
  system = {"ru_RU"};
  EXPECT_EQ(StringTools::GetString("greeting"), "Привет");
  // The greeting is already Russian through the system language, yet the check says no because
  // nothing is stored.
  EXPECT_FALSE(StringTools::IsRussianLanguage());
  struct Check {
    const char* code;
    bool (*is)();
  };
  const Check checks[] = {{"ru", StringTools::IsRussianLanguage},  {"kr", StringTools::IsKoreanLanguage},
                          {"zh", StringTools::IsChineseLanguage},  {"jp", StringTools::IsJapaneseLanguage},
                          {"ar", StringTools::IsArabicLanguage},   {"vi", StringTools::IsVietnameseLanguage}};
  for (const auto& c : checks) {
    for (const auto& other : checks) {
      // No instance is dropped between the 36 combinations: the checks must read the stored value
      // on each call. Each one may be true only for its own code.
      stored = other.code;
      EXPECT_EQ(c.is(), c.code == other.code) << c.code << " with " << other.code;
    }
  }
}

}  // namespace
}  // namespace game
