#pragma once
// On a UI image: taps on its see-through pixels (alpha below 0.5) pass to what lies beneath,
// so an irregular picture answers only where it is drawn. The picture's alpha is read once,
// on the first frame (again when the image's sprite changes).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/input/raycast.h"

namespace game {

class Pixmap : public eng::Component, public eng::IRaycastFilter {
 public:
  static constexpr float kAlphaThreshold = 0.5f;

  void Start() override;
  // Does a tap at this point of the object's local space (canvas pixels) go through? True on
  // pixels below the threshold and outside the picture; false everywhere on an image whose
  // picture cannot be read (it stays tappable as a plain rect).
  bool PassesThrough(eng::Vec2 localPoint);
  // The engine's raycast asks this: a see-through pixel is no hit on the picture.
  bool IsRaycastLocationValid(eng::Vec2 localPoint) override { return !PassesThrough(localPoint); }

  static void Describe(eng::TypeBuilder<Pixmap>&) {}

 private:
  void LoadMask();

  std::string loadedSprite_;
  bool loaded_ = false;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> alpha_;  // width_ x height_, rows from the top
};

}  // namespace game
