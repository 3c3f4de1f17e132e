/*
 * Finds how much of a draw list lies beneath a full-canvas UI graphic and keeps that part as a
 * texture. Decide compares the digest with the kept and previous ones; after Fill the caller draws
 * into Target and calls Filled, and after Copy it calls CopyToScreen. Losing the texture resets
 * the state, so filling starts over.
 */
#include "engine/render/backdrop_cache.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"

namespace eng {

namespace {

// Whether the item's quad, unrotated, spans the whole reference canvas (half a pixel slack).
bool CoversCanvas(const DrawItem& item) {
  if (!item.ui || item.alpha <= 0) return false;
  const Affine& m = item.toCanvas;
  if (m.b != 0 || m.c != 0) return false;
  const Rect r = item.graphic->LocalRect();
  const Vec2 p = m.Apply({r.x, r.y}), q = m.Apply({r.x + r.w, r.y + r.h});
  constexpr float kSlack = 0.5f;
  const float x0 = std::fmin(p.x, q.x), x1 = std::fmax(p.x, q.x);
  const float y0 = std::fmin(p.y, q.y), y1 = std::fmax(p.y, q.y);
  const float halfW = kCanvasWidth / 2 - kSlack, halfH = kCanvasHeight / 2 - kSlack;
  if (x0 > -halfW || x1 < halfW || y0 > -halfH || y1 < halfH) return false;
  if (!item.clipped) return true;
  const Rect& c = item.clip;
  return c.x <= -halfW && c.x + c.w >= halfW && c.y <= -halfH && c.y + c.h >= halfH;
}

}  // namespace

size_t BackdropEnd(const std::vector<DrawItem>& items) {
  for (size_t i = items.size(); i-- > 0;) {
    // With ten items and the topmost cover at index 6 the result is 7; at index 9 it is 0, without
    // looking for a lower cover.
    if (CoversCanvas(items[i])) return i + 1 < items.size() ? i + 1 : 0;
  }
  return 0;
}

BackdropCache::~BackdropCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

BackdropCache::Use BackdropCache::Decide(uint64_t digest, int width, int height) {
  if (broken_) return Use::DrawDirect;
  if (width != width_ || height != height_) {
    // A texture has a fixed size, so a new screen size needs a new one.
    Forget();
    width_ = width;
    height_ = height;
  }
  const uint64_t previous = previous_;
  previous_ = digest;
  if (filled_ && digest == kept_) return Use::Copy;
  if (digest != previous) return Use::DrawDirect;
  kept_ = digest;
  // For a new backdrop shown repeatedly the answers are DrawDirect, Fill, then Copy once Filled()
  // was called; until then the texture is not copied.
  filled_ = false;
  return Use::Fill;
}

SDL_Texture* BackdropCache::Target() {
  if (broken_) return nullptr;
  if (!texture_) {
    texture_ = SDL_CreateTexture(sdl_, format_, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture_) {
      log::Info("Backdrops are drawn every frame: no render target (", SDL_GetError(), ")");
      broken_ = true;
      return nullptr;
    }
    // An exact copy: no blending, no filtering.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  return texture_;
}

bool BackdropCache::CopyToScreen() {
  if (texture_ && SDL_RenderCopy(sdl_, texture_, nullptr, nullptr) == 0) return true;
  log::Warning("Cannot copy the backdrop: ", SDL_GetError());
  Forget();
  return false;
}

// kept_ may stay, since Decide ignores it while filled_ is false.
void BackdropCache::Forget() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  filled_ = false;
  previous_ = 0;
}

}  // namespace eng
