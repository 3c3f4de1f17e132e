#pragma once
// Draws a laid-out text into a surface: white glyphs whose alpha is their coverage, so one
// bitmap serves every colour and fade (the renderer tints it when drawing).
#include "engine/core/math.h"
#include "engine/render/text_layout.h"

struct SDL_Surface;

namespace eng {

struct TextBitmap {
  SDL_Surface* surface = nullptr;  // owned by the caller; nullptr when nothing shows
  Vec2 origin;                     // its top-left corner from the box's top-left, pixels, y down
};

TextBitmap RasterizeText(const TextLayoutResult& layout);

}  // namespace eng
