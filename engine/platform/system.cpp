/*
 * Thin calls into SDL for locales, links and the screen saver, with its failures handed back as
 * plain values.
 */
#include "engine/platform/system.h"

#include <SDL.h>

namespace eng::platform {

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The array ends at an entry with a null language, and one SDL_free releases it whole.
    for (SDL_Locale* l = locales; l->language; ++l) {
      std::string tag = l->language;
      if (l->country) tag += std::string("_") + l->country;
      out.push_back(std::move(tag));
    }
    SDL_free(locales);
  }
  return out;
}

bool OpenUrl(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
  return false;
}

void KeepScreenOn() { SDL_DisableScreenSaver(); }

}  // namespace eng::platform
