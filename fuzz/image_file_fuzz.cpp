// Sprite files are outside input: the declared-size readers of SVG and PNG, and decoding the
// way the sprite cache does (an SVG drawn small; a PNG of accepted size).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/image_file.h"

// SDL_image 2.6 keeps the parsed picture of an SVG it reads as zero-sized (16 bytes, its own
// leak); files our reader and the library's read differently reach it. Full stacks let the
// suppression name the library function rather than all of SDL.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:IMG_LoadSizedSVG_RW\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // SDL keeps its error text in a buffer made on first use and kept for the thread's life;
  // made here, it is not taken for a leak of the first run that fails.
  SDL_SetError("none");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto natural = eng::SvgDeclaredSize(bytes);
  if (SDL_Surface* s = eng::DecodeSvg(bytes, natural, 24, error)) {
    if (s->w > eng::kMaxImageSide || s->h > eng::kMaxImageSide) __builtin_trap();
    SDL_FreeSurface(s);
  }
  // Large accepted PNGs only slow the search; their header checks have run above.
  if (const auto png = eng::AcceptedPngSize(bytes, error); png && png->x * png->y <= 256 * 256) {
    if (SDL_Surface* s = eng::DecodePng(bytes, error)) SDL_FreeSurface(s);
  }
  return 0;
}
