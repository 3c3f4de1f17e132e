// Text layout with the shipped fonts: wrapping in Latin, Cyrillic, Hangul, kana and Han, hard
// breaks, tags, per-character fallback for all ten languages, alignment, spacing, shrinking.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/core/resources.h"
#include "engine/render/font_cache.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"

using eng::TextAlignment;
using eng::TextLayoutResult;
using eng::TextStyle;
using Lines = std::vector<std::string>;

namespace {

// Expected widths are measured with the same fonts and layout code that the tests then check, so
// no pixel widths are written down and a change of font does not break them.
class TextLayoutTest : public ::testing::Test {
 protected:
  // The font cache is built from this, so it has to be declared first.
  eng::Resources resources{CASEWORK_DATA_DIR};
  eng::FontCache fonts{resources};

  TextStyle Style(float size = 32) {
    TextStyle s;
    s.fontSize = size;
    return s;
  }
  // Width of one line of text, unwrapped.
  float Width(const std::string& text, const TextStyle& style) {
    // A box width of zero means no limit, so the text stays on one line unless it holds a hard
    // break.
    return eng::LayoutText(fonts, text, style, {0, 0}).width;
  }
  TextLayoutResult Layout(const std::string& text, float width, TextStyle style) {
    // The height of zero sets no limit either: the wrapped texts below still report that they fit.
    return eng::LayoutText(fonts, text, style, {width, 0});
  }
};

struct WrapCase {
  const char* name;
  std::string text;
  Lines expected;
};

// The box is just wide enough for the widest expected line; greedy filling must give exactly
// the expected lines.
TEST_F(TextLayoutTest, WrapsToTheWidthInEveryScript) {
  const WrapCase cases[] = {
      {"latin", "The quick brown fox jumps over the lazy dog", {"The quick brown", "fox jumps over", "the lazy dog"}},
      {"latin-accents", "Él dijo: ¿dónde está la llave pequeña?", {"Él dijo: ¿dónde", "está la llave", "pequeña?"}},
      {"cyrillic", "Съешь же ещё этих мягких французских булок", {"Съешь же ещё", "этих мягких", "французских", "булок"}},
      {"korean-at-spaces", "다람쥐 헌 쳇바퀴에 타고파 그리고 더", {"다람쥐 헌", "쳇바퀴에", "타고파 그리고", "더"}},
      {"japanese-anywhere", "いろはにほへとちりぬるを", {"いろはにほ", "へとちりぬ", "るを"}},
      {"chinese-anywhere", "我们一起去公园玩吧好吗", {"我们一起去", "公园玩吧好", "吗"}},
      {"mixed", "Press 開始 to begin", {"Press 開始", "to begin"}},
  };
  for (const WrapCase& c : cases) {
    const TextStyle style = Style();
    float box = 0;
    for (const std::string& line : c.expected) box = std::max(box, Width(line, style));
    // One spare pixel keeps the widest line from being wrapped by rounding.
    box += 1;
    const TextLayoutResult r = Layout(c.text, box, style);
    EXPECT_EQ(r.LineTexts(), c.expected) << c.name << " in " << box << " px";
    EXPECT_TRUE(r.fits) << c.name;
    for (const auto& line : r.lines) EXPECT_LE(line.width, box) << c.name;
  }
}

// Balanced, a wrapped text keeps its number of lines but evens them out: no short last word.
TEST_F(TextLayoutTest, BalancedLinesKeepTheCountAndLeaveNoWordAlone) {
  // The expected lines stay empty because each text is compared with its own greedy layout.
  const WrapCase cases[] = {
      {"latin", "Drag the rope onto the basket to tie them together.", {}},
      {"a short last word", "Tap the briefcase to open your inventory now.", {}},
      {"korean", "다람쥐 헌 쳇바퀴에 타고파 그리고 더", {}},
      {"chinese", "我们一起去公园玩吧好吗", {}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextStyle greedy = Style();
    // At 0.7 of its full width a text cannot stay on one line, so there is always something to
    // balance.
    const float box = Width(c.text, greedy) * 0.7f;
    const TextLayoutResult plain = Layout(c.text, box, greedy);
    TextStyle even = greedy;
    even.balance = true;
    const TextLayoutResult balanced = Layout(c.text, box, even);
    ASSERT_GE(plain.lines.size(), 2u);
    EXPECT_EQ(balanced.lines.size(), plain.lines.size());
    EXPECT_LE(balanced.width, box);
    // The last line carries at least half the widest one's width.
    EXPECT_GE(balanced.lines.back().width, balanced.width * 0.5f) << balanced.lines.back().Text();
    // Balancing may only move text towards the end: a last line shorter than the greedy one would
    // make things worse.
    EXPECT_GE(balanced.lines.back().width, plain.lines.back().width);
  }
  TextStyle even = Style();
  even.balance = true;
  EXPECT_EQ(Layout("One line only", 2000, even).LineTexts(), Lines{"One line only"});
  // A word wider than the box is still cut where it must be, not more.
  const float narrow = Width("abcdefgh", even) * 0.6f;
  EXPECT_EQ(Layout("abcdefgh", narrow, even).lines.size(), Layout("abcdefgh", narrow, Style()).lines.size());
}

TEST_F(TextLayoutTest, KeepsClosingPunctuationOffTheStartOfALine) {
  const TextStyle style = Style();
  // Room for three characters: "は" may not be parted from the "、" after it.
  const float box = Width("これは", style) + 1;
  const TextLayoutResult r = Layout("これは、ペンです。", box, style);
  ASSERT_GE(r.lines.size(), 2u);
  std::string joined;
  for (const std::string& line : r.LineTexts()) {
    const std::u32string cps = eng::utf8::Decode(line);
    ASSERT_FALSE(cps.empty());
    EXPECT_NE(cps.front(), U'、') << line;
    EXPECT_NE(cps.front(), U'。') << line;
    joined += line;
  }
  // The text has no spaces that a break could drop, so the joined lines must give it back whole.
  EXPECT_EQ(joined, "これは、ペンです。");
  EXPECT_EQ(r.LineTexts()[0], "これ");
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLineBetweenCharacters) {
  const TextStyle style = Style();
  const std::string word = "Pneumonoultramicroscopic";
  // The box is measured on the first eight letters, so the first cut must fall right after them.
  const float box = Width("Pneumono", style) + 1;
  const TextLayoutResult r = Layout(word + " end", box, style);
  ASSERT_GE(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0].Text(), "Pneumono");
  std::string joined;
  for (const auto& line : r.lines) {
    EXPECT_LE(line.width, box);
    // Cuts inside a word add no hyphen and lose no letter. The space survives as well, because it
    // ends up inside a line and not at a break.
    joined += line.Text();
  }
  EXPECT_EQ(joined, word + " end");  // the rest of the word shares its line with "end"
  // Narrower than one character: still one character per line, never an endless loop.
  EXPECT_EQ(Layout("abc", 1, style).LineTexts(), (Lines{"a", "b", "c"}));
}

TEST_F(TextLayoutTest, HardBreaksMakeLinesAndWrapOffIgnoresTheWidth) {
  const TextStyle style = Style();
  // Three breaks make four lines, and the empty one between two breaks is kept.
  EXPECT_EQ(Layout("one\ntwo\n\nfour", 0, style).LineTexts(), (Lines{"one", "two", "", "four"}));
  // A break at the very end still opens a last, empty line.
  EXPECT_EQ(Layout("ends with a break\n", 0, style).LineTexts(), (Lines{"ends with a break", ""}));
  // A carriage return and line feed count as one break, and the carriage return does not stay in
  // the text.
  EXPECT_EQ(Layout("\r\nwindows\r\n", 0, style).LineTexts(), (Lines{"", "windows", ""}));
  TextStyle noWrap = style;
  noWrap.wrap = false;
  const TextLayoutResult r = Layout("a long line that would wrap", 50, noWrap);
  EXPECT_EQ(r.lines.size(), 1u);
  // The single line is wider than 50, and the result says so instead of cutting it.
  EXPECT_FALSE(r.fits);
  EXPECT_TRUE(Layout("", 100, style).empty());
}

TEST_F(TextLayoutTest, TagsSetBoldAndItalicRunsAndNest) {
  const TextStyle style = Style();
  const TextLayoutResult r = Layout("plain <b>bold <i>both</i></b> <i>slant</i>", 0, style);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].Text(), "plain bold both slant");
  struct Expect {
    const char* text;
    bool bold, italic;
  };
  // A new run starts where the style changes, and a space belongs to the run it was typed in:
  // "bold " keeps its space, while the one between the closing and opening tags is a plain run of
  // its own.
  const Expect want[] = {{"plain ", false, false}, {"bold ", true, false}, {"both", true, true},
                         {" ", false, false}, {"slant", false, true}};
  ASSERT_EQ(r.lines[0].runs.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(r.lines[0].runs[i].text, want[i].text);
    EXPECT_EQ(r.lines[0].runs[i].bold, want[i].bold) << i;
    EXPECT_EQ(r.lines[0].runs[i].italic, want[i].italic) << i;
  }
  // Bold is a real heavier face: wider than regular.
  EXPECT_GT(Width("<b>Heading</b>", style), Width("Heading", style));
  // Without rich text the tags are text.
  TextStyle plain = style;
  plain.richText = false;
  EXPECT_EQ(Layout("<b>x</b>", 0, plain).lines[0].Text(), "<b>x</b>");
  // The base style applies without tags.
  TextStyle bold = style;
  bold.bold = true;
  EXPECT_TRUE(Layout("x", 0, bold).lines[0].runs[0].bold);
}

