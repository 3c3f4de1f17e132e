#include "game/scene/sprite_pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace game {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

SurfacePtr LoadSpritePixels(eng::Resources& resources, std::string_view sprite, int width) {
  if (sprite.empty() || !eng::Resources::IsSafeName(sprite)) {
    eng::log::Warning("Sprite name \"", sprite, "\" is not a resource name");
    return nullptr;
  }
  const auto path = resources.FindFile(sprite, {".svg", ".png"});
  if (!path) {
    eng::log::Warning("Sprite \"", sprite, "\" not found");
    return nullptr;
  }
  SDL_Surface* raw = nullptr;
  if (path->extension() == ".svg") {
    if (SDL_RWops* rw = SDL_RWFromFile(path->string().c_str(), "rb")) {
      raw = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_LoadSVG_RW(rw);
      SDL_RWclose(rw);
    }
  } else {
    raw = IMG_Load(path->string().c_str());
  }
  if (!raw) {
    eng::log::Error("Cannot decode sprite ", path->string(), ": ", IMG_GetError());
    return nullptr;
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  if (!converted) eng::log::Error("Cannot convert sprite ", path->string(), ": ", SDL_GetError());
  return converted;
}

}  // namespace game
