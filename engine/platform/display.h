#pragma once
// The displays' sizes: what a desktop player can choose the window's size from.
#include <optional>
#include <vector>

namespace eng::platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The modes display `display` offers, in the system's order (largest first), repeats kept.
// Empty when video is not running or the display is unknown.
std::vector<PixelSize> DisplayModes(int display);
// The desktop's own size on `display`; nullopt when video is not running or the display is unknown.
std::optional<PixelSize> DesktopSize(int display);

}  // namespace eng::platform
