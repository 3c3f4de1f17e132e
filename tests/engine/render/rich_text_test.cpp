// Rich-text tags and UTF-8 decoding: spans, nesting, stray and unknown tags, malformed bytes.
#include <gtest/gtest.h>

#include "engine/render/rich_text.h"
#include "engine/render/utf8.h"

using eng::RichSpan;
using Spans = std::vector<RichSpan>;

namespace {

// Each row pairs a text with the spans it must give, written as text, bold, italic. Neighbouring
// pieces of the same style have to come out as one span, and tags with nothing between them give
// no span.
TEST(RichText, SplitsIntoStyledSpans) {
  struct Case {
    const char* text;
    Spans expected;
  };
  // Nested tags are counted: in the twice/still row the first closing tag leaves one bold open, so
  // both words join in one bold span. A stray closing tag vanishes, while an unknown tag stays in
  // the text as typed.
  const Case cases[] = {
      {"plain", {{"plain", false, false}}},
      {"a <b>b</b> c", {{"a ", false, false}, {"b", true, false}, {" c", false, false}}},
      {"<b>x<i>y</i>z</b>", {{"x", true, false}, {"y", true, true}, {"z", true, false}}},
      {"<B>caps</B>", {{"caps", true, false}}},
      {"<b><b>twice</b>still</b>no", {{"twicestill", true, false}, {"no", false, false}}},
      {"stray</b> close", {{"stray close", false, false}}},
      {"<b>never closed", {{"never closed", true, false}}},
      {"a < b and <color=red>x</color> <u>", {{"a < b and <color=red>x</color> <u>", false, false}}},
      {"<b></b>", {}},
      {"line\n<i>two</i>", {{"line\n", false, false}, {"two", false, true}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::ParseRichText(c.text), c.expected) << c.text;
}

TEST(RichText, BaseStyleAndPlainMode) {
  // The two flags are the base bold and italic; a tag adds to them, so b is both.
  EXPECT_EQ(eng::ParseRichText("a<i>b</i>", true, false),
            (Spans{{"a", true, false}, {"b", true, true}}));
  // The last flag turns tag parsing off. The tags stay as characters, and the base style still
  // applies.
  EXPECT_EQ(eng::ParseRichText("<b>a</b>", false, true, false), (Spans{{"<b>a</b>", false, true}}));
  EXPECT_EQ(eng::StripRichText("The <b>key</b> is <i>here</i>"), "The key is here");
}

TEST(Utf8, DecodesAndEncodesAllPlanes) {
  // The characters take one, two, three, four and three bytes in UTF-8, so each encoded length is
  // covered.
  const std::string text = "aé€𝄞한";
  const std::u32string cps = eng::utf8::Decode(text);
  EXPECT_EQ(cps, (std::u32string{U'a', U'é', U'€', U'\U0001D11E', U'한'}));
  EXPECT_EQ(eng::utf8::Encode(cps), text);
}

TEST(Utf8, MalformedBytesBecomeReplacementMarks) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // Each bad byte gives its own mark, and decoding goes on at the next one. In the second-to-last
  // kind of case this matters most: a valid character after a broken sequence, such as the bracket
  // or the x, must not be swallowed.
  const Case cases[] = {
      {"\xff", {eng::utf8::kReplacement}},
      {"a\xc3", {U'a', eng::utf8::kReplacement}},                          // cut short
      {"\xc3(", {eng::utf8::kReplacement, U'('}},                          // bad continuation
      {"\xc0\xaf", {eng::utf8::kReplacement, eng::utf8::kReplacement}},    // overlong
      {"\xed\xa0\x80", {eng::utf8::kReplacement, eng::utf8::kReplacement, eng::utf8::kReplacement}},  // surrogate
      {"\xf4\x90\x80\x80x", {eng::utf8::kReplacement, eng::utf8::kReplacement, eng::utf8::kReplacement,
                             eng::utf8::kReplacement, U'x'}},              // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(eng::utf8::Decode(c.bytes), c.expected);
}

}  // namespace
