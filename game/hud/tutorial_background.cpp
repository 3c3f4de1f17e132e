#include "game/hud/tutorial_background.h"

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace game {

CASEWORK_COMPONENT(TutorialBackground);

void TutorialBackground::Draw(eng::Renderer& renderer, const eng::Affine& toCanvas, float alpha) {
  eng::Color tint = color;
  tint.a *= alpha;
  if (tint.a <= 0) return;
  const eng::Rect hole = LocalRect();
  const float left = hole.x - cover, right = hole.x + hole.w + cover;
  const float bottom = hole.y - cover, top = hole.y + hole.h + cover;
  // Above and below the hole's box the full width; beside it only its height.
  renderer.DrawRect(toCanvas, {left, hole.y + hole.h, right - left, top - (hole.y + hole.h)}, tint);
  renderer.DrawRect(toCanvas, {left, bottom, right - left, hole.y - bottom}, tint);
  renderer.DrawRect(toCanvas, {left, hole.y, hole.x - left, hole.h}, tint);
  renderer.DrawRect(toCanvas, {hole.x + hole.w, hole.y, right - (hole.x + hole.w), hole.h}, tint);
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