TEST_F(TextLayoutTest, EveryLanguageFindsAGlyphForEveryCharacter) {
  const char* samples[] = {
      "Does not work. <b>Bold</b> <i>italic</i>",    // en
      "¿Dónde está la llave? Ñandú, pingüino",       // es
      "Ça ne marche pas, élève à l'œuvre",          // fr
      "Größe, Straße, Übung, Äpfel",               // de
      "Perché è così? Sì, più",                     // it
      "Não funciona: ação, coração, avô",          // pt
      "Это не работает. Ёжик, щётка, объём",       // ru
      "작동하지 않습니다. <b>열쇠</b>를 찾으세요", // kr
      "うまくいかない。カタカナと漢字、<b>鍵</b>",  // jp
      "这不起作用。钥匙在哪里？<i>门</i>",          // zh
  };
  // These run parallel to the samples above, so a language added to one list has to go in at the
  // same place in the other.
  const std::string langs[] = {"en", "es", "fr", "de", "it", "pt", "ru", "kr", "jp", "zh"};
  for (size_t i = 0; i < std::size(samples); ++i) {
    // The language is set before the layout, since it can influence which fonts are looked at.
    fonts.SetLanguage(langs[i]);
    const TextLayoutResult r = Layout(samples[i], 0, Style());
    ASSERT_FALSE(r.empty()) << langs[i];
    for (const auto& line : r.lines) {
      for (const auto& run : line.runs) {
        for (char32_t cp : eng::utf8::Decode(run.text)) {
          // The glyph is looked for in the run's own face, because characters on one line may come
          // from different fonts.
          EXPECT_TRUE(run.face->HasGlyph(cp)) << langs[i] << ": U+" << std::hex << static_cast<uint32_t>(cp);
        }
      }
    }
  }
}

