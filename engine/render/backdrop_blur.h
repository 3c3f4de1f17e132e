#pragma once
// Frosted glass: what is drawn behind its rect (everything earlier in the frame) shown blurred,
// then a veil of `color` (and `sprite`, if given) on top. `radius` is the blur's reach in
// canvas pixels; 0 shows the backdrop sharp. The backdrop is read back from the frame, shrunk
// and box-blurred. Reading is costly, so it is done at most every kRefreshFrames drawn frames
// while the backdrop changes (a blurred room changes slowly; the frames between reuse the last
// result), and not at all while it stays as it is. Where frames equal to the one on screen are
// skipped, the backdrop's digest tells a change, and a frame shown with an older reading asks
// for the next one until the reading is current. Meant for one full-screen overlay at a time.
// It takes no pointers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/graphic.h"

namespace eng {

class BackdropBlur : public Graphic {
 public:
  float radius = 12;
  std::string sprite;  // the veil's picture, tinted by color; empty: a plain veil of color

  static constexpr uint64_t kRefreshFrames = 3;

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

 private:
  // Reads the screen area back and blurs it into blurred_.
  void Refresh(Renderer& renderer, int x, int y, int w, int h);
  void DrawVeil(Renderer& renderer, const Affine& toCanvas, float alpha);
  // The last blurred backdrop, a quarter of the size of the screen area it was read from.
  std::vector<uint32_t> blurred_;
  int blurredW_ = 0, blurredH_ = 0;
  int areaX_ = 0, areaY_ = 0, areaW_ = 0, areaH_ = 0;
  float blurredRadius_ = -1;
  uint64_t readFrame_ = 0;
  bool hasBlurred_ = false;
  // The digest of what lies behind, as the last walk without drawing saw it (at frame
  // probedAt_), and as it was when the backdrop was last read.
  uint64_t backdropDigest_ = 0;
  uint64_t readDigest_ = 0;
  uint64_t probedAt_ = UINT64_MAX;
};

}  // namespace eng
