/*
 * Converts points between screen, canvas and world coordinates. The screen conversions all build
 * on Scale and Offset, computed from the current screen size on each call, so a resize needs no
 * update step. The matrix forms must stay in step with the point functions.
 */
#include "engine/render/viewport.h"

#include <algorithm>

namespace eng {

float Viewport::Scale() const {
  // The smaller ratio keeps the whole canvas visible: 1280x1024 gives min(0.667, 0.948), leaving
  // 152-pixel bars above and below.
  return std::min(screenWidth / kCanvasWidth, screenHeight / kCanvasHeight);
}

Vec2 Viewport::Offset() const {
  const float s = Scale();
  return {(screenWidth - kCanvasWidth * s) * 0.5f, (screenHeight - kCanvasHeight * s) * 0.5f};
}

Vec2 Viewport::CanvasToScreen(Vec2 canvas) const {
  const float s = Scale();
  const Vec2 o = Offset();
  return {o.x + (canvas.x + kCanvasWidth * 0.5f) * s, o.y + (kCanvasHeight * 0.5f - canvas.y) * s};
}

// Inverse of CanvasToScreen; it divides by the scale, so both screen dimensions must be nonzero.
Vec2 Viewport::ScreenToCanvas(Vec2 screen) const {
  const float s = Scale();
  const Vec2 o = Offset();
  return {(screen.x - o.x) / s - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (screen.y - o.y) / s};
}

Vec2 Viewport::WorldToCanvas(Vec2 world, const CameraView& camera) const {
  // The camera's full height maps to the canvas height.
  const float pixelsPerUnit = kCanvasHeight / (2.f * camera.orthographicSize);
  return (world - camera.position) * pixelsPerUnit;
}

Vec2 Viewport::CanvasToWorld(Vec2 canvas, const CameraView& camera) const {
  const float pixelsPerUnit = kCanvasHeight / (2.f * camera.orthographicSize);
  return camera.position + canvas / pixelsPerUnit;
}

Affine Viewport::CanvasToScreenMatrix() const {
  const float s = Scale();
  const Vec2 o = Offset();
  // The negative y factor flips the axis, and the translation puts the canvas origin at
  // mid-screen.
  return {s, 0, 0, -s, o.x + kCanvasWidth * 0.5f * s, o.y + kCanvasHeight * 0.5f * s};
}

Affine Viewport::WorldToCanvasMatrix(const CameraView& camera) {
  const float k = kCanvasHeight / (2.f * camera.orthographicSize);
  return {k, 0, 0, k, -camera.position.x * k, -camera.position.y * k};
}

Rect Viewport::CanvasScreenRect() const {
  const float s = Scale();
  const Vec2 o = Offset();
  return {o.x, o.y, kCanvasWidth * s, kCanvasHeight * s};
}

}  // namespace eng
