#pragma once
// Text layout without drawing: rich-text styles, a face per character (falling back along the
// font's chain), line breaks, word wrapping, alignment, line spacing and shrink-to-fit.
//
// Lines break at spaces; between Han or kana characters they may break anywhere, except before
// closing punctuation or after opening punctuation. Hangul, like Latin and Cyrillic, breaks at
// spaces. A word wider than the whole line is broken between characters.
//
// Units are pixels: the caller scales the style's font size and the box to the screen.
// Coordinates are from the box's top-left corner, y down.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/render/font_cache.h"

namespace eng {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
inline HorizontalAlign HorizontalOf(TextAlignment a) { return static_cast<HorizontalAlign>(static_cast<int>(a) % 3); }
inline VerticalAlign VerticalOf(TextAlignment a) { return static_cast<VerticalAlign>(static_cast<int>(a) / 3); }
// Names as written in scene data: "UpperLeft" ... "LowerRight".
bool ParseTextAlignment(std::string_view name, TextAlignment& out);
std::string_view ToString(TextAlignment a);
void from_json(const nlohmann::json& j, TextAlignment& a);  // throws on unknown names
void to_json(nlohmann::json& j, const TextAlignment& a);

struct TextStyle {
  std::string font{FontCache::kDefaultFont};
  float fontSize = 32;     // em size in pixels
  bool bold = false;
  bool italic = false;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;        // wrap to the box width
  bool balance = false;    // wrapped lines made even: as many lines, as narrow as they go
  float lineSpacing = 1;   // multiple of the line height
  bool richText = true;    // <b> and <i> tags
  bool autoShrink = false; // shrink the font (down to minFontSize) until the text fits the box
  float minFontSize = 10;
  bool operator==(const TextStyle&) const = default;
};

// Characters of one face and style, side by side on a line.
struct TextRun {
  std::string text;  // UTF-8
  FacePtr face;
  bool bold = false;
  bool italic = false;
  float x = 0;       // left edge from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float x = 0;         // left edge, from the box's left
  float width = 0;     // without trailing spaces
  float top = 0;       // from the box's top
  float baseline = 0;  // from the box's top
  std::string Text() const;  // the runs' text joined
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  int pixelSize = 0;     // font size used, after any shrinking
  float lineHeight = 0;  // distance between baselines
  float width = 0;       // widest line
  float height = 0;      // from the first line's top to the last line's bottom
  bool fits = true;      // within the box (in each dimension the box limits)
  bool empty() const { return lines.empty(); }
  std::vector<std::string> LineTexts() const;
};

// Lays `text` out in a box of `box` pixels. A width of 0 or less (or wrap off) sets no wrapping
// limit, and alignment then works on the widest line; a height of 0 or less sets no height.
// Without a usable font the result is empty.
TextLayoutResult LayoutText(FontCache& fonts, std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace eng
