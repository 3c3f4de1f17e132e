#pragma once
// Frosted glass: what is drawn behind its rect (everything earlier in the frame) shown blurred,
// then a veil of `color` (and `sprite`, if given) on top. `radius` is the blur's reach in
// canvas pixels; 0 shows the backdrop sharp. The backdrop is read back from the frame, shrunk
// and box-blurred, so it costs a read of the covered pixels each frame: meant for one
// full-screen overlay at a time. It takes no pointers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/graphic.h"

namespace eng {

class BackdropBlur : public Graphic {
 public:
  float radius = 12;
  std::string sprite;  // the veil's picture, tinted by color; empty: a plain veil of color

  BackdropBlur() { raycastTarget = false; }

  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;

  // Box blur of an ARGB image in place, `passes` times horizontally then vertically (three
  // passes come close to a gaussian). Radius in pixels; 0 leaves it as it is.
  static void BoxBlur(std::vector<uint32_t>& pixels, int width, int height, int radius, int passes);

  static void Describe(TypeBuilder<BackdropBlur>& t) {
    t.Field("radius", &BackdropBlur::radius)
        .Field("sprite", &BackdropBlur::sprite)
        .Field<Color>("color", &BackdropBlur::color);
  }
};

}  // namespace eng
