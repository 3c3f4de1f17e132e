/*
 * Reads the size that SVG or PNG bytes declare and decodes them into SDL surfaces under a size
 * limit. For an SVG, RootTag isolates the root's attribute text, Attribute picks a value from it,
 * and Length or Number converts that; DecodeSvg then takes the resulting size as `natural` to work
 * out its drawing box. For a PNG, the size sits at fixed header offsets, and DecodePng checks it
 * itself before the library sees the bytes. The parsing helpers copy nothing: their views point
 * into the caller's text.
 */
#include "engine/render/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The start tag of the root <svg> element: "<svg" up to its closing '>', quotes respected.
// Comments, the XML declaration and a doctype before it are skipped.
std::optional<std::string_view> RootTag(std::string_view text) {
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    // Tested before the general "<!" case, because a comment may hold a '>' that would end the
    // skip too early.
    if (rest.starts_with("<!--")) {
      const size_t end = text.find("-->", at + 4);
      if (end == std::string_view::npos) return std::nullopt;
      at = end + 3;
      continue;
    }
    if (rest.starts_with("<?") || rest.starts_with("<!")) {
      // Stops on the '>' itself, and the next search goes on to a later '<'. Declarations nested
      // in a doctype are therefore skipped one by one in the same way.
      at = text.find('>', at);
      if (at == std::string_view::npos) return std::nullopt;
      continue;
    }
    // The character after the name must end it, so "<svgfoo" is not taken for the root, and
    // neither is a prefixed "<svg:svg".
    if (!rest.starts_with("<svg") || rest.size() < 5 || !(IsSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
      return std::nullopt;  // the root is something else
    }
    // Holds the open quote character, or 0 outside quotes, so a '>' inside an attribute value does
    // not end the tag.
    char quote = 0;
    for (size_t i = 4; i < rest.size(); ++i) {
      const char c = rest[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        // For "<svg/>" the result is "/", which Attribute skips as it does spaces.
        return rest.substr(4, i - 4);
      }
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// The value of attribute `name` in a start tag's attribute text.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  // Steps over whole name and value pairs, so "width" matches neither "stroke-width" nor text
  // inside another attribute's value. The first match wins, and names are compared
  // case-sensitively.
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) ++i;
    const size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
    const std::string_view attr = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') {
      if (attr.empty()) ++i;
      continue;  // an attribute without a value
    }
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size()) return std::nullopt;
    std::string_view value;
    if (tag[i] == '"' || tag[i] == '\'') {
      // Only the same quote character closes the value; the other kind may appear inside it.
      const size_t end = tag.find(tag[i], i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      value = tag.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      const size_t start = i;
      while (i < tag.size() && !IsSpace(tag[i])) ++i;
      value = tag.substr(start, i - start);
    }
    if (attr == name) return value;
  }
  return std::nullopt;
}

// A number at the start of `text`; `text` is left after it.
std::optional<double> Number(std::string_view& text) {
  while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan", which the finite check turns away. On failure
  // `text` has still lost its leading separators.
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

// A length in pixels at 96 per inch; nullopt for relative units (%, em, ex) and nonsense.
std::optional<double> Length(std::string_view text) {
  // Number leaves the unit behind in `text`: "12pt" gives 12 and "pt", hence 12 * 96 / 72 = 16
  // pixels. "2em" leaves "em", since an 'e' without digits is no exponent, and finds no unit in
  // the table.
  auto value = Number(text);
  if (!value) return std::nullopt;
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  static constexpr std::array<Unit, 7> kUnits = {{{"", 1},
                                                  {"px", 1},
                                                  {"pt", 96.0 / 72},
                                                  {"pc", 16},
                                                  {"mm", 96 / 25.4},
                                                  {"cm", 96 / 2.54},
                                                  {"in", 96}}};
  for (const Unit& u : kUnits) {
    if (text == u.name) return *value * u.pixels;
  }
  return std::nullopt;
}

// Within what the library's single-precision reading keeps as a size.
bool Usable(std::optional<double> v) { return v && *v >= 1e-3 && *v < 1e9; }

uint32_t BigEndian32(std::string_view b, size_t at) {
  // Each byte goes through uint8_t first, because a signed char of 0x80 or more would otherwise
  // spread its sign into the higher bits. The caller must make sure four bytes exist from `at`.
  return (uint32_t{static_cast<uint8_t>(b[at])} << 24) | (uint32_t{static_cast<uint8_t>(b[at + 1])} << 16) |
         (uint32_t{static_cast<uint8_t>(b[at + 2])} << 8) | uint32_t{static_cast<uint8_t>(b[at + 3])};
}

// Rounds up, so a sliver still gets one pixel, and keeps the result within 1 to kMaxImageSide.
int Pixels(double v) { return std::clamp(static_cast<int>(std::ceil(v)), 1, kMaxImageSide); }

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svg) {
  const auto tag = RootTag(svg);
  if (!tag) return std::nullopt;
  std::optional<double> width, height;
  if (auto w = Attribute(*tag, "width")) width = Length(*w);
  if (auto h = Attribute(*tag, "height")) height = Length(*h);
  // The viewBox is consulted as soon as one side is unusable, and fills only that side: width="48"
  // with viewBox "0 0 24 24" gives 48 x 24.
  if (!Usable(width) || !Usable(height)) {
    if (auto box = Attribute(*tag, "viewBox")) {
      std::string_view rest = *box;
      // The declarators run left to right, each call consuming one number from `rest`, so their
      // order must stay that of the viewBox: x, y, width, height.
      auto x = Number(rest), y = Number(rest), w = Number(rest), h = Number(rest);
      if (x && y && Usable(w) && Usable(h)) {
        if (!Usable(width)) width = w;
        if (!Usable(height)) height = h;
      }
    }
  }
  if (!Usable(width) || !Usable(height)) return std::nullopt;
  return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

std::optional<Vec2> PngDeclaredSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The 24 bytes cover the 8-byte signature, the chunk's length and type (at 8 and 12), and the
  // two sizes read below at 16 and 20.
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Vec2{static_cast<float>(BigEndian32(bytes, 16)), static_cast<float>(BigEndian32(bytes, 20))};
}

