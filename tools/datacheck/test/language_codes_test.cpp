// Language codes: what the settings store and the system locale gives are among the ten, and the
// data names no other (a misnamed language folder, a font face for an unknown code).
#include <gtest/gtest.h>

#include "game/localization/languages.h"
#include "tools/datacheck/language_codes.h"
#include "tools/datacheck/test/check_support.h"

namespace datacheck {
namespace {

using testing::ExpectFindings;
using testing::Fixture;
constexpr auto E = Severity::Error;

TEST(LanguageCodeChecks, TheGamesOwnMappingsGiveOnlyTheTen) {
  Findings out;
  CheckLanguageCodes(Fixture("datacheck/gaps"), GameLanguageCodeSources(), out);
  EXPECT_TRUE(out.list.empty()) << testing::Describe(out.list);
}

TEST(LanguageCodeChecks, ACodeOutsideTheTenIsAnError) {
  LanguageCodeSources broken{[](int i) -> std::string {
                               if (i == 8) return "ja";  // an ISO code where the game's is "jp"
                               if (i == 2) return "de";  // one of the ten, in the wrong place
                               return std::string(game::kLanguageCodes[static_cast<size_t>(i)]);
                             },
                             [](std::string_view locale) -> std::string {
                               return locale.starts_with("nl") ? "nl" : game::LanguageForLocale(locale);
                             }};
  Findings out;
  CheckLanguageCodes(Fixture("datacheck/data"), broken, out);
  ExpectFindings(out.list,
                 {
                     {E, "(settings language list)", "index 8", "stores \"ja\", not one of the ten"},
                     {E, "(settings language list)", "index 2", "stores \"de\" where the list has \"it\""},
                     {E, "(system locale)", "nl", "gives \"nl\""},
                     {E, "(system locale)", "nl_XX", "gives \"nl\""},
                     {E, "(system locale)", "nl-XX.UTF-8", "gives \"nl\""},
                     {E, "ja", "", "a language folder the game never loads"},
                     {E, "Fonts/Bad.json", "ja", "languageIndex names \"ja\""},
                 },
                 true);
}

}  // namespace
}  // namespace datacheck
