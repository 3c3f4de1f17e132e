// Sprite files with absurd or missing declared sizes: read before decoding, refused (a huge
// PNG, an SVG without a size) or drawn within bounds (a huge SVG); sound files still decode.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_cache.h"
#include "offscreen.h"

namespace {

const std::filesystem::path kRoot = std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures" / "images";

TEST(SvgDeclaredSizeTest, ReadsTheRootsWidthHeightAndViewBox) {
  struct Case {
    const char* svg;
    std::optional<eng::Vec2> size;
  };
  const Case cases[] = {
      {R"(<svg width="120" height="80"/>)", eng::Vec2{120, 80}},
      {R"(<svg xmlns="x" width='30000px' height='2.5e4'>)", eng::Vec2{30000, 25000}},
      {R"(<svg width="1in" height="2.54cm">)", eng::Vec2{96, 96}},
      {R"(<svg width="12pt" height="1pc">)", eng::Vec2{16, 16}},
      {R"(<svg viewBox="0 0 40 20">)", eng::Vec2{40, 20}},
      {R"(<svg viewBox="-5,-5, 40,20" width="50%">)", eng::Vec2{40, 20}},  // relative: the viewBox's
      {R"(<svg width="64" viewBox="0 0 40 20">)", eng::Vec2{64, 20}},
      {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n<svg\nwidth=\"7\"\nheight=\"9\">",
       eng::Vec2{7, 9}},
      {R"(<svg data-x="width='5'" width="6" height="8">)", eng::Vec2{6, 8}},
      {R"(<svg>)", std::nullopt},
      {R"(<svg width="10">)", std::nullopt},
      {R"(<svg width="-10" height="10">)", std::nullopt},
      {R"(<svg width="0" height="10">)", std::nullopt},
      {R"(<svg width="1e-50" height="10">)", std::nullopt},
      {R"(<svg width="1e400" height="10">)", std::nullopt},
      {R"(<svg width="nan" height="10">)", std::nullopt},
      {R"(<svg width="10em" height="10">)", std::nullopt},
      {R"(<svg viewBox="0 0 40">)", std::nullopt},
      {R"(<svg width="10" height="10")", std::nullopt},  // the tag never ends
      {R"(<svgx width="10" height="10">)", std::nullopt},
      {R"(<html><svg width="10" height="10">)", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = eng::SvgDeclaredSize(c.svg);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
    if (size) {
      EXPECT_NEAR(size->x, c.size->x, 0.01) << c.svg;
      EXPECT_NEAR(size->y, c.size->y, 0.01) << c.svg;
    }
  }
}

TEST(PngDeclaredSizeTest, ReadsTheHeaderAndRefusesHugeSizesBeforeDecoding) {
  const auto huge = eng::ReadFile(kRoot / "Sprites" / "Enormous.png");
  ASSERT_TRUE(huge);
  ASSERT_LT(huge->size(), 100u);
  const auto size = eng::PngDeclaredSize(*huge);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->x, 60000);
  EXPECT_EQ(size->y, 60000);
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(eng::DecodePng(*huge, error), nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));  // nothing was decoded
  EXPECT_EQ(error, "it declares 60000x60000 pixels; at most 4096 on a side are decoded");

  for (const std::string& bytes : {std::string(), std::string("BM\0\0", 4), std::string(30, '\x89')}) {
    EXPECT_FALSE(eng::PngDeclaredSize(bytes));
    EXPECT_EQ(eng::DecodePng(bytes, error), nullptr);
    EXPECT_EQ(error, "not a PNG file");
  }
}

class SpriteFileTest : public ::testing::Test {
 protected:
  rendertest::Offscreen screen{64, 64, kRoot};
  eng::SpriteCache cache{screen.sdl(), screen.resources(), SDL_PIXELFORMAT_ARGB8888};

  // The texture's pixel size, {0,0} for none.
  std::pair<int, int> TextureSize(const char* name, eng::Vec2 pixels) {
    SDL_Texture* t = cache.Texture(name, pixels);
    if (!t) return {0, 0};
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {w, h};
  }
};

TEST_F(SpriteFileTest, AHugeSvgIsDrawnWithinTheSizeCap) {
  eng::log::Capture log;
  EXPECT_EQ(cache.NaturalSize("Sprites/Huge").x, 30000);
  EXPECT_EQ(cache.rasterizations(), 0);  // the declared size needs no drawing
  // Drawn near the size asked for (the raster sizes step by sqrt(2)), square as declared.
  const auto [w, h] = TextureSize("Sprites/Huge", {100, 100});
  EXPECT_GE(w, 100);
  EXPECT_LE(w, 142);
  EXPECT_EQ(w, h);
  // Asked for more than the cap, it is drawn at the cap.
  EXPECT_EQ(TextureSize("Sprites/Huge", {30000, 30000}), std::make_pair(4096, 4096));
  EXPECT_EQ(log.Count(eng::log::Level::Error) + log.Count(eng::log::Level::Warning), 0) << log.text();
}

TEST_F(SpriteFileTest, DeclaredSizesDecideTheRasterAndUndeclaredOnesAreRefused) {
  eng::log::Capture log;
  EXPECT_EQ(TextureSize("Sprites/Tall", {20, 40}), std::make_pair(20, 40));
  EXPECT_EQ(log.Count(eng::log::Level::Error), 0) << log.text();
  // No size at all: the library would size it by its drawing (here 90000 wide).
  EXPECT_EQ(TextureSize("Sprites/Unsized", {0, 0}), std::make_pair(0, 0));
  EXPECT_EQ(cache.rasterizations(), 1);  // Tall only: Unsized is refused before drawing
  EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << log.text();
  EXPECT_TRUE(log.Contains("Unsized.svg: it declares no size")) << log.text();
}

TEST_F(SpriteFileTest, PngsAreCheckedBeforeDecoding) {
  struct Case {
    const char* name;
    std::pair<int, int> size;
    const char* error;  // "" for none
  };
  const Case cases[] = {
      {"Sprites/Small", {3, 2}, ""},
      {"Sprites/Enormous", {0, 0}, "Enormous.png: it declares 60000x60000 pixels"},
      {"Sprites/NotPng", {0, 0}, "NotPng.png: not a PNG file"},
  };
  for (const Case& c : cases) {
    eng::log::Capture log;
    EXPECT_EQ(TextureSize(c.name, {10, 10}), c.size) << c.name;
    TextureSize(c.name, {10, 10});  // asked again: no second error
    if (*c.error) {
      EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << c.name << ": " << log.text();
      EXPECT_TRUE(log.Contains(c.error)) << c.name << ": " << log.text();
    } else {
      EXPECT_EQ(log.Count(eng::log::Level::Error), 0) << c.name << ": " << log.text();
    }
  }
  EXPECT_EQ(cache.NaturalSize("Sprites/Small").x, 3);
}

}  // namespace