SDL_Surface* DecodeSvg(std::string_view svg, std::optional<Vec2> natural, int width, std::string& error) {
  // SDL_RWFromConstMem takes the length as an int.
  if (svg.size() > static_cast<size_t>(INT32_MAX)) {
    error = "the file is too large";
    return nullptr;
  }
  // Written as "not greater than zero" so that NaN is refused too.
  if (!natural || !(natural->x > 0) || !(natural->y > 0)) {
    error = "it declares no size (width and height, or a viewBox)";
    return nullptr;
  }
  const float longest = std::max(natural->x, natural->y);
  const double wanted = width > 0 ? width : natural->x;  // 0: the declared size
  // The smaller factor wins, so the longest side stays within the limit and the aspect is kept. A
  // 100 x 10000 picture asked for at width 100 gets 0.4096 instead of 1, and a box of 41 x 4096.
  const double scale = std::min(wanted / natural->x, static_cast<double>(kMaxImageSide) / longest);
  // The 0.01 absorbs rounding noise: 200.0001 would otherwise round up to 201 pixels.
  const int boxWidth = Pixels(natural->x * scale - 0.01);
  // One pixel of slack, so the width decides when the library reads the same size; when it
  // reads a taller picture, the height bounds it.
  const int boxHeight = std::min(Pixels(natural->y * scale) + 1, kMaxImageSide);
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // With both sides given the library draws within the box at the picture's own aspect.
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, boxWidth, boxHeight) : nullptr;
  // The sized SVG loader leaves the stream open, so it is closed here whether or not the load
  // worked. The stream reads straight from `svg`, which must stay alive until then.
  if (rw) SDL_RWclose(rw);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    error = IMG_GetError();
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  // The caller owns the surface and frees it with SDL_FreeSurface.
  return surface;
}

std::optional<Vec2> AcceptedPngSize(std::string_view bytes, std::string& error) {
  const auto size = PngDeclaredSize(bytes);
  if (!size) {
    error = "not a PNG file";
    return std::nullopt;
  }
  // Floats hold whole numbers exactly well past this limit, so the comparison is not blurred by
  // rounding.
  if (size->x <= 0 || size->y <= 0 || size->x > kMaxImageSide || size->y > kMaxImageSide) {
    // Needs 64 bits: a declared side of 4294967295 rounds to 4294967296 as a float, one more than
    // uint32_t can hold.
    error = "it declares " + std::to_string(static_cast<uint64_t>(size->x)) + "x" +
            std::to_string(static_cast<uint64_t>(size->y)) + " pixels; at most " + std::to_string(kMaxImageSide) +
            " on a side are decoded";
    return std::nullopt;
  }
  return size;
}

SDL_Surface* DecodePng(std::string_view bytes, std::string& error) {
  if (!AcceptedPngSize(bytes, error)) return nullptr;
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
    error = "the file is too large";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    // Copied into the string before the surface is freed.
    error = IMG_GetError();
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace eng
