#pragma once
// What the game asks of the system it runs on, apart from windows and input: the player's
// languages, a web page opened in their browser, the screen kept awake.
#include <string>
#include <string_view>
#include <vector>

namespace eng::platform {

// The system's preferred locales, most preferred first, as "ll" or "ll_CC" ("pt_BR"); empty
// when the system says nothing.
std::vector<std::string> PreferredLocales();

// Opens `url` in the system's browser. False, with `error` saying why, when it cannot.
bool OpenUrl(const std::string& url, std::string& error);

// Keeps the screen from blanking while the game runs in a window.
void KeepScreenOn();

}  // namespace eng::platform
