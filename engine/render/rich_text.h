#pragma once
// Rich-text markup of UI texts: <b>...</b> and <i>...</i>, nestable, tags in either case.
// Other text in angle brackets is shown as written; a closing tag without its opening tag
// is dropped so stray markup never shows.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct RichSpan {
  std::string text;  // UTF-8, may hold '\n'
  bool bold = false;
  bool italic = false;
  bool operator==(const RichSpan&) const = default;
};

// Splits `text` into runs of one style. `bold`/`italic` are the text's base style; tags add to
// it. With `rich` false the text is one plain span. Adjacent spans of one style are merged.
std::vector<RichSpan> ParseRichText(std::string_view text, bool bold = false, bool italic = false, bool rich = true);

// The text with the recognised tags removed.
std::string StripRichText(std::string_view text);

}  // namespace eng
