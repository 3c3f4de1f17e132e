#pragma once
// A sprite resource read into memory as RGBA pixels: for the cursor pictures and for the alpha
// test of Pixmap, which need the picture itself rather than a texture.
#include <memory>
#include <string_view>

struct SDL_Surface;

namespace eng {
class Resources;
}

namespace game {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The sprite (".svg" or ".png") as an RGBA32 surface; an SVG is drawn `width` pixels wide (its
// own size when 0; a PNG keeps its size). nullptr, logged, when it is missing or unreadable.
SurfacePtr LoadSpritePixels(eng::Resources& resources, std::string_view sprite, int width = 0);

}  // namespace game
