/*
 * Asks SDL for display sizes and answers with an empty result when video is not running.
 */
#include "engine/platform/display.h"

#include <SDL.h>

namespace eng::platform {

std::vector<PixelSize> DisplayModes(int display) {
  std::vector<PixelSize> out;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return out;
  const int n = SDL_GetNumDisplayModes(display);
  // On failure SDL returns a negative count, so the loop does not run; a mode that cannot be read
  // is skipped.
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) out.push_back({mode.w, mode.h});
  }
  return out;
}

std::optional<PixelSize> DesktopSize(int display) {
  SDL_DisplayMode mode;
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(display, &mode) != 0) return std::nullopt;
  return PixelSize{mode.w, mode.h};
}

}  // namespace eng::platform
