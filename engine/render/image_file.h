#pragma once
// Sprite files decoded with their declared size read first. The image library allocates a
// file's declared size before it looks further, so a few hundred bytes declaring 60,000 x
// 60,000 pixels would take gigabytes; here such a PNG is refused, and an SVG is always drawn
// into a bounded box, whatever it declares.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct SDL_Surface;

namespace eng {

// Longest side, in pixels, of any raster made of a sprite file.
inline constexpr int kMaxImageSide = 4096;

// The size an SVG's root element declares, in pixels at 96 per inch: its width and height
// attributes, each falling back to the viewBox's. nullopt when it declares none that is
// usable (no root, no size, a percentage without a viewBox, zero, negative, not finite).
std::optional<Vec2> SvgDeclaredSize(std::string_view svg);

// The pixel size in a PNG's header. nullopt when the bytes do not start like a PNG.
std::optional<Vec2> PngDeclaredSize(std::string_view bytes);
// The PNG's size when it is one that is decoded; otherwise nullopt with `error` saying why
// (not a PNG, an empty side, or more than kMaxImageSide on a side).
std::optional<Vec2> AcceptedPngSize(std::string_view bytes, std::string& error);

// The SVG drawn `width` pixels wide (0: its declared width) at its declared aspect
// (`natural`, from SvgDeclaredSize), never more than kMaxImageSide on a side. nullptr with
// `error` when it declares no size (the library would size it by its drawing, unbounded) or
// cannot be decoded.
SDL_Surface* DecodeSvg(std::string_view svg, std::optional<Vec2> natural, int width, std::string& error);

// The PNG decoded, or nullptr with `error`: not a PNG, a declared size beyond kMaxImageSide on
// a side, or a decoding failure. Nothing is allocated for a refused size.
SDL_Surface* DecodePng(std::string_view bytes, std::string& error);

}  // namespace eng
