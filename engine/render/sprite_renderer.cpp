/*
 * Hands a sprite's name, rect and tint to the renderer, and works out its half size in the world.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/renderer.h"

namespace eng {

CASEWORK_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
  if (sprite.empty()) return;
  Color tint = color;
  tint.a *= alpha;
  // Mirroring starts at the far edge with a negative size: flipX gives x 1, width -1.
  const Rect uv{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f, flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
  renderer.DrawSpriteRegion(sprite, toCanvas, LocalRect(), uv, tint);
}

Vec2 SpriteRenderer::Extents() const {
  const Vec2 scale = gameObject().LossyScale();
  const Vec2 size = gameObject().transform.size;
  return {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
}

}  // namespace eng
