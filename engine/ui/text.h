#pragma once
// A UI text: UTF-8 with <b> and <i> tags and line breaks, wrapped to the object's rect width,
// aligned inside the rect. fontSize is in canvas pixels; the text is rasterised at the size it
// shows on screen and kept until its text, style or size changes.
#include <string>

#include "engine/render/font_cache.h"
#include "engine/render/graphic.h"
#include "engine/render/text_layout.h"

namespace eng {

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  std::string font{FontCache::kDefaultFont};  // "Roboto-Regular" or "Fonts/Roboto-Regular"
  float fontSize = 32;
  bool bold = false;
  bool italic = false;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  // Wrapped lines as even as they go, so no short last word is left alone on its line.
  bool balance = true;
  float lineSpacing = 1;
  bool richText = true;
  bool autoShrink = false;  // shrink down to minFontSize to fit the rect
  float minFontSize = 10;

  // Process-wide reading size: every text's font size times this (the player's "large text").
  // A text that no longer fits its rect at the larger size shrinks, at most back to its own size.
  static inline float textScale = 1;

  TextStyle Style() const;
  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;
  // The layout in canvas pixels, from the rect's top-left (y down).
  TextLayoutResult Layout(FontCache& fonts) const;
  // Width and height the text takes at its font size, wrapping to the rect's width.
  Vec2 PreferredSize(FontCache& fonts) const;

  static void Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field<Color>("color", &Text::color)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("balance", &Text::balance)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("autoShrink", &Text::autoShrink)
        .Field("minFontSize", &Text::minFontSize)
        .Field<bool>("raycastTarget", &Text::raycastTarget);
  }
};

}  // namespace eng
