// Mapping the system locale to the game's language codes.
#include <cstdlib>

#include <gtest/gtest.h>

#include "game/localization/languages.h"

namespace game {
namespace {

// Checks how locale names and typed codes turn into the game's own language codes, which use kr
// and jp where the usual codes are ko and ja. The two mappings treat a miss differently: a system
// locale without a match becomes English, while a typed code without a match gives an empty
// optional. The later tests cover lists of preferred locales, the process environment and the
// exact set of known codes.
struct LocaleCase {
  const char* locale;
  const char* code;
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, Maps) { EXPECT_EQ(LanguageForLocale(GetParam().locale), GetParam().code) << GetParam().locale; }

// The part before the first separator decides, in either case, and it must match whole: "korean"
// is not ko. Chinese also looks further: zh, CN, SG and Hans give zh, while TW, HK and Hant give
// English. The script outranks the region, so zh-Hans-HK is zh although zh_HK is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleTest,
    ::testing::Values(LocaleCase{"fr_FR.UTF-8", "fr"}, LocaleCase{"fr-CA", "fr"}, LocaleCase{"de_DE.UTF-8@euro", "de"},
                      LocaleCase{"de", "de"}, LocaleCase{"it_IT", "it"}, LocaleCase{"ru_RU.KOI8-R", "ru"},
                      LocaleCase{"es_MX", "es"}, LocaleCase{"ES", "es"}, LocaleCase{"ko_KR.UTF-8", "kr"},
                      LocaleCase{"pt_BR", "pt"}, LocaleCase{"pt-PT", "pt"}, LocaleCase{"ja_JP.eucJP", "jp"},
                      LocaleCase{"zh_CN.UTF-8", "zh"}, LocaleCase{"zh-Hans-HK", "zh"}, LocaleCase{"zh_SG", "zh"},
                      LocaleCase{"zh", "zh"}, LocaleCase{"zh_TW.UTF-8", "en"}, LocaleCase{"zh-Hant", "en"},
                      LocaleCase{"zh_HK", "en"}, LocaleCase{"en_GB", "en"}, LocaleCase{"nl_NL", "en"},
                      LocaleCase{"vi_VN", "en"}, LocaleCase{"ar_EG", "en"}, LocaleCase{"C", "en"},
                      LocaleCase{"POSIX", "en"}, LocaleCase{"", "en"}, LocaleCase{"_-.@", "en"},
                      LocaleCase{"korean", "en"}));

struct UserCodeCase {
  const char* typed;
  const char* code;  // nullptr: refused
};

class UserCodeTest : public ::testing::TestWithParam<UserCodeCase> {};

TEST_P(UserCodeTest, Maps) {
  const auto& c = GetParam();
  auto code = LanguageForUserCode(c.typed);
  // A null expectation means the input must be refused, so the two outcomes need separate checks.
  // The assertion guards the dereference that follows it.
  if (c.code) {
    ASSERT_TRUE(code) << c.typed;
    EXPECT_EQ(*code, c.code) << c.typed;
  } else {
    // gtest evaluates the streamed message only when the check fails, so *code is never read from
    // an empty optional.
    EXPECT_FALSE(code) << c.typed << " gave " << *code;
  }
}

// Stricter than the locale mapping: an encoding suffix, a trailing space or a path is refused, and
// Traditional Chinese is refused instead of becoming English. Region suffixes and the aliases ja
// and ko are accepted. The codes ar and vi are refused here even though IsKnownLanguageCode
// accepts them.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserCodeTest,
    ::testing::Values(UserCodeCase{"en", "en"}, UserCodeCase{"es", "es"}, UserCodeCase{"it", "it"},
                      UserCodeCase{"de", "de"}, UserCodeCase{"fr", "fr"}, UserCodeCase{"ru", "ru"},
                      UserCodeCase{"pt", "pt"}, UserCodeCase{"kr", "kr"}, UserCodeCase{"jp", "jp"},
                      UserCodeCase{"zh", "zh"}, UserCodeCase{"ja", "jp"}, UserCodeCase{"ko", "kr"},
                      UserCodeCase{"ko-KR", "kr"}, UserCodeCase{"ja_JP", "jp"}, UserCodeCase{"zh-CN", "zh"},
                      UserCodeCase{"zh-Hans", "zh"}, UserCodeCase{"pt-BR", "pt"}, UserCodeCase{"de-DE", "de"},
                      UserCodeCase{"DE", "de"}, UserCodeCase{"en-US", "en"}, UserCodeCase{"es_419", "es"},
                      UserCodeCase{"zh-TW", nullptr}, UserCodeCase{"zh-Hant", nullptr}, UserCodeCase{"xx", nullptr},
                      UserCodeCase{"nl", nullptr}, UserCodeCase{"ar", nullptr}, UserCodeCase{"vi", nullptr},
                      UserCodeCase{"", nullptr}, UserCodeCase{"-", nullptr}, UserCodeCase{"german", nullptr},
                      UserCodeCase{"../en", nullptr}, UserCodeCase{"de.UTF-8", nullptr}, UserCodeCase{"en ", nullptr}));

TEST(LanguageCodeList, NamesTheTenInSettingsOrder) {
  EXPECT_EQ(LanguageCodeList(), "en, es, it, de, fr, ru, pt, kr, jp, zh");
}

// The first locale that is not empty settles the matter. With nl_NL before fr_FR the result is
// English, not French, because an unsupported first choice does not pass the decision on.
TEST(LanguageForLocales, TheFirstPreferredLocaleDecides) {
  EXPECT_EQ(LanguageForLocales({"de_DE", "fr_FR"}), "de");
  EXPECT_EQ(LanguageForLocales({"nl_NL", "fr_FR"}), "en");
  EXPECT_EQ(LanguageForLocales({"", "fr_FR"}), "fr");
  EXPECT_EQ(LanguageForLocales({}), "en");
}

// LC_ALL, LC_MESSAGES and LANGUAGE can each outrank LANG, so they are cleared first or the
// settings of the shell would decide. The changes last until the process ends.
TEST(SystemLocales, FollowTheEnvironment) {
  // Whether SDL answers or the variables are read directly, LANG decides here.
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANGUAGE");
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(LanguageForLocales(SystemLocales()), "de");
}

TEST(LanguageCodes, KnowsTheTenAndTheTwoComponentCodes) {
  for (auto code : kLanguageCodes) EXPECT_TRUE(IsKnownLanguageCode(code)) << code;
  EXPECT_TRUE(IsKnownLanguageCode("ar"));
  EXPECT_TRUE(IsKnownLanguageCode("vi"));
  // The match is exact and case-sensitive, and the aliases ko and ja are not codes themselves.
  // Codes also name the folder of a string table, so nothing shaped like a path may pass.
  for (const char* bad : {"", "EN", "xx", "../en", "en/", "ko", "ja"}) EXPECT_FALSE(IsKnownLanguageCode(bad)) << bad;
}

}  // namespace
}  // namespace game
