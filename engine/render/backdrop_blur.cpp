/*
 * Shows a blurred copy of the pixels already on the screen behind the object's rect, then a tinted
 * veil over it. With a fingerprint probe, Draw records a digest of the backdrop and passes on the
 * veil alone; without one it decides whether the stored blur still fits. When it does not, Refresh
 * reads the screen and fills blurred_ through BoxBlur. The stored area, radius, frame and digest
 * describe that image, so they must change together with it.
 */
#include "engine/render/backdrop_blur.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/renderer.h"

namespace eng {

CASEWORK_COMPONENT(BackdropBlur);

namespace {

// The backdrop is blurred at a quarter of its size: four times fewer pixels each way, and the
// scaling up when drawn smooths it further.
constexpr int kShrink = 4;

// One pass of a running-sum box blur along a line of `count` pixels `stride` apart.
void BlurLine(uint32_t* line, int count, int stride, int radius, std::vector<uint32_t>& scratch) {
  // The line is copied first because the loop overwrites pixels that are still to be subtracted
  // from the sum.
  scratch.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) scratch[static_cast<size_t>(i)] = line[i * stride];
  const int window = 2 * radius + 1;
  for (int channel = 0; channel < 32; channel += 8) {
    int sum = 0;
    // Positions beyond either end repeat the edge pixel, so the window always holds 2 * radius + 1
    // samples. With radius 1 and values 0, 30, 60 the sums are 30, 90 and 150, giving 10, 30 and
    // 50.
    auto at = [&](int i) { return static_cast<int>((scratch[static_cast<size_t>(std::clamp(i, 0, count - 1))] >> channel) & 0xff); };
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
      uint32_t& px = line[i * stride];
      px = (px & ~(0xffu << channel)) | (static_cast<uint32_t>(sum / window) << channel);
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
}

}  // namespace

void BackdropBlur::BoxBlur(std::vector<uint32_t>& pixels, int width, int height, int r, int passes) {
  if (r <= 0 || width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  std::vector<uint32_t> scratch;
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < height; ++y) BlurLine(&pixels[static_cast<size_t>(y) * static_cast<size_t>(width)], width, 1, r, scratch);
    for (int x = 0; x < width; ++x) BlurLine(&pixels[static_cast<size_t>(x)], height, width, r, scratch);
  }
}

void BackdropBlur::Refresh(Renderer& renderer, int x, int y, int w, int h) {
  std::vector<uint32_t> full(static_cast<size_t>(w) * static_cast<size_t>(h));
  const SDL_Rect area{x, y, w, h};
  if (SDL_RenderReadPixels(renderer.sdl(), &area, SDL_PIXELFORMAT_ARGB8888, full.data(), w * 4) != 0) {
    static bool warned = false;
    if (!warned) {
      warned = true;
      log::Warning("Backdrop blur: the frame cannot be read back (", SDL_GetError(), "); the veil shows alone");
    }
    // Without a reading Draw shows the veil alone, and the next drawn frame tries again because no
    // stored area counts as matching.
    hasBlurred_ = false;
    return;
  }
  blurredW_ = w / kShrink;
  blurredH_ = h / kShrink;
  blurred_.assign(static_cast<size_t>(blurredW_) * static_cast<size_t>(blurredH_), 0);
  for (int sy = 0; sy < blurredH_; ++sy) {
    for (int sx = 0; sx < blurredW_; ++sx) {
      // Takes one pixel near the middle of each 4 by 4 block: sx 0 reads column 2, sx 1 column 6.
      // Alpha is forced to opaque, so the fade comes from Draw's alpha alone.
      blurred_[static_cast<size_t>(sy * blurredW_ + sx)] =
          full[static_cast<size_t>(sy * kShrink + kShrink / 2) * static_cast<size_t>(w) +
               static_cast<size_t>(sx * kShrink + kShrink / 2)] | 0xff000000u;
    }
  }
  // The radius is in canvas pixels: on screen it scales with the canvas, then shrinks.
  const float screenPerCanvas = std::abs(renderer.CanvasToScreen().a);
  // A radius of 12 at one screen pixel per canvas pixel gives 12 / 4 / 2 = 1.5, rounded to 2. The
  // minimum of 1 matters because BoxBlur does nothing at 0.
  BoxBlur(blurred_, blurredW_, blurredH_, std::max(1, static_cast<int>(std::lround(radius * screenPerCanvas / kShrink / 2))), 3);
  areaX_ = x;
  areaY_ = y;
  areaW_ = w;
  areaH_ = h;
  blurredRadius_ = radius;
  readFrame_ = renderer.frame();
  hasBlurred_ = true;
}

