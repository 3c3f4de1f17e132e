// Upper case of UI labels across the shipped languages.
#include <gtest/gtest.h>

#include "game/localization/upper_case.h"

namespace game {
namespace {

// Checks ToUpperText against a table that pairs a label with the result expected for it. Each row
// becomes a test of its own, so one failing script does not hide the others.
struct UpperCase {
  const char* text;
  const char* upper;
};

class UpperCaseTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperCaseTest, UpperCases) { EXPECT_EQ(ToUpperText(GetParam().text), GetParam().upper); }

// The ß stays as it is and does not grow to SS, the final ς becomes Σ, and text without case
// passes through unchanged, as does a stray \xFF byte. Markup gets no exception.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperCaseTest,
    ::testing::Values(UpperCase{"tap to continue", "TAP TO CONTINUE"}, UpperCase{"Élève à l'école, ça", "ÉLÈVE À L'ÉCOLE, ÇA"},
                      UpperCase{"schließen über", "SCHLIEßEN ÜBER"}, UpperCase{"año señor", "AÑO SEÑOR"},
                      UpperCase{"привет, ёжик", "ПРИВЕТ, ЁЖИК"}, UpperCase{"łódź żółć", "ŁÓDŹ ŻÓŁĆ"},
                      UpperCase{"tiếng việt ơ ư đ", "TIẾNG VIỆT Ơ Ư Đ"}, UpperCase{"ώρα ς", "ΏΡΑ Σ"},
                      UpperCase{"ÿ", "Ÿ"}, UpperCase{"こんにちは 서류 加载", "こんにちは 서류 加载"},
                      UpperCase{"<b>bold</b>\nline", "<B>BOLD</B>\nLINE"}, UpperCase{"{0} left", "{0} LEFT"},
                      UpperCase{"ＡＢｃ", "ＡＢＣ"}, UpperCase{"bad \xFF byte", "BAD \xFF BYTE"},
                      UpperCase{"", ""}));

}  // namespace
}  // namespace game
