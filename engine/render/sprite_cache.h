#pragma once
// Sprite textures by resource name ("Sprites/Items/DogItems/Plunger" is the file
// data/Sprites/Items/DogItems/Plunger.svg, or .png). SVGs are rasterised near the size they are
// drawn at, in steps of a factor of sqrt(2), a few sizes per sprite; a texture up to twice the
// needed size is reused rather than rasterising again. Textures unused for a while, or beyond a
// memory budget, are let go and made again when next drawn.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class Resources;

class SpriteCache {
 public:
  // Rasters are kept in `textureFormat` (the screen's, with alpha): a texture in another
  // layout is converted on every draw.
  SpriteCache(SDL_Renderer* sdl, Resources& resources, uint32_t textureFormat);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // A texture to draw `name` about `pixels` big on screen; nullptr when the sprite does not
  // exist (a warning the first time for each name) or cannot be read (an error, once).
  SDL_Texture* Texture(std::string_view name, Vec2 pixels);
  // Declared size of an SVG, pixel size of a PNG; {0,0} when missing.
  Vec2 NaturalSize(std::string_view name);
  bool Has(std::string_view name);

  // Ages textures and frees the stale ones. Once per frame.
  void EndFrame();
  void Clear();
  void SetBudget(size_t bytes) { budget_ = bytes; }

  int rasterizations() const { return rasterizations_; }  // SVG and PNG decodes so far
  size_t textureBytes() const { return bytes_; }

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float scale = 1;  // of the natural size
    uint64_t lastUse = 0;
  };
  struct Entry {
    enum class Kind { Unknown, Missing, Broken, Svg, Png } kind = Kind::Unknown;
    std::filesystem::path path;
    std::string svg;  // the file, kept to rasterise other sizes
    Vec2 natural;
    std::vector<Raster> rasters;
    bool warned = false;
  };
  Entry& Lookup(std::string_view name);
  bool EnsureNatural(Entry& e);
  Raster* Rasterize(Entry& e, float scale);
  Raster* AddRaster(Entry& e, SDL_Surface* surface, float scale);
  void Free(Raster& r);

  SDL_Renderer* sdl_;
  Resources& resources_;
  uint32_t textureFormat_;
  std::map<std::string, Entry, std::less<>> entries_;
  uint64_t frame_ = 0;
  size_t bytes_ = 0;
  size_t budget_ = size_t{512} << 20;
  int rasterizations_ = 0;
};

}  // namespace eng
