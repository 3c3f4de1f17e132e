// Screen, canvas and world mappings: letterbox and pillarbox fits, round trips, matrix forms.
#include <gtest/gtest.h>

#include "engine/render/viewport.h"

using eng::CameraView;
using eng::Vec2;
using eng::Viewport;

namespace {

void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-2f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

struct FitCase {
  int w, h;
  float scale;
  Vec2 offset;
};

TEST(Viewport, CanvasFitsInsideTheScreenCentred) {
  const FitCase cases[] = {
      {1920, 1080, 1.f, {0, 0}},        // exact
      {1280, 720, 2.f / 3.f, {0, 0}},   // same aspect, smaller
      {2560, 1080, 1.f, {320, 0}},      // wider: bars left and right
      {1024, 768, 1024.f / 1920.f, {0, (768 - 1080 * 1024.f / 1920.f) / 2}},  // taller: bars top and bottom
  };
  for (const FitCase& c : cases) {
    Viewport v{c.w, c.h};
    EXPECT_NEAR(v.Scale(), c.scale, 1e-5f) << c.w << "x" << c.h;
    ExpectNear(v.Offset(), c.offset);
    // Canvas corners land on the fitted area's corners.
    ExpectNear(v.CanvasToScreen({-960, 540}), c.offset);
    ExpectNear(v.CanvasToScreen({960, -540}), {c.w - c.offset.x, c.h - c.offset.y});
  }
}

TEST(Viewport, RoundTripsThroughEverySpace) {
  const Viewport views[] = {{1920, 1080}, {800, 600}, {2400, 1080}, {375, 812}};
  const CameraView cameras[] = {{{0, 0}, 5.4f}, {{3.5f, -2}, 5.4f}, {{-10, 4}, 2.7f}};
  const Vec2 points[] = {{0, 0}, {123.5f, -77}, {-960, 540}, {5000, 5000}};
  for (const Viewport& v : views) {
    for (const CameraView& cam : cameras) {
      for (Vec2 p : points) {
        ExpectNear(v.ScreenToCanvas(v.CanvasToScreen(p)), p);
        ExpectNear(v.CanvasToWorld(v.WorldToCanvas(p, cam), cam), p);
        ExpectNear(v.ScreenToWorld(v.WorldToScreen(p, cam), cam), p);
        // The matrix forms agree with the point maps.
        ExpectNear(v.CanvasToScreenMatrix().Apply(p), v.CanvasToScreen(p));
        ExpectNear(Viewport::WorldToCanvasMatrix(cam).Apply(p), v.WorldToCanvas(p, cam));
      }
    }
  }
}

TEST(Viewport, DefaultCameraShowsOneHundredCanvasPixelsPerUnit) {
  Viewport v;
  const CameraView cam;
  ExpectNear(v.WorldToCanvas({1, 1}, cam), {100, 100});
  ExpectNear(v.WorldToCanvas({9.6f, -5.4f}, cam), {960, -540});
  // Half the orthographic size doubles the zoom; the camera's position is the centre.
  ExpectNear(v.WorldToCanvas({1, 0}, CameraView{{0, 0}, 2.7f}), {200, 0});
  ExpectNear(v.WorldToCanvas({4, 3}, CameraView{{4, 3}, 5.4f}), {0, 0});
  // The top of the screen is up in the world.
  EXPECT_LT(v.WorldToScreen({0, 1}, cam).y, v.WorldToScreen({0, 0}, cam).y);
}

TEST(Viewport, CanvasScreenRectIsTheAreaInsideTheBars) {
  Viewport v{2560, 1080};
  const eng::Rect r = v.CanvasScreenRect();
  EXPECT_NEAR(r.x, 320, 1e-3f);
  EXPECT_NEAR(r.y, 0, 1e-3f);
  EXPECT_NEAR(r.w, 1920, 1e-3f);
  EXPECT_NEAR(r.h, 1080, 1e-3f);
}

}  // namespace
