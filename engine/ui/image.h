#pragma once
// A UI picture: a sprite stretched over the object's rect (or fitted, keeping its aspect),
// tinted by `color`; a plain rect of `color` when it has no sprite. It can show only part of
// itself along one axis (`fillAmount`), for progress bars.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/graphic.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical };
void from_json(const nlohmann::json& j, FillMethod& m);  // "none", "horizontal", "vertical"
void to_json(nlohmann::json& j, const FillMethod& m);

class Image : public Graphic {
 public:
  std::string sprite;           // resource name; empty: a solid rect
  bool preserveAspect = false;  // fit the sprite inside the rect, centred
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;         // 0..1 of the rect shown, from the origin side
  bool fillFromEnd = false;     // fill from the right (horizontal) or the top (vertical)

  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;
  // The part of the local rect the picture covers, given the sprite's natural size.
  Rect DrawnRect(Vec2 spriteSize) const;

  static void Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field<Color>("color", &Image::color)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field<bool>("raycastTarget", &Image::raycastTarget)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFromEnd", &Image::fillFromEnd);
  }

 private:
  // Lets the corner colour modifiers beside the image colour `r`'s corners; false when none.
  bool ModifyCorners(Rect r, Color colors[4]) const;
};

}  // namespace eng
