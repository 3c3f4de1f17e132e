#pragma once
// A sprite resource read into memory as RGBA pixels, for what needs the picture itself rather
// than a texture: a mouse cursor, an alpha test of where a picture is see-through.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class Resources;

struct SpritePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel: red, green, blue, alpha

  uint8_t AlphaAt(int x, int y) const {
    return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3];
  }
};

// The sprite (".svg" or ".png"); an SVG is drawn `width` pixels wide (its own size when 0; a
// PNG keeps its size). nullopt, logged, when it is missing or unreadable.
std::optional<SpritePixels> LoadSpritePixels(Resources& resources, std::string_view sprite, int width = 0);

}  // namespace eng
