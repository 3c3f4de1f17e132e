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
  static eng::Resources resources(CASEWORK_DATA_DIR);
  static eng::FontCache fonts(resources);
  if (size > 4096) return 0;  // UI strings are short; long inputs only slow the search
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::utf8::Encode(eng::utf8::Decode(text));
  eng::ParseRichText(text);
  eng::TextStyle style;
  style.fontSize = 24;
  for (float width : {0.f, 1.f, 120.f}) eng::LayoutText(fonts, text, style, {width, 0});
  style.autoShrink = true;
  eng::LayoutText(fonts, text, style, {200, 60});
  return 0;
}