void BackdropBlur::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
  const Rect local = LocalRect();
  const Affine toScreen = renderer.CanvasToScreen() * toCanvas;
  const Vec2 a = toScreen.Apply({local.x, local.y + local.h});
  const Vec2 b = toScreen.Apply({local.x + local.w, local.y});
  if (FrameFingerprint* probe = renderer.probe()) {
    // No drawing now: note what lies behind, and whether the glass shows an older reading of it.
    backdropDigest_ = probe->value();
    probedAt_ = renderer.frame();
    probe->Add('G');
    probe->Add(radius);
    probe->Add(alpha);
    // The frame number keeps this fingerprint from equalling the last one, so the frame is drawn
    // and the reading can catch up.
    if (radius > 0 && (!hasBlurred_ || readDigest_ != backdropDigest_)) probe->Add(renderer.frame());
    DrawVeil(renderer, toCanvas, alpha);
    return;
  }
  int outW = 0, outH = 0;
  SDL_Renderer* sdl = renderer.sdl();
  if (radius > 0 && alpha > 0 && sdl && SDL_GetRendererOutputSize(sdl, &outW, &outH) == 0) {
    // Rounds outwards and clips to the output, so partly covered pixels are read too. Min and max
    // of the two corners also handle a flipped axis.
    SDL_Rect area{static_cast<int>(std::floor(std::max(0.f, std::min(a.x, b.x)))),
                  static_cast<int>(std::floor(std::max(0.f, std::min(a.y, b.y)))), 0, 0};
    area.w = std::min(outW, static_cast<int>(std::ceil(std::max(a.x, b.x)))) - area.x;
    area.h = std::min(outH, static_cast<int>(std::ceil(std::max(a.y, b.y)))) - area.y;
    // Anything smaller, including an area off the screen whose size came out negative, would give
    // a blurred image of no pixels.
    if (area.w >= kShrink && area.h >= kShrink) {
      const bool sameArea = hasBlurred_ && area.x == areaX_ && area.y == areaY_ && area.w == areaW_ && area.h == areaH_;
      // A digest from an earlier frame says nothing about this one, so it counts just when the
      // probe ran in this frame.
      const bool probed = probedAt_ == renderer.frame();
      const bool current = sameArea && radius == blurredRadius_ && (probed ? readDigest_ == backdropDigest_ : false);
      // A reading from frame 10 serves frames 11 and 12 even if the backdrop changed; frame 13
      // reads again unless the digest still matches.
      const bool recent = sameArea && radius == blurredRadius_ && renderer.frame() - readFrame_ < kRefreshFrames;
      if (!current && !recent) {
        Refresh(renderer, area.x, area.y, area.w, area.h);
        readDigest_ = probed ? backdropDigest_ : 0;
      }
      if (hasBlurred_) {
        SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, blurredW_, blurredH_);
        if (tex) {
          SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
          SDL_UpdateTexture(tex, nullptr, blurred_.data(), blurredW_ * 4);
          // The texture covers the area read, in this object's local space.
          const Affine toLocal = toScreen.Inverse();
          const Vec2 p0 = toLocal.Apply({static_cast<float>(areaX_), static_cast<float>(areaY_ + areaH_)});
          const Vec2 p1 = toLocal.Apply({static_cast<float>(areaX_ + areaW_), static_cast<float>(areaY_)});
          const Rect covered{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
          renderer.DrawTexture(tex, toCanvas, covered, {0, 0, 1, 1}, Color{1, 1, 1, alpha});
          SDL_DestroyTexture(tex);
        }
      }
    }
  }
  DrawVeil(renderer, toCanvas, alpha);
}

void BackdropBlur::DrawVeil(Renderer& renderer, const Affine& toCanvas, float alpha) {
  Color tint = color;
  tint.a *= alpha;
  if (sprite.empty()) {
    renderer.DrawRect(toCanvas, LocalRect(), tint);
  } else {
    renderer.DrawSprite(sprite, toCanvas, LocalRect(), tint);
  }
}

}  // namespace eng
