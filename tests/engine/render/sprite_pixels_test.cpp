// Sprite pixels read into memory: RGBA rows from the top, an SVG drawn at the asked width, and
// a missing or unsafe name refused with nothing read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/resources.h"
#include "engine/render/sprite_pixels.h"

namespace {

namespace fs = std::filesystem;

// Each test writes its own small sprite into a fresh folder and uses that as the data root, so the
// expected pixels do not depend on the shipped art.
class SpritePixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the root
    // is taken from that string afterwards.
    std::string pattern = (fs::temp_directory_path() / "casework_pixels_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "Sprites");
    // The top half red and opaque, the bottom half empty.
    std::ofstream(root_ / "Sprites" / "TopHalf.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
        << R"(<rect x="0" y="0" width="4" height="2" fill="#ff0000"/></svg>)";
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form reports a failed removal instead of throwing out of the teardown.
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

TEST_F(SpritePixelsTest, RowsRunFromTheTopFourBytesAPixel) {
  eng::Resources resources(root_);
  const auto pixels = eng::LoadSpritePixels(resources, "Sprites/TopHalf");
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 4);
  EXPECT_EQ(pixels->height, 4);
  ASSERT_EQ(pixels->rgba.size(), 4u * 4u * 4u);
  EXPECT_EQ(pixels->rgba[0], 255) << "red first";
  EXPECT_EQ(pixels->rgba[1], 0);
  EXPECT_EQ(pixels->AlphaAt(0, 0), 255);
  // The red rect covers rows 0 and 1, so (3, 1) is its last pixel.
  EXPECT_EQ(pixels->AlphaAt(3, 1), 255);
  EXPECT_EQ(pixels->AlphaAt(0, 3), 0) << "the bottom row is the empty half";
}

TEST_F(SpritePixelsTest, AnSvgIsDrawnAtTheAskedWidth) {
  eng::Resources resources(root_);
  // Asking for 32 scales the 4x4 image by eight and the height follows. The edge between the
  // halves moves from row 2 to row 16, with the probes at rows 8 and 24 in the middle of each
  // half.
  const auto pixels = eng::LoadSpritePixels(resources, "Sprites/TopHalf", 32);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width, 32);
  EXPECT_EQ(pixels->height, 32);
  EXPECT_EQ(pixels->AlphaAt(16, 8), 255);
  EXPECT_EQ(pixels->AlphaAt(16, 24), 0);
}

TEST_F(SpritePixelsTest, MissingAndUnsafeNamesGiveNothing) {
  eng::Resources resources(root_);
  for (const char* name : {"Sprites/Missing", "", "../Sprites/TopHalf", "/etc/passwd"}) {
    EXPECT_FALSE(eng::LoadSpritePixels(resources, name)) << name;
  }
}

}  // namespace
