#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/render/rich_text.h"
#include "engine/render/utf8.h"

namespace eng {

namespace {

constexpr std::string_view kAlignmentNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft",  "LowerCenter",  "LowerRight"};

struct Glyph {
  char32_t cp;
  int face = -1;  // index into Shaper::faces; -1 for a hard line break
  FontStyle style = FontStyle::Regular;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Han, kana and the other scripts written without spaces: a line may break between any two.
bool IsBreakAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FFF) ||    // radicals, ideographic description
         (c >= 0x3001 && c <= 0x303F) ||    // CJK punctuation
         (c >= 0x3040 && c <= 0x30FF) ||    // hiragana, katakana
         (c >= 0x3100 && c <= 0x312F) ||    // bopomofo
         (c >= 0x31C0 && c <= 0x31FF) ||    // strokes, katakana extension
         (c >= 0x3400 && c <= 0x4DBF) ||    // extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0xFF01 && c <= 0xFF60) ||    // full-width forms
         (c >= 0xFF61 && c <= 0xFF9F) ||    // half-width katakana
         (c >= 0x20000 && c <= 0x3FFFF);    // supplementary ideographs
}

// May not begin a line.
bool IsClosing(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．：；？！)]}）］｝〉》」』】〕〗〙〛’”ゝゞヽヾーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ・々〻…‥゛゜,.:;?!%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// May not end a line.
bool IsOpening(char32_t c) {
  static constexpr std::u32string_view kOpening = U"([{（［｛〈《「『【〔〖〘〚‘“";
  return kOpening.find(c) != std::u32string_view::npos;
}

class Shaper {
 public:
  Shaper(FontCache& fonts, const FontFamily& family, int pixels) : fonts_(fonts), family_(family), pixels_(pixels) {}

  std::vector<FacePtr> faces;
  std::vector<Glyph> glyphs;

  bool Build(const std::vector<RichSpan>& spans) {
    for (const RichSpan& span : spans) {
      const FontStyle style = MakeFontStyle(span.bold, span.italic);
      for (size_t pos = 0; pos < span.text.size();) {
        char32_t cp = utf8::Next(span.text, pos);
        if (cp == U'\r') continue;
        if (cp == U'\n') {
          glyphs.push_back({cp, -1, style});
          continue;
        }
        if (cp == U'\t') cp = U' ';
        if (cp < 0x20 || cp == 0x7F || cp == 0xFEFF || cp == 0x200B) continue;  // invisible controls
        const int face = FaceFor(style, cp);
        if (face < 0) return false;
        glyphs.push_back({cp, face, style});
      }
    }
    return true;
  }

  // Width of glyphs [b, e): the sum of its same-face runs, each measured whole.
  float Width(size_t b, size_t e) const {
    float w = 0;
    while (b < e) {
      size_t r = b;
      std::string text;
      while (r < e && glyphs[r].face == glyphs[b].face) utf8::Append(text, glyphs[r++].cp);
      w += static_cast<float>(faces[glyphs[b].face]->Measure(text));
      b = r;
    }
    return w;
  }

 private:
  // Index of the first face along the chain that has `cp` (the primary one when none has it).
  int FaceFor(FontStyle style, char32_t cp) {
    std::vector<int>& chain = chains_[static_cast<int>(style)];
    if (chain.empty()) {
      for (const FontFamily* f : family_.chain()) {
        if (FacePtr face = fonts_.Face(*f, style, pixels_)) chain.push_back(IndexOf(face));
      }
      if (chain.empty()) return -1;
    }
    for (int i : chain) {
      if (faces[i]->HasGlyph(cp)) return i;
    }
    return chain.front();
  }

  int IndexOf(const FacePtr& face) {
    for (size_t i = 0; i < faces.size(); ++i) {
      if (faces[i] == face) return static_cast<int>(i);
    }
    faces.push_back(face);
    return static_cast<int>(faces.size() - 1);
  }

  FontCache& fonts_;
  const FontFamily& family_;
  int pixels_;
  std::vector<int> chains_[4];  // per style: face indices along the family's chain
};

struct LineSpan {
  size_t begin = 0, end = 0;  // glyph range, trailing spaces excluded
};

// A token: glyphs [begin, end) that stay together, followed by spaces up to spaceEnd.
struct Token {
  size_t begin, end, spaceEnd;
  bool hardBreak = false;
};

