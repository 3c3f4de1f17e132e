/*
 * Draws a sprite or a plain rect, cut down along one axis to show a fill. Draw settles the rect
 * first, then trims it and its texture window by the same fraction, so the picture is cropped and
 * not squeezed. Colour modifiers on the same object come last and see the trimmed rect; when none
 * is active, one tint covers the whole rect.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"

namespace eng {

CASEWORK_COMPONENT(Image);

void from_json(const nlohmann::json& j, FillMethod& m) {
  const std::string name = j.get<std::string>();
  if (name == "none") m = FillMethod::None;
  else if (name == "horizontal") m = FillMethod::Horizontal;
  else if (name == "vertical") m = FillMethod::Vertical;
  else throw nlohmann::json::other_error::create(501, "fillMethod must be none, horizontal or vertical", &j);
}

void to_json(nlohmann::json& j, const FillMethod& m) {
  j = m == FillMethod::Horizontal ? "horizontal" : m == FillMethod::Vertical ? "vertical" : "none";
}

Rect Image::DrawnRect(Vec2 spriteSize) const {
  Rect r = LocalRect();
  if (!preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The smaller ratio fits both axes: a 100x50 sprite in a 200x200 rect gets scale 2, so it covers
  // 200x100 with 50 left free above and below.
  const float scale = std::min(r.w / spriteSize.x, r.h / spriteSize.y);
  const float w = spriteSize.x * scale, h = spriteSize.y * scale;
  return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

void Image::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
  Color tint = color;
  tint.a *= alpha;
  if (tint.a <= 0) return;
  Rect r = sprite.empty() || !preserveAspect ? LocalRect() : DrawnRect(renderer.SpriteSize(sprite));
  Rect uv{0, 0, 1, 1};
  const float fill = std::clamp(fillAmount, 0.f, 1.f);
  if (fillMethod == FillMethod::Horizontal) {
    if (fill <= 0) return;
    const float w = r.w * fill;
    // With a width of 200 and fill 0.25, the rect keeps 50 and moves right by 150, while the
    // texture window starts at 0.75.
    if (fillFromEnd) {
      r.x += r.w - w;
      uv.x = 1 - fill;
    }
    r.w = w;
    uv.w = fill;
  } else if (fillMethod == FillMethod::Vertical) {
    if (fill <= 0) return;
    const float h = r.h * fill;
    // Texture v runs downwards: filling from the bottom shows the lower part of the picture.
    if (fillFromEnd) {
      r.y += r.h - h;
    } else {
      uv.y = 1 - fill;
    }
    r.h = h;
    uv.h = fill;
  }
  // The corners start without the passed alpha. It is multiplied in after the modifiers have run,
  // so a modifier that replaces a colour outright still fades.
  Color corners[4] = {color, color, color, color};
  if (ModifyCorners(r, corners)) {
    for (Color& c : corners) c.a *= alpha;
    if (sprite.empty()) {
      renderer.DrawRect(toCanvas, r, corners);
    } else {
      renderer.DrawSpriteRegion(sprite, toCanvas, r, uv, corners);
    }
    return;
  }
  if (sprite.empty()) {
    renderer.DrawRect(toCanvas, r, tint);
  } else {
    renderer.DrawSpriteRegion(sprite, toCanvas, r, uv, tint);
  }
}

bool Image::ModifyCorners(Rect r, Color colors[4]) const {
  bool modified = false;
  // Top left, top right, bottom right, bottom left, with y upwards.
  const Vec2 corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
  for (const auto& c : gameObject().components()) {
    auto* modifier = dynamic_cast<IQuadColorModifier*>(c.get());
    if (!modifier || !c->isActiveAndEnabled()) continue;
    modifier->ModifyQuadColors(corners, colors);
    modified = true;
  }
  return modified;
}

}  // namespace eng
