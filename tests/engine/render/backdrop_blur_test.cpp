// The frosted-glass overlay: the box blur spreads a sharp edge and keeps flat areas, radius 0
// leaves a picture alone; drawn, what lies behind it shows softened under its veil, a veil
// alone (radius 0) is a plain rect of its colour, and the backdrop is read again every few
// frames, not every frame.
#include "engine/render/backdrop_blur.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "offscreen.h"

using nlohmann::json;
using rendertest::Rgba;

namespace {

uint32_t Grey(int v) { return 0xff000000u | (uint32_t(v) << 16) | (uint32_t(v) << 8) | uint32_t(v); }
int Level(uint32_t px) { return int(px & 0xff); }

TEST(BoxBlur, SpreadsAnEdgeAndKeepsFlatAreas) {
  const int w = 40, h = 8;
  std::vector<uint32_t> px(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * w + x] = Grey(x < w / 2 ? 255 : 0);
  std::vector<uint32_t> same = px;
  eng::BackdropBlur::BoxBlur(same, w, h, 0, 3);
  EXPECT_EQ(same, px) << "radius 0 changes nothing";
  eng::BackdropBlur::BoxBlur(px, w, h, 2, 3);
  EXPECT_EQ(Level(px[4 * w + 0]), 255) << "far from the edge: as it was";
  EXPECT_EQ(Level(px[4 * w + w - 1]), 0);
  const int left = Level(px[4 * w + w / 2 - 1]), right = Level(px[4 * w + w / 2]);
  EXPECT_GT(left, 128);
  EXPECT_LT(left, 255);
  EXPECT_LT(right, 128);
  EXPECT_GT(right, 0);
  EXPECT_EQ(px[4 * w + 3] >> 24, 0xffu) << "alpha stays opaque";
}

class BackdropBlurDraw : public ::testing::Test {
 protected:
  rendertest::Offscreen screen{480, 270};
  eng::World world;

  // A white veil over the canvas's left half, then the overlay under test over all of it.
  void Load(json overlay) {
    overlay["type"] = "BackdropBlur";
    json white = {{"name", "White"}, {"size", {960, 1080}}, {"position", {-480, 0}},
                  {"components", {{{"type", "BackdropBlur"}, {"radius", 0}, {"color", "#ffffff"}}}}};
    json glass = {{"name", "Glass"}, {"size", {1920, 1080}}, {"components", json::array({overlay})}};
    json ui = {{"name", "UI"}, {"layer", "ui"}, {"components", {{{"type", "Canvas"}}}}, {"children", {white, glass}}};
    world.LoadSceneFromData("T", {{"objects", json::array({ui})}});
    Draw();
  }
  void Draw() {
    screen.Clear();
    screen.renderer().DrawWorld(world, {});
  }
};

TEST_F(BackdropBlurDraw, TheBackdropShowsSoftenedUnderTheVeil) {
  Load({{"radius", 60}, {"color", "#00000000"}});
  const Rgba farLeft = screen.CanvasPixel({-900, 0}), farRight = screen.CanvasPixel({900, 0});
  EXPECT_GT(farLeft.r, 230);
  EXPECT_LT(farRight.r, 25);
  const Rgba nearEdge = screen.CanvasPixel({-20, 0});
  EXPECT_GT(nearEdge.r, 60) << "softened, not cut";
  EXPECT_LT(nearEdge.r, 235);
}

TEST_F(BackdropBlurDraw, TheVeilTintsWhatItCovers) {
  Load({{"radius", 0}, {"color", "#ff000080"}});
  const Rgba right = screen.CanvasPixel({900, 0});
  EXPECT_NEAR(right.r, 128, 12);
  EXPECT_LT(right.g, 20);
  const Rgba left = screen.CanvasPixel({-900, 0});
  EXPECT_GT(left.r, 240);
  EXPECT_NEAR(left.g, 127, 12) << "half white, half red";
}

TEST_F(BackdropBlurDraw, TheBackdropIsReadAgainEveryFewFrames) {
  Load({{"radius", 40}, {"color", "#00000000"}});
  EXPECT_GT(screen.CanvasPixel({-900, 0}).r, 230);
  // The backdrop turns black: the frames right after still show the last reading.
  world.Find("White")->SetActive(false);
  Draw();
  EXPECT_GT(screen.CanvasPixel({-900, 0}).r, 230);
  for (uint64_t i = 0; i < eng::BackdropBlur::kRefreshFrames; ++i) Draw();
  EXPECT_LT(screen.CanvasPixel({-900, 0}).r, 25);
}

TEST_F(BackdropBlurDraw, WhereUnchangedFramesAreSkippedTheLastShownReadingIsCurrent) {
  Load({{"radius", 40}, {"color", "#00000000"}});
  eng::Renderer& r = screen.renderer();
  // The engine's loop: a frame is drawn only when its digest differs from the one on screen.
  uint64_t shown = 0;
  auto frame = [&] {
    const uint64_t digest = r.Fingerprint(world, {});
    if (digest == shown) return false;
    screen.Clear();
    r.DrawWorld(world, {});
    shown = digest;
    return true;
  };
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FALSE(frame()) << "nothing changes: nothing is drawn, the glass included";
  EXPECT_GT(screen.CanvasPixel({-900, 0}).r, 230);
  world.Find("White")->SetActive(false);
  int drawn = 0;
  for (int i = 0; i < 12; ++i) drawn += frame();
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, int(eng::BackdropBlur::kRefreshFrames) + 2) << "only until the reading is current";
  EXPECT_FALSE(frame());
  EXPECT_LT(screen.CanvasPixel({-900, 0}).r, 25) << "the frame left on screen shows the new backdrop";
}

}  // namespace
