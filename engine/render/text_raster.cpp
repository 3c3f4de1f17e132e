/*
 * Draws a laid-out text into one white bitmap with alpha. A first pass renders the runs to
 * surfaces of their own and grows a box around them; a second blits them into a single surface of
 * that box's size. The box's corner is returned as the origin, which places the bitmap in the
 * layout's coordinates.
 */
#include "engine/render/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kMaxSide = 8192;  // what renderers can hold as one texture
}

TextBitmap RasterizeText(const TextLayoutResult& layout) {
  struct Piece {
    SDL_Surface* surface;
    int x, y;
  };
  std::vector<Piece> pieces;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const SDL_Color white{255, 255, 255, 255};
  for (const TextLine& line : layout.lines) {
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(run.face->ttf(), run.text.c_str(), white);
      if (!s) {
        log::Warning("Cannot draw text \"", run.text, "\": ", TTF_GetError());
        continue;
      }
      const int x = static_cast<int>(std::lround(line.x + run.x));
      // The layout gives the baseline but a blit needs the top: baseline 40 with ascent 30 puts
      // the piece at y 10.
      const int y = static_cast<int>(std::lround(line.baseline)) - run.face->ascent();
      // The first piece sets the box outright; growing it from the zeros would always take in the
      // layout's corner.
      if (pieces.empty()) {
        x0 = x, y0 = y, x1 = x + s->w, y1 = y + s->h;
      } else {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x + s->w), y1 = std::max(y1, y + s->h);
      }
      pieces.push_back({s, x, y});
    }
  }
  TextBitmap out;
  if (pieces.empty()) return out;
  const int w = std::min(x1 - x0, kMaxSide), h = std::min(y1 - y0, kMaxSide);
  SDL_Surface* target = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (target) {
    // Transparent white underneath, so blending the glyph edges keeps them white.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    for (const Piece& p : pieces) {
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
      SDL_Rect dst{p.x - x0, p.y - y0, p.surface->w, p.surface->h};
      SDL_BlitSurface(p.surface, nullptr, target, &dst);
    }
    out.surface = target;
    out.origin = {static_cast<float>(x0), static_cast<float>(y0)};
  } else if (w > 0 && h > 0) {
    log::Error("Cannot make a text bitmap: ", SDL_GetError());
  }
  // The pieces are only sources for the blit, so they are freed whether or not the target was
  // made.
  for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
  return out;
}

}  // namespace eng
