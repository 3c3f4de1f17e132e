#pragma once
// Maps between screen pixels (origin top-left, y down), the 1920x1080 reference canvas
// (origin at the centre, y up) and world units seen by the orthographic camera.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

inline constexpr float kCanvasWidth = 1920.f;
inline constexpr float kCanvasHeight = 1080.f;
inline constexpr float kPixelsPerUnit = 100.f;  // world unit = 100 canvas pixels

struct CameraView {
  Vec2 position;                  // world point at the centre of the view
  float orthographicSize = 5.4f;  // half the visible height in world units
};

struct Viewport {
  int screenWidth = 1920;
  int screenHeight = 1080;

  // The canvas is scaled to fit inside the screen and centred (letterbox or pillarbox).
  float Scale() const;
  Vec2 Offset() const;  // screen position of the canvas's top-left corner

  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 WorldToCanvas(Vec2 world, const CameraView& camera) const;
  Vec2 CanvasToWorld(Vec2 canvas, const CameraView& camera) const;
  Vec2 WorldToScreen(Vec2 world, const CameraView& camera) const { return CanvasToScreen(WorldToCanvas(world, camera)); }
  Vec2 ScreenToWorld(Vec2 screen, const CameraView& camera) const { return CanvasToWorld(ScreenToCanvas(screen), camera); }

  // The same maps as matrices, to compose with an object's LocalToWorld.
  Affine CanvasToScreenMatrix() const;
  static Affine WorldToCanvasMatrix(const CameraView& camera);
  // The canvas area on screen (x, y top-left, y down); outside it is the letterbox.
  Rect CanvasScreenRect() const;
};

}  // namespace eng
