#pragma once
// A sprite in the world: drawn in the object's rect (transform.size in world units, around the
// pivot), tinted by `color`, ordered by `sortingOrder`, optionally mirrored.
#include <string>

#include "engine/render/graphic.h"

namespace eng {

class SpriteRenderer : public Graphic {
 public:
  std::string sprite;  // resource name, e.g. "Sprites/Items/DogItems/Plunger"; empty draws nothing
  bool flipX = false;
  bool flipY = false;

  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;
  // Half the drawn size in world units, with the object's scale (the sprite's extents).
  Vec2 Extents() const;

  static void Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field<Color>("color", &SpriteRenderer::color)
        .Field<int>("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field<bool>("raycastTarget", &SpriteRenderer::raycastTarget);
  }
};

}  // namespace eng