TEST_F(TextLayoutTest, AlignsInsideTheBox) {
  TextStyle style = Style();
  // The width without a box is what the expected x values are worked out from: 400 - w for the
  // right edge and half of that for the centre.
  const float w = Width("Hi", style);
  const eng::Vec2 box{400, 200};
  struct Case {
    TextAlignment align;
    float x;     // expected line x
    int vertical;  // 0 top, 1 middle, 2 bottom
  };
  const Case cases[] = {
      {TextAlignment::UpperLeft, 0, 0},         {TextAlignment::UpperCenter, (400 - w) / 2, 0},
      {TextAlignment::UpperRight, 400 - w, 0},  {TextAlignment::MiddleLeft, 0, 1},
      {TextAlignment::MiddleCenter, (400 - w) / 2, 1}, {TextAlignment::MiddleRight, 400 - w, 1},
      {TextAlignment::LowerLeft, 0, 2},         {TextAlignment::LowerCenter, (400 - w) / 2, 2},
      {TextAlignment::LowerRight, 400 - w, 2},
  };
  for (const Case& c : cases) {
    style.alignment = c.align;
    const TextLayoutResult r = eng::LayoutText(fonts, "Hi", style, box);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NEAR(r.lines[0].x, c.x, 0.01f) << eng::ToString(c.align);
    // The same split applies to the height of 200, using the height of the laid-out text: none,
    // half or all of the spare room goes above it.
    const float top = c.vertical == 0 ? 0 : c.vertical == 1 ? (200 - r.height) / 2 : 200 - r.height;
    EXPECT_NEAR(r.lines[0].top, top, 0.01f) << eng::ToString(c.align);
  }
  // Lines of different widths each align on their own.
  style.alignment = TextAlignment::UpperRight;
  const TextLayoutResult two = eng::LayoutText(fonts, "a\nlonger", style, box);
  // The two x values differ, but both right edges meet the box at 400.
  EXPECT_NEAR(two.lines[0].x + two.lines[0].width, 400, 0.01f);
  EXPECT_NEAR(two.lines[1].x + two.lines[1].width, 400, 0.01f);
}