std::vector<Token> Tokenize(const std::vector<Glyph>& g) {
  std::vector<Token> tokens;
  size_t i = 0;
  const size_t n = g.size();
  while (i < n) {
    if (g[i].face < 0) {
      tokens.push_back({i, i + 1, i + 1, true});
      ++i;
      continue;
    }
    Token t{i, i, i};
    // Leading spaces (after a hard break or at the start) belong to the token.
    size_t j = i;
    while (j < n && g[j].face >= 0 && IsSpace(g[j].cp)) ++j;
    for (; j < n && g[j].face >= 0 && !IsSpace(g[j].cp); ++j) {
      if (j > t.begin && !IsSpace(g[j - 1].cp) && (IsBreakAnywhere(g[j - 1].cp) || IsBreakAnywhere(g[j].cp)) &&
          !IsClosing(g[j].cp) && !IsOpening(g[j - 1].cp)) {
        break;
      }
    }
    t.end = j;
    while (j < n && g[j].face >= 0 && IsSpace(g[j].cp)) ++j;
    t.spaceEnd = j;
    tokens.push_back(t);
    i = j;
  }
  return tokens;
}

std::vector<LineSpan> BreakLines(const Shaper& s, float maxWidth) {
  std::vector<LineSpan> lines;
  const std::vector<Token> tokens = Tokenize(s.glyphs);
  bool open = false;  // a line has started
  LineSpan line;
  float width = 0;    // of the line up to the end of its last token
  float pending = 0;  // spaces after its last token
  auto finish = [&] {
    lines.push_back(line);
    open = false;
    width = pending = 0;
  };
  for (Token t : tokens) {
    if (t.hardBreak) {
      if (!open) line = {t.begin, t.begin};
      finish();
      continue;
    }
    float w = s.Width(t.begin, t.end);
    if (open && width + pending + w > maxWidth) finish();
    if (!open) {
      // A word wider than the line is broken between characters, at least one per line.
      while (w > maxWidth && t.end - t.begin > 1) {
        size_t cut = t.begin + 1;
        while (cut < t.end && s.Width(t.begin, cut + 1) <= maxWidth) ++cut;
        line = {t.begin, cut};
        finish();
        t.begin = cut;
        w = s.Width(t.begin, t.end);
      }
      line = {t.begin, t.end};
      open = true;
      width = w;
    } else {
      line.end = t.end;
      width += pending + w;
    }
    pending = s.Width(t.end, t.spaceEnd);
  }
  if (open) lines.push_back(line);
  // A text ending in a line break has an empty last line, as the break asks.
  if (!tokens.empty() && tokens.back().hardBreak) lines.push_back({s.glyphs.size(), s.glyphs.size()});
  return lines;
}

// The same lines made as even as they go: the narrowest width that still gives as many lines,
// so a wrapped text never leaves a short last word alone on its line.
std::vector<LineSpan> BalancedLines(const Shaper& s, float maxWidth) {
  std::vector<LineSpan> lines = BreakLines(s, maxWidth);
  if (lines.size() < 2 || !std::isfinite(maxWidth)) return lines;
  float lo = 0;  // no narrower than the widest word: words are only cut where they must be
  for (const Token& t : Tokenize(s.glyphs)) {
    if (!t.hardBreak) lo = std::max(lo, s.Width(t.begin, t.end));
  }
  float hi = maxWidth;
  if (lo >= hi) return lines;
  for (int i = 0; i < 12 && hi - lo > 0.5f; ++i) {
    const float mid = (lo + hi) * 0.5f;
    if (BreakLines(s, mid).size() == lines.size()) hi = mid;
    else lo = mid;
  }
  std::vector<LineSpan> balanced = BreakLines(s, hi);
  return balanced.size() == lines.size() ? balanced : lines;
}

