#pragma once
// A polyline drawn in the world: pencil strokes, ropes, trails. The points are world units
// when `useWorldSpace` is on (the object's transform is ignored), else local to the object.
// The width goes from `startWidth` at the first point to `endWidth` at the last, in world
// units. It takes no pointers: world hits come from colliders.
#include <vector>

#include "engine/render/graphic.h"

namespace eng {

class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool useWorldSpace = true;

  LineRenderer() { raycastTarget = false; }

  int positionCount() const { return static_cast<int>(points.size()); }
  void SetPositions(std::vector<Vec2> p) { points = std::move(p); }
  void AddPosition(Vec2 p) { points.push_back(p); }
  void Clear() { points.clear(); }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  // The width at `t` (0 first point, 1 last point).
  float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }

  void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;

  static void Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("points", &LineRenderer::points)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field<Color>("color", &LineRenderer::color)
        .Field<int>("sortingOrder", &LineRenderer::sortingOrder);
  }
};

}  // namespace eng
