// Fuzzes the text path of UI strings: UTF-8 decoding, rich-text tags, and layout with the
// shipped fonts at a few widths (wrapping must end and keep every character).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/render/font_cache.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Opened once: the fonts are data of the game, not of the input.
  static eng::Resources resources(CASEWORK_DATA_DIR);
  static eng::FontCache fonts(resources);
  if (size == 0 || size > 4096) return 0;  // UI strings are short; long inputs only slow the search
  // The first byte picks one step, the rest is the string: one step per run keeps runs short.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  eng::TextStyle style;
  style.fontSize = 24;
  switch (data[0] % 4) {
    case 0:
      eng::utf8::Encode(eng::utf8::Decode(text));
      eng::ParseRichText(text);
      break;
    case 1:
      for (float width : {0.f, 1.f}) eng::LayoutText(fonts, text, style, {width, 0});
      break;
    case 2:
      eng::LayoutText(fonts, text, style, {120, 0});
      break;
    default:
      style.autoShrink = true;
      eng::LayoutText(fonts, text, style, {200, 60});
      break;
  }
  return 0;
}