TextLayoutResult LayoutAt(FontCache& fonts, const FontFamily& family, const std::vector<RichSpan>& spans,
                          const TextStyle& style, Vec2 box, int pixels) {
  TextLayoutResult result;
  result.pixelSize = pixels;
  Shaper shaper(fonts, family, pixels);
  if (!shaper.Build(spans) || shaper.glyphs.empty()) return result;

  const bool limitWidth = style.wrap && box.x > 0;
  const float maxWidth = limitWidth ? box.x : std::numeric_limits<float>::infinity();
  const std::vector<LineSpan> spansOfLines =
      style.balance ? BalancedLines(shaper, maxWidth) : BreakLines(shaper, maxWidth);

  // One line height for the whole text: the tallest face it uses, so mixed scripts line up.
  int ascent = 0, lineSkip = 0;
  std::vector<bool> used(shaper.faces.size(), false);
  for (const Glyph& g : shaper.glyphs) {
    if (g.face >= 0) used[g.face] = true;
  }
  for (size_t i = 0; i < shaper.faces.size(); ++i) {
    if (!used[i]) continue;
    ascent = std::max(ascent, shaper.faces[i]->ascent());
    lineSkip = std::max(lineSkip, shaper.faces[i]->lineSkip());
  }
  if (lineSkip == 0) {  // only line breaks
    if (FacePtr f = fonts.Face(family, MakeFontStyle(style.bold, style.italic), pixels)) {
      ascent = f->ascent();
      lineSkip = f->lineSkip();
    }
  }
  result.lineHeight = static_cast<float>(lineSkip) * style.lineSpacing;

  for (size_t li = 0; li < spansOfLines.size(); ++li) {
    const LineSpan& ls = spansOfLines[li];
    TextLine line;
    line.top = static_cast<float>(li) * result.lineHeight;
    line.baseline = line.top + static_cast<float>(ascent);
    size_t end = ls.end;
    while (end > ls.begin && IsSpace(shaper.glyphs[end - 1].cp)) --end;
    float x = 0;
    for (size_t b = ls.begin; b < end;) {
      size_t r = b;
      TextRun run;
      while (r < end && shaper.glyphs[r].face == shaper.glyphs[b].face) utf8::Append(run.text, shaper.glyphs[r++].cp);
      run.face = shaper.faces[shaper.glyphs[b].face];
      const int runStyle = static_cast<int>(shaper.glyphs[b].style);
      run.bold = runStyle & 1;
      run.italic = runStyle & 2;
      run.x = x;
      run.width = static_cast<float>(run.face->Measure(run.text));
      x += run.width;
      line.runs.push_back(std::move(run));
      b = r;
    }
    line.width = x;
    result.width = std::max(result.width, x);
    result.lines.push_back(std::move(line));
  }
  const size_t n = result.lines.size();
  result.height = n == 0 ? 0 : static_cast<float>(n - 1) * result.lineHeight + static_cast<float>(lineSkip);

  const float alignWidth = box.x > 0 ? box.x : result.width;
  const HorizontalAlign h = HorizontalOf(style.alignment);
  float dy = 0;
  if (box.y > 0) {
    switch (VerticalOf(style.alignment)) {
      case VerticalAlign::Top: break;
      case VerticalAlign::Middle: dy = (box.y - result.height) * 0.5f; break;
      case VerticalAlign::Bottom: dy = box.y - result.height; break;
    }
  }
  for (TextLine& line : result.lines) {
    switch (h) {
      case HorizontalAlign::Left: line.x = 0; break;
      case HorizontalAlign::Center: line.x = (alignWidth - line.width) * 0.5f; break;
      case HorizontalAlign::Right: line.x = alignWidth - line.width; break;
    }
    line.top += dy;
    line.baseline += dy;
  }
  result.fits = (box.y <= 0 || result.height <= box.y + 0.5f) && (box.x <= 0 || result.width <= box.x + 0.5f);
  return result;
}

}  // namespace

bool ParseTextAlignment(std::string_view name, TextAlignment& out) {
  for (size_t i = 0; i < std::size(kAlignmentNames); ++i) {
    if (kAlignmentNames[i] == name) {
      out = static_cast<TextAlignment>(i);
      return true;
    }
  }
  return false;
}

std::string_view ToString(TextAlignment a) { return kAlignmentNames[static_cast<int>(a)]; }

void from_json(const nlohmann::json& j, TextAlignment& a) {
  if (!j.is_string() || !ParseTextAlignment(j.get<std::string>(), a)) {
    throw nlohmann::json::other_error::create(501, "alignment must be one of UpperLeft ... LowerRight", &j);
  }
}

void to_json(nlohmann::json& j, const TextAlignment& a) { j = std::string(ToString(a)); }

std::string TextLine::Text() const {
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}

std::vector<std::string> TextLayoutResult::LineTexts() const {
  std::vector<std::string> out;
  for (const TextLine& l : lines) out.push_back(l.Text());
  return out;
}

TextLayoutResult LayoutText(FontCache& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
  const FontFamily* family = fonts.Family(style.font);
  if (!family || text.empty()) return {};
  const std::vector<RichSpan> spans = ParseRichText(text, style.bold, style.italic, style.richText);
  const auto toPixels = [](float size) {
    return std::isfinite(size) ? std::clamp(static_cast<int>(std::lround(size)), 1, 1024) : 1;
  };
  const int pixels = toPixels(style.fontSize);
  TextLayoutResult best = LayoutAt(fonts, *family, spans, style, box, pixels);
  if (!style.autoShrink || best.fits || box.x <= 0 || box.y <= 0) return best;

  // The largest size that fits, by bisection between the minimum and the asked size.
  int lo = std::min(toPixels(style.minFontSize), pixels), hi = pixels - 1;
  TextLayoutResult fallback = LayoutAt(fonts, *family, spans, style, box, lo);
  if (!fallback.fits) return fallback;
  best = std::move(fallback);
  ++lo;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    TextLayoutResult r = LayoutAt(fonts, *family, spans, style, box, mid);
    if (r.fits) {
      best = std::move(r);
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace eng
