#include "engine/ui/text.h"

#include "engine/render/renderer.h"

namespace eng {

CASEWORK_COMPONENT(Text);

TextStyle Text::Style() const {
  TextStyle s;
  s.font = font;
  s.fontSize = fontSize;
  s.bold = bold;
  s.italic = italic;
  s.alignment = alignment;
  s.wrap = wrap;
  s.balance = balance;
  s.lineSpacing = lineSpacing;
  s.richText = richText;
  s.autoShrink = autoShrink;
  s.minFontSize = minFontSize;
  if (textScale != 1 && textScale > 0) {
    s.fontSize = fontSize * textScale;
    if (!autoShrink) s.minFontSize = fontSize;
    s.autoShrink = true;
  }
  return s;
}

void Text::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
  Color tint = color;
  tint.a *= alpha;
  renderer.DrawText(this, text, Style(), toCanvas, LocalRect(), tint);
}

TextLayoutResult Text::Layout(FontCache& fonts) const {
  const Rect r = LocalRect();
  return LayoutText(fonts, text, Style(), {r.w, r.h});
}

Vec2 Text::PreferredSize(FontCache& fonts) const {
  const Rect r = LocalRect();
  const TextLayoutResult layout = LayoutText(fonts, text, Style(), {r.w, 0});
  return {layout.width, layout.height};
}

}  // namespace eng
