#include "game/hud/tutorial_background.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace game {

CASEWORK_COMPONENT(TutorialBackground);

namespace {

// The hole's box with its edges on whole screen pixels, so the rects around it meet without a
// lighter seam. Only for unrotated boxes; others are drawn as they are.
eng::Rect Snapped(const eng::Rect& hole, const eng::Affine& toScreen) {
  if (toScreen.b != 0 || toScreen.c != 0 || toScreen.a == 0 || toScreen.d == 0) return hole;
  const eng::Vec2 p0 = toScreen.Apply({hole.x, hole.y});
  const eng::Vec2 p1 = toScreen.Apply({hole.x + hole.w, hole.y + hole.h});
  const eng::Affine back = toScreen.Inverse();
  const eng::Vec2 q0 = back.Apply({std::round(p0.x), std::round(p0.y)});
  const eng::Vec2 q1 = back.Apply({std::round(p1.x), std::round(p1.y)});
  return {std::min(q0.x, q1.x), std::min(q0.y, q1.y), std::abs(q1.x - q0.x), std::abs(q1.y - q0.y)};
}

}  // namespace

eng::Rect TutorialBackground::SnappedHole(eng::Renderer& renderer, const eng::Affine& toCanvas) const {
  return Snapped(LocalRect(), renderer.CanvasToScreen() * toCanvas);
}

void TutorialBackground::Draw(eng::Renderer& renderer, const eng::Affine& toCanvas, float alpha) {
  eng::Color tint = color;
  tint.a *= alpha;
  if (tint.a <= 0) return;
  const eng::Rect hole = SnappedHole(renderer, toCanvas);
  // A 3 x 3 grid of cells with the hole in the middle: neighbouring cells share whole edges, so
  // no seam shows between them.
  const float xs[4] = {hole.x - cover, hole.x, hole.x + hole.w, hole.x + hole.w + cover};
  const float ys[4] = {hole.y - cover, hole.y, hole.y + hole.h, hole.y + hole.h + cover};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1) continue;
      renderer.DrawRect(toCanvas, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, tint);
    }
  }
  if (!holeSprite.empty()) renderer.DrawSprite(holeSprite, toCanvas, hole, tint);
}

bool TutorialBackground::CoversLocal(eng::Vec2 p) const {
  const eng::Rect hole = LocalRect();
  const eng::Rect all{hole.x - cover, hole.y - cover, hole.w + 2 * cover, hole.h + 2 * cover};
  if (!all.Contains(p)) return false;
  if (hole.w <= 0 || hole.h <= 0) return true;
  const float cx = hole.x + hole.w * 0.5f, cy = hole.y + hole.h * 0.5f;
  const float dx = (p.x - cx) / (hole.w * 0.5f), dy = (p.y - cy) / (hole.h * 0.5f);
  return dx * dx + dy * dy > 1;
}

bool TutorialBackground::HitTest(eng::Vec2 canvasPoint, const eng::Affine& toCanvas) const {
  const float det = toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c;
  if (det == 0) return false;
  return CoversLocal(toCanvas.Inverse().Apply(canvasPoint));
}

}  // namespace game