TEST_F(TextLayoutTest, AlignmentNamesRoundTrip) {
  // This relies on the nine alignments being numbered 0 to 8 without gaps.
  for (int i = 0; i < 9; ++i) {
    const auto a = static_cast<TextAlignment>(i);
    TextAlignment back{};
    ASSERT_TRUE(eng::ParseTextAlignment(eng::ToString(a), back));
    EXPECT_EQ(back, a);
  }
  TextAlignment out{};
  // Names are matched with their case, so a lower-case spelling is not accepted.
  EXPECT_FALSE(eng::ParseTextAlignment("middleright", out));
  EXPECT_FALSE(eng::ParseTextAlignment("", out));
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenLines) {
  TextStyle style = Style();
  const TextLayoutResult one = Layout("a\nb", 0, style);
  style.lineSpacing = 2;
  const TextLayoutResult two = Layout("a\nb", 0, style);
  ASSERT_EQ(two.lines.size(), 2u);
  // The distance is taken from top to top, which leaves the height of the last line out of the
  // comparison.
  EXPECT_NEAR(two.lines[1].top - two.lines[0].top, 2 * (one.lines[1].top - one.lines[0].top), 0.01f);
  EXPECT_GT(two.height, one.height);
}

TEST_F(TextLayoutTest, AutoShrinkFindsTheLargestSizeThatFits) {
  TextStyle style = Style(64);
  style.autoShrink = true;
  style.minFontSize = 8;
  const std::string text = "A rather long sentence that cannot fit at sixty-four pixels";
  const eng::Vec2 box{300, 120};
  const TextLayoutResult r = eng::LayoutText(fonts, text, style, box);
  EXPECT_TRUE(r.fits);
  EXPECT_LT(r.pixelSize, 64);
  EXPECT_GE(r.pixelSize, 8);
  // One pixel larger no longer fits.
  TextStyle bigger = style;
  bigger.autoShrink = false;
  // Shrinking is switched off for this check, otherwise the layout would simply come back down to
  // the size that fits.
  bigger.fontSize = static_cast<float>(r.pixelSize + 1);
  EXPECT_FALSE(eng::LayoutText(fonts, text, bigger, box).fits);
  // Text that fits keeps its size; an impossible box stops at the minimum.
  EXPECT_EQ(eng::LayoutText(fonts, "Hi", style, box).pixelSize, 64);
  // Nothing fits in 40x10, and the size still does not go below minFontSize.
  EXPECT_EQ(eng::LayoutText(fonts, text, style, {40, 10}).pixelSize, 8);
}

}  // namespace
