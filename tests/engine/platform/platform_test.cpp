// What the engine asks of the system, where no display is running: no display modes, no
// desktop size, and a cursor picture that does not match its size refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/display.h"
#include "engine/platform/mouse_cursor.h"

namespace {

TEST(PlatformDisplayTest, WithoutVideoThereAreNoModesAndNoDesktopSize) {
  EXPECT_TRUE(eng::platform::DisplayModes(0).empty());
  EXPECT_FALSE(eng::platform::DesktopSize(0));
  eng::platform::ShowDefaultCursor();  // nothing to do, and no crash
}

TEST(PlatformCursorTest, APictureThatIsNotItsSizeIsRefused) {
  struct Case {
    int width, height;
    size_t bytes;
  };
  for (const Case c : {Case{0, 4, 0}, Case{4, 0, 0}, Case{-1, 4, 16}, Case{4, 4, 63}, Case{4, 4, 65}}) {
    std::string error;
    const std::vector<uint8_t> rgba(c.bytes, 255);
    EXPECT_EQ(eng::platform::MouseCursor::Make(c.width, c.height, rgba, error), nullptr) << c.width << "x" << c.height;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
