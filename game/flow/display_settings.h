#pragma once
// The desktop's display choices: full screen or a window, and the window's size. Both are
// saved ("FullScreen", "Resolution") and applied again at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace game::DisplaySettings {

bool FullScreen();
void SetFullScreen(bool on);
// The sizes the display offers, "WIDTHxHEIGHT", largest first, each once.
std::vector<std::string> Resolutions();
std::string DesktopResolution();  // the display's own size ("" without a display)
std::string CurrentResolution();  // the stored one, else the window's size
void SetResolution(std::string_view text);
// What a previous run chose, applied to the window (nothing when nothing was chosen); from
// then on a switch by F11 or Alt+Enter is stored as well.
void ApplyStored();

}  // namespace game::DisplaySettings
