/*
 * Splits marked-up text into runs of one style in a single pass. ParseRichText gathers characters
 * until ReadTag recognises a tag, closes the run under the style in force so far and only then
 * changes the nesting depth. StripRichText joins the same runs, so both agree on what counts as a
 * tag.
 */
#include "engine/render/rich_text.h"

#include <cctype>

namespace eng {

namespace {

enum class Tag { None, OpenBold, CloseBold, OpenItalic, CloseItalic };

// The tag starting at text[pos] ('<'), and its length.
Tag ReadTag(std::string_view text, size_t pos, size_t& length) {
  static constexpr struct {
    std::string_view name;
    Tag tag;
  } kTags[] = {{"<b>", Tag::OpenBold}, {"</b>", Tag::CloseBold}, {"<i>", Tag::OpenItalic}, {"</i>", Tag::CloseItalic}};
  for (const auto& t : kTags) {
    if (pos + t.name.size() > text.size()) continue;
    bool same = true;
    for (size_t i = 0; i < t.name.size() && same; ++i) {
      // Only the text is lowered, so the names in the table must be lower case.
      same = std::tolower(static_cast<unsigned char>(text[pos + i])) == t.name[i];
    }
    if (same) {
      length = t.name.size();
      return t.tag;
    }
  }
  // `length` is left untouched here, so it has a meaning only when a tag was found.
  return Tag::None;
}

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text, bool bold, bool italic, bool rich) {
  std::vector<RichSpan> spans;
  if (!rich) {
    if (!text.empty()) spans.push_back({std::string(text), bold, italic});
    return spans;
  }
  int boldDepth = 0, italicDepth = 0;
  std::string current;
  // Joins the run to the previous span if the style is equal: "a<b></b>b" yields the single span
  // "ab". Empty runs add nothing.
  auto flushAs = [&](bool b, bool i) {
    if (current.empty()) return;
    if (!spans.empty() && spans.back().bold == b && spans.back().italic == i) spans.back().text += current;
    else spans.push_back({current, b, i});
    current.clear();
  };
  for (size_t pos = 0; pos < text.size();) {
    size_t length = 0;
    const Tag tag = text[pos] == '<' ? ReadTag(text, pos, length) : Tag::None;
    if (tag == Tag::None) {
      // An unrecognised '<' is taken as one character and reading resumes right after it, so
      // "<<b>x" shows "<" and then a bold x.
      current.push_back(text[pos++]);
      continue;
    }
    flushAs(bold || boldDepth > 0, italic || italicDepth > 0);
    switch (tag) {
      case Tag::OpenBold: ++boldDepth; break;
      // Stopping at 0 keeps a stray closing tag from cancelling a later opening one. A bold base
      // style is not switched off by closing tags.
      case Tag::CloseBold: if (boldDepth > 0) --boldDepth; break;
      case Tag::OpenItalic: ++italicDepth; break;
      case Tag::CloseItalic: if (italicDepth > 0) --italicDepth; break;
      case Tag::None: break;
    }
    pos += length;
  }
  flushAs(bold || boldDepth > 0, italic || italicDepth > 0);
  return spans;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const RichSpan& s : ParseRichText(text)) out += s.text;
  return out;
}

}  // namespace eng
