#pragma once
// The dark cover of a tutorial step with a hole where the player has to act. The object's rect
// is the hole's box: an ellipse inside it stays clear and lets taps through to what is below;
// everything else around it, out to `cover` canvas pixels each way, is darkened and catches
// taps, so only the step's control can be used.
//
// It draws `holeSprite` (white, clear inside the ellipse) over the box and plain rects around
// it, all tinted with `color`.
#include <string>

#include "engine/core/math.h"
#include "engine/render/graphic.h"

namespace game {

class TutorialBackground : public eng::Graphic {
 public:
  TutorialBackground() { color = eng::Color{0.02f, 0.03f, 0.08f, 0.72f}; }

  std::string holeSprite = "Sprites/UI/Tutorial/hole";
  float cover = 4000;  // how far the dark reaches from the hole, canvas pixels

  void Draw(eng::Renderer& renderer, const eng::Affine& toCanvas, float alpha) override;
  // Inside the cover and outside the hole's ellipse.
  bool HitTest(eng::Vec2 canvasPoint, const eng::Affine& toCanvas) const override;
  // The same in the object's own space.
  bool CoversLocal(eng::Vec2 local) const;
  // The hole's box as drawn: its edges moved to whole screen pixels.
  eng::Rect SnappedHole(eng::Renderer& renderer, const eng::Affine& toCanvas) const;

  static void Describe(eng::TypeBuilder<TutorialBackground>& t) {
    t.Field("holeSprite", &TutorialBackground::holeSprite)
        .Field<eng::Color>("color", &TutorialBackground::color)
        .Field("cover", &TutorialBackground::cover)
        .Field<bool>("raycastTarget", &TutorialBackground::raycastTarget);
  }
};

}  // namespace game
