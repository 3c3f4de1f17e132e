/*
 * Finds sprite files by name, decodes them and keeps their textures. Lookup settles once what a
 * name is, and Texture then picks a raster that suits the size drawn or has Rasterize and
 * AddRaster make one. Use is stamped with a frame number, by which EndFrame drops idle rasters
 * and, over the byte budget, the least recently used.
 */
#include "engine/render/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_file.h"

namespace eng {

namespace {
constexpr int kMaxRastersPerSprite = 3;
constexpr uint64_t kIdleFrames = 600;  // about ten seconds unused
constexpr float kMaxSide = kMaxImageSide;  // rasterised pixels, longest side
constexpr float kMinSide = 8;
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* sdl, Resources& resources, uint32_t textureFormat)
    : sdl_(sdl), resources_(resources), textureFormat_(textureFormat) {}

SpriteCache::~SpriteCache() { Clear(); }

void SpriteCache::Clear() {
  for (auto& [name, e] : entries_) {
    for (Raster& r : e.rasters) Free(r);
  }
  entries_.clear();
  bytes_ = 0;
}

// Subtracts exactly what AddRaster added, four bytes a pixel. The null texture marks the raster as
// dead; removing it from its vector is left to the caller.
void SpriteCache::Free(Raster& r) {
  if (r.texture) {
    SDL_DestroyTexture(r.texture);
    bytes_ -= static_cast<size_t>(r.width) * r.height * 4;
    r.texture = nullptr;
  }
}

// Failures are stored like successes, so a missing or broken file is searched for and logged once,
// until Clear empties the table.
SpriteCache::Entry& SpriteCache::Lookup(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry& e = entries_[std::string(name)];
  // Resolve refuses (and logs) names that would leave the data folder.
  auto path = resources_.FindFile(name, {".svg", ".png"});
  if (!path) {
    e.kind = Entry::Kind::Missing;
    return e;
  }
  e.path = *path;
  auto bytes = ReadFile(*path);
  if (!bytes) {
    log::Error("Cannot read sprite ", name, " (", path->string(), ")");
    e.kind = Entry::Kind::Broken;
    return e;
  }
  // The declared size is read before anything is decoded: an absurd one must not reach the
  // image library's allocation.
  std::string error;
  if (path->extension() == ".svg") {
    if (auto size = SvgDeclaredSize(*bytes)) {
      e.natural = *size;
      // SVG source is kept because it may be rasterised at several sizes. PNG bytes are dropped
      // after measuring and read again by Rasterize.
      e.svg = std::move(*bytes);
      e.kind = Entry::Kind::Svg;
    } else {
      log::Error("Cannot decode sprite ", path->string(), ": it declares no size (width and height, or a viewBox)");
      e.kind = Entry::Kind::Broken;
    }
  } else if (auto size = AcceptedPngSize(*bytes, error); !size) {
    log::Error("Cannot decode sprite ", path->string(), ": ", error);
    e.kind = Entry::Kind::Broken;
  } else {
    e.natural = *size;
    e.kind = Entry::Kind::Png;
  }
  return e;
}

// Takes over `surface` and frees it on every path. The returned pointer goes into the entry's
// vector, so it holds only until that vector next changes.
SpriteCache::Raster* SpriteCache::AddRaster(Entry& e, SDL_Surface* surface, float scale) {
  if (surface->format->format != textureFormat_) {
    // Converted once here rather than on every blend; kept as it is if that fails.
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, textureFormat_, 0)) {
      SDL_FreeSurface(surface);
      surface = converted;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, surface);
  const int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    log::Error("Cannot make a texture of ", e.path.string(), ": ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Makes room before adding, so the new raster cannot be the one evicted.
  if (e.rasters.size() >= kMaxRastersPerSprite) {
    auto oldest = std::min_element(e.rasters.begin(), e.rasters.end(),
                                   [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
    Free(*oldest);
    e.rasters.erase(oldest);
  }
  e.rasters.push_back(Raster{texture, w, h, scale, frame_});
  bytes_ += static_cast<size_t>(w) * h * 4;
  return &e.rasters.back();
}

SpriteCache::Raster* SpriteCache::Rasterize(Entry& e, float scale) {
  SDL_Surface* surface = nullptr;
  std::string error;
  // Counted before decoding, so a failed attempt also shows up as a change in the renderer's
  // digest.
  ++rasterizations_;
  if (e.kind == Entry::Kind::Png) {
    if (auto bytes = ReadFile(e.path)) {
      surface = DecodePng(*bytes, error);
    } else {
      error = "it cannot be read";
    }
  } else {
    // The small subtraction absorbs float error: 100 at scale 1.00001 is 100.001, which would
    // otherwise round up to 101 pixels.
    const int width = std::max(1, static_cast<int>(std::ceil(e.natural.x * scale - 0.01f)));
    surface = DecodeSvg(e.svg, e.natural, width, error);
  }
  if (!surface) {
    log::Error("Cannot decode sprite ", e.path.string(), ": ", error);
    // A broken entry is turned away by EnsureNatural from now on, so the failed decode is not
    // repeated at each draw.
    e.kind = Entry::Kind::Broken;
    return nullptr;
  }
  return AddRaster(e, surface, scale);
}

bool SpriteCache::EnsureNatural(Entry& e) {
  if (e.kind != Entry::Kind::Svg && e.kind != Entry::Kind::Png) return false;
  if (e.natural.x > 0) return true;
  return Rasterize(e, 1.f) != nullptr;
}

Vec2 SpriteCache::NaturalSize(std::string_view name) {
  Entry& e = Lookup(name);
  return EnsureNatural(e) ? e.natural : Vec2{};
}

bool SpriteCache::Has(std::string_view name) {
  const Entry& e = Lookup(name);
  return e.kind == Entry::Kind::Svg || e.kind == Entry::Kind::Png;
}

SDL_Texture* SpriteCache::Texture(std::string_view name, Vec2 pixels) {
  Entry& e = Lookup(name);
  if (e.kind == Entry::Kind::Missing) {
    if (!e.warned) {
      e.warned = true;
      log::Warning("Missing sprite \"", name, "\": nothing drawn");
    }
    return nullptr;
  }
  if (!EnsureNatural(e)) return nullptr;
  if (e.kind == Entry::Kind::Png) {
    // A PNG is decoded at its own size whatever the draw needs, so its first raster serves every
    // request.
    Raster* r = e.rasters.empty() ? Rasterize(e, 1.f) : &e.rasters.front();
    if (!r) return nullptr;
    r->lastUse = frame_;
    return r->texture;
  }
  // SVG: the scale of the natural size this draw needs, within sane raster sizes.
  const float longest = std::max(e.natural.x, e.natural.y);
  // The limits apply to the longest side: for a 100 by 50 sprite the smallest scale is 8 / 100 =
  // 0.08.
  const float kMin = kMinSide / longest, kMax = kMaxSide / longest;
  float need = std::max(pixels.x / e.natural.x, pixels.y / e.natural.y);
  if (!std::isfinite(need)) need = 1;
  need = std::clamp(need, kMin, kMax);
  Raster* best = nullptr;
  for (Raster& r : e.rasters) {
    // A raster may be up to twice as large as needed, and the smallest that fits wins. The 0.999
    // accepts one that falls short only by rounding.
    if (r.scale >= need * 0.999f && r.scale <= need * 2.f && (!best || r.scale < best->scale)) best = &r;
  }
  if (!best) {
    // Rounds up to the next half power of two, so a slow zoom does not rasterise every frame: a
    // need of 1.2 gives about 1.41, which serves until the need passes that.
    float step = std::pow(2.f, std::ceil(std::log2(need) * 2.f) / 2.f);
    best = Rasterize(e, std::clamp(step, need, kMax));
    if (!best) return nullptr;
  }
  best->lastUse = frame_;
  return best->texture;
}

// Drops idle rasters first and looks at the budget only afterwards, so the sort is skipped in
// frames that are within it.
void SpriteCache::EndFrame() {
  ++frame_;
  std::vector<std::pair<uint64_t, std::pair<Entry*, size_t>>> live;
  for (auto& [name, e] : entries_) {
    for (Raster& r : e.rasters) {
      if (r.lastUse + kIdleFrames < frame_) Free(r);
    }
    std::erase_if(e.rasters, [](const Raster& r) { return r.texture == nullptr; });
  }
  if (bytes_ <= budget_) return;
  // Over budget: free the least recently used until under it.
  for (auto& [name, e] : entries_) {
    for (size_t i = 0; i < e.rasters.size(); ++i) live.push_back({e.rasters[i].lastUse, {&e, i}});
  }
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [use, where] : live) {
    // `frame_` has already moved on, so what was just drawn carries `frame_ - 1`. The list runs
    // from oldest to newest, so nothing after such a raster can go either, and the total may stay
    // over budget.
    if (bytes_ <= budget_ || use + 1 >= frame_) break;  // never what this frame drew
    // Only freed here: erasing now would shift the indices that `live` still holds. The loop below
    // removes the dead rasters.
    Free(where.first->rasters[where.second]);
  }
  for (auto& [name, e] : entries_) {
    std::erase_if(e.rasters, [](const Raster& r) { return r.texture == nullptr; });
  }
}

}  // namespace eng
