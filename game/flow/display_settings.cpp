#include "game/flow/display_settings.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/flow/configuration_modal.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game::DisplaySettings {
namespace {

std::string SizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

SDL_Window* Window() { return HasGameEngine() ? GameEngine().window() : nullptr; }

int DisplayIndex() {
  SDL_Window* w = Window();
  const int i = w ? SDL_GetWindowDisplayIndex(w) : 0;
  return i < 0 ? 0 : i;
}

}  // namespace

bool FullScreen() { return HasGameEngine() && GameEngine().fullScreen(); }

void SetFullScreen(bool on) {
  Tools::SetPrefGlobalBool(PrefsKeys::FullScreen, on);
  if (HasGameEngine()) GameEngine().SetFullScreen(on);
}

std::vector<std::string> Resolutions() {
  std::vector<std::string> out;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return out;
  const int display = DisplayIndex();
  const int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const std::string text = SizeText(mode.w, mode.h);
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
  }
  return out;
}

std::string DesktopResolution() {
  SDL_DisplayMode mode;
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return "";
  return SizeText(mode.w, mode.h);
}

std::string CurrentResolution() {
  if (std::optional<std::string> stored = Tools::GetPrefGlobalString(PrefsKeys::Resolution)) return *stored;
  if (SDL_Window* w = Window()) {
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    return SizeText(width, height);
  }
  return DesktopResolution();
}

void SetResolution(std::string_view text) {
  const auto [w, h] = ConfigurationModal::GetResolution(text);
  if (w <= 0) {
    eng::log::Warning("Not a window size: ", text);
    return;
  }
  Tools::SetPrefGlobalString(PrefsKeys::Resolution, text);
  if (SDL_Window* window = Window(); window && !FullScreen()) SDL_SetWindowSize(window, w, h);
}

void ApplyStored() {
  if (!HasGameEngine() || !GameEngine().windowed()) return;
  if (std::optional<std::string> size = Tools::GetPrefGlobalString(PrefsKeys::Resolution)) {
    const auto [w, h] = ConfigurationModal::GetResolution(*size);
    if (w > 0) SDL_SetWindowSize(GameEngine().window(), w, h);
  }
  if (Prefs::HasKey(PrefsKeys::FullScreen)) {
    GameEngine().SetFullScreen(Tools::GetPrefGlobalBool(PrefsKeys::FullScreen, true));
  }
}

}  // namespace game::DisplaySettings
