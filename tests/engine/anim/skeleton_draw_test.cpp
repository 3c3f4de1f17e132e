// Drawing a figure on an offscreen software renderer: the art in its pose, alpha, and the
// placeholder of a figure without data.
#include <gtest/gtest.h>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "anim_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

using eng::SkeletonAnimation;
using nlohmann::json;

namespace {

// Channels run from 0 to 255 and are kept as int, so Near can take signed differences.
struct Rgb {
  int r, g, b;
};

// Draws into a surface in memory, so tests can read back single pixels without a window. The
// members depend on each other in order: the SDL renderer needs the surface, and the engine's
// renderer, built in SetUp, needs the SDL renderer.
class SkeletonDrawTest : public ::testing::Test {
 protected:
  eng::Resources resources{animtest::FixtureRoot()};
  eng::World world{&resources};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  std::unique_ptr<eng::Renderer> renderer;

  void SetUp() override {
    // A failure here skips the test body, but TearDown still runs, which is why it checks both
    // pointers.
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    renderer = std::make_unique<eng::Renderer>(sdl, resources);
    eng::ClearSkeletonCache();
  }
  void TearDown() override {
    // Released in reverse order of dependence: the engine's renderer uses the SDL renderer, which
    // in turn draws into the surface.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }

  // A UI figure: its local space is canvas pixels (origin at the centre, y up).
  SkeletonAnimation& Make(json fields) {
    fields["type"] = "SkeletonAnimation";
    world.LoadSceneFromData(
        "S", json{{"objects", json::array({json{{"name", "Figure"}, {"layer", "ui"}, {"components", json::array({fields})}}})}});
    return *world.Find("Figure")->GetComponent<SkeletonAnimation>();
  }
  void DrawOnly(SkeletonAnimation& c) {
    // Clearing to black means that whatever is not black afterwards was drawn by the figure. Draw
    // is called directly, so no game time passes between two drawings.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    c.Draw(*renderer, eng::Affine{}, 1.f);
  }
  // The pixel at canvas point (x, y).
  Rgb At(float x, float y) {
    uint8_t px[4] = {0, 0, 0, 0};
    // Rows count downwards from the top left, while canvas y points up from the centre. Canvas
    // point (-100, 150) is therefore pixel (860, 390).
    SDL_Rect r{static_cast<int>(960 + x), static_cast<int>(540 - y), 1, 1};
    SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2]};
  }
  static bool Near(Rgb a, Rgb b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
};

constexpr Rgb kBody{0x30, 0x60, 0xc0};
constexpr Rgb kBlack{0, 0, 0};

TEST_F(SkeletonDrawTest, DrawsEachAttachmentWhereItsBoneIs) {
  auto& c = Make({{"skeleton", "Figure"}, {"animation", "left"}});
  DrawOnly(c);
  EXPECT_TRUE(Near(At(-100, 150), kBody)) << "the body box, moved 100 px left by the animation";
  EXPECT_TRUE(Near(At(0, 150), kBlack)) << "nothing where the body rests in the setup pose";
  // The fixture mixes from left to right over 1 s. No time passes before the next drawing, so with
  // that mix left in place the body would still stand on the left.
  c.SetAnimation(0, "right", true)->mixDuration = 0;
  DrawOnly(c);
  EXPECT_TRUE(Near(At(100, 150), kBody));
  EXPECT_TRUE(Near(At(-100, 150), kBlack));
}

TEST_F(SkeletonDrawTest, AlphaFadesTheWholeFigure) {
  auto& c = Make({{"skeleton", "Figure"}});
  c.SetAlpha(0);
  DrawOnly(c);
  EXPECT_TRUE(Near(At(0, 150), kBlack));
  c.SetAlpha(0.5f);
  DrawOnly(c);
  // Half opacity over black halves each channel, from (48, 96, 192) to (24, 48, 96). The tolerance
  // is a little wider to allow for rounding in the blend.
  EXPECT_TRUE(Near(At(0, 150), {kBody.r / 2, kBody.g / 2, kBody.b / 2}, 12));
}

TEST_F(SkeletonDrawTest, MissingArtAndMissingSkeletonDrawOutlines) {
  eng::log::Capture log;
  auto& c = Make({{"skeleton", "Figure"}});
  DrawOnly(c);
  // The arm's sprite does not exist: its 20 x 60 box is outlined, hanging from (50, 100).
  EXPECT_FALSE(Near(At(40, 85), kBlack, 0)) << "left edge of the arm's outline";
  // The box spans x 40 to 60 and y 40 to 100, so this point is well inside it. A tolerance of 0
  // lets not even a faint fill pass.
  EXPECT_TRUE(Near(At(50, 85), kBlack, 0)) << "inside the outline";

  auto& none = Make({{"skeleton", "Nope"}, {"animation", "idle"}});
  DrawOnly(none);
  EXPECT_FALSE(Near(At(0, 0), kBlack, 0)) << "the placeholder's cross";
  EXPECT_FALSE(Near(At(-50, 20), kBlack, 0)) << "the placeholder's outline";
  // This point lies off both the cross and the outline, which shows that the placeholder is made
  // of lines and not filled.
  EXPECT_TRUE(Near(At(-20, 10), kBlack, 0));
  none.SetAlpha(0);
  DrawOnly(none);
  EXPECT_TRUE(Near(At(0, 0), kBlack, 0)) << "a faded-out figure hides its placeholder too";

  auto& bare = Make({{"skeleton", "BonesOnly"}, {"animation", "idle"}});
  // The skeleton itself is valid, so the placeholder depends on having nothing to draw and not
  // just on a failed load.
  EXPECT_TRUE(bare.valid());
  DrawOnly(bare);
  EXPECT_FALSE(Near(At(0, 0), kBlack, 0)) << "a skeleton without art draws the placeholder";
}

}  // namespace
