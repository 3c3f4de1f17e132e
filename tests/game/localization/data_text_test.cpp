// Decoding data files: the byte-order mark and the characters trimmed from both ends.
#include <gtest/gtest.h>

#include "game/localization/data_text.h"

namespace game {
namespace {

using namespace std::string_literals;

// Feeds raw bytes to DecodeDataText and compares the text that is left, then checks that
// ReadDataText reports an absent file. Trimming repeats at both ends until an ordinary character
// is met; spaces, newlines and anything inside the text stay.
struct DecodeCase {
  std::string bytes;
  std::string text;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, Decodes) { EXPECT_EQ(DecodeDataText(GetParam().bytes), GetParam().text); }

// The s suffix is needed wherever a case holds a zero byte: a plain literal would end at the first
// one when turned into std::string.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeTest,
                         ::testing::Values(DecodeCase{"\xEF\xBB\xBF{}", "{}"}, DecodeCase{"{}", "{}"},
                                           DecodeCase{"\xEF\xBB\xBF\xEF\xBB\xBF{}", "{}"},
                                           DecodeCase{"{}\xE2\x80\x8B", "{}"}, DecodeCase{"{}\0\0"s, "{}"},
                                           DecodeCase{"\0\xE2\x80\x8B{}\xEF\xBB\xBF\0"s, "{}"},
                                           DecodeCase{"{\xE2\x80\x8B}", "{\xE2\x80\x8B}"},
                                           DecodeCase{" {} \n", " {} \n"}, DecodeCase{"\xEF\xBB\xBF", ""},
                                           DecodeCase{"\0\0"s, ""}, DecodeCase{"", ""},
                                           // A cut-off character at the end is left for the parser.
                                           DecodeCase{"{}\xE2\x80", "{}\xE2\x80"}));

TEST(ReadDataText, MissingFileIsNotText) {
  // nullopt keeps an absent file distinct from an empty one, whose bytes decode to empty text.
  EXPECT_EQ(ReadDataText(std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures/localization/none.json"),
            std::nullopt);
}

}  // namespace
}  // namespace game
