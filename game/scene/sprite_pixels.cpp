/*
 * Turns a sprite name into decoded RGBA32 pixels held by an owning pointer. The name is checked,
 * resolved to a file, read, decoded as SVG or PNG and then converted. A failure at any of these
 * steps is logged and gives nullptr, so callers must test the result.
 */
#include "game/scene/sprite_pixels.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_file.h"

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
  // Decoded through the engine's checks: a declared size must not reach the image library.
  SDL_Surface* raw = nullptr;
  // Stays as the logged reason when ReadFile gives nothing, since no decoder runs then.
  std::string error = "it cannot be read";
  if (auto bytes = eng::ReadFile(*path)) {
    raw = path->extension() == ".svg" ? eng::DecodeSvg(*bytes, eng::SvgDeclaredSize(*bytes), width, error)
                                      : eng::DecodePng(*bytes, error);
  }
  if (!raw) {
    eng::log::Error("Cannot decode sprite ", path->string(), ": ", error);
    return nullptr;
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  // The conversion makes a new surface, so the decoded one is freed here whether or not it worked.
  SDL_FreeSurface(raw);
  if (!converted) eng::log::Error("Cannot convert sprite ", path->string(), ": ", SDL_GetError());
  return converted;
}

}  // namespace game
