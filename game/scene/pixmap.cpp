/*
 * Keeps a copy of a UI image's alpha and answers from it whether a tap goes through. LoadMask
 * fills the copy, from Start or from a PassesThrough that finds the sprite name changed;
 * PassesThrough then maps the point to one pixel and tests it. An empty mask means no readable
 * picture, and the image then blocks taps everywhere.
 */
#include "game/scene/pixmap.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_pixels.h"
#include "engine/runtime/engine.h"
#include "engine/ui/image.h"

namespace game {

CASEWORK_COMPONENT(Pixmap);

namespace {
constexpr int kMaxMaskPixels = 1024;  // an SVG is read at most this wide
}

void Pixmap::Start() { LoadMask(); }

void Pixmap::LoadMask() {
  eng::Image* image = gameObject().GetComponent<eng::Image>();
  // Recorded before the early returns, so a sprite that cannot be read is not tried again on every
  // tap.
  loaded_ = true;
  loadedSprite_ = image ? image->sprite : std::string();
  alpha_.clear();
  width_ = height_ = 0;
  if (!image || image->sprite.empty() || !world().engine()) return;
  const int wanted = std::clamp(static_cast<int>(gameObject().transform.size.x), 1, kMaxMaskPixels);
  const std::optional<eng::SpritePixels> pixels =
      eng::LoadSpritePixels(world().engine()->resources(), image->sprite, wanted);
  if (!pixels) return;
  width_ = pixels->width;
  height_ = pixels->height;
  alpha_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) alpha_[static_cast<size_t>(y) * width_ + x] = pixels->AlphaAt(x, y);
  }
}

bool Pixmap::PassesThrough(eng::Vec2 localPoint) {
  eng::Image* image = gameObject().GetComponent<eng::Image>();
  if (!image) return false;
  if (!loaded_ || loadedSprite_ != image->sprite) LoadMask();
  if (alpha_.empty()) return false;
  const eng::Rect r = image->preserveAspect
                          ? image->DrawnRect({static_cast<float>(width_), static_cast<float>(height_)})
                          : image->LocalRect();
  if (r.w <= 0 || r.h <= 0 || !r.Contains(localPoint)) return true;
  const float u = (localPoint.x - r.x) / r.w;
  const float v = 1.f - (localPoint.y - r.y) / r.h;  // picture rows run from the top
  // A u of 1 would give column 64 of a 64 pixel wide mask; the clamp keeps it at 63.
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(width_)), 0, width_ - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(height_)), 0, height_ - 1);
  // The limit is 127.5: alpha 127 lets the tap through, 128 stops it.
  return alpha_[static_cast<size_t>(y) * width_ + x] < kAlphaThreshold * 255.f;
}

}  // namespace game
