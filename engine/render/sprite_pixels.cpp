/*
 * Turns a sprite's resource name into tightly packed RGBA bytes in ordinary memory. The name is
 * checked and looked up, the file is decoded to an SDL surface, that surface is converted to one
 * pixel format, and its rows are copied out. A step that fails is logged and gives nullopt.
 */
#include "engine/render/sprite_pixels.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_file.h"

namespace eng {

std::optional<SpritePixels> LoadSpritePixels(Resources& resources, std::string_view sprite, int width) {
  if (sprite.empty() || !Resources::IsSafeName(sprite)) {
    log::Warning("Sprite name \"", sprite, "\" is not a resource name");
    return std::nullopt;
  }
  const auto path = resources.FindFile(sprite, {".svg", ".png"});
  if (!path) {
    log::Warning("Sprite \"", sprite, "\" not found");
    return std::nullopt;
  }
  // Decoded through the engine's checks: a declared size must not reach the image library.
  SDL_Surface* raw = nullptr;
  // Stands as the reason when ReadFile gives nothing, since no decoder then runs.
  std::string error = "it cannot be read";
  if (auto bytes = ReadFile(*path)) {
    raw = path->extension() == ".svg" ? DecodeSvg(*bytes, SvgDeclaredSize(*bytes), width, error)
                                      : DecodePng(*bytes, error);
  }
  if (!raw) {
    log::Error("Cannot decode sprite ", path->string(), ": ", error);
    return std::nullopt;
  }
  // RGBA32 fixes the byte order in memory, red first on any endianness; AlphaAt relies on it when
  // it reads byte 3 of a pixel.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!converted) {
    log::Error("Cannot convert sprite ", path->string(), ": ", SDL_GetError());
    return std::nullopt;
  }
  std::optional<SpritePixels> out;
  if (SDL_LockSurface(converted) == 0) {
    out.emplace();
    out->width = converted->w;
    out->height = converted->h;
    const size_t rowBytes = static_cast<size_t>(converted->w) * 4;
    out->rgba.resize(rowBytes * static_cast<size_t>(converted->h));
    const auto* bytes = static_cast<const uint8_t*>(converted->pixels);
    // Row by row, because a surface may pad its rows: 3 pixels take 12 bytes, but pitch can be
    // larger.
    for (int y = 0; y < converted->h; ++y) {
      std::memcpy(out->rgba.data() + static_cast<size_t>(y) * rowBytes,
                  bytes + static_cast<size_t>(y) * static_cast<size_t>(converted->pitch), rowBytes);
    }
    SDL_UnlockSurface(converted);
  } else {
    log::Error("Cannot read sprite ", path->string(), ": ", SDL_GetError());
  }
  SDL_FreeSurface(converted);
  return out;
}

}  // namespace eng
