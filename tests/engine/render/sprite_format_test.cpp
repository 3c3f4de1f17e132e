// Sprite rasters are kept in the screen's channel order with alpha, whatever the image file
// decodes to, so drawing them blends without converting each pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/sprite_cache.h"
#include "offscreen.h"

namespace {

TEST(SpriteFormat, RastersTakeTheScreensLayout) {
  struct Case {
    Uint32 screen, texture;
  };
  const Case cases[] = {
      {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
      {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},  // a window without alpha
      {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888},
      {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888},
  };
  for (const Case& c : cases) {
    rendertest::Offscreen screen(64, 64, CASEWORK_DATA_DIR, c.screen);
    for (const char* sprite : {"Sprites/Sample/Square", "Sprites/Sample/Badge"}) {
      SDL_Texture* t = screen.renderer().sprites().Texture(sprite, {40, 40});
      ASSERT_NE(t, nullptr) << sprite;
      Uint32 format = 0;
      SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
      EXPECT_EQ(format, c.texture) << SDL_GetPixelFormatName(c.screen) << " " << sprite;
    }
  }
}

}  // namespace
