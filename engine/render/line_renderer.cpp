#include "engine/render/line_renderer.h"

#include "engine/render/renderer.h"

namespace eng {

CASEWORK_COMPONENT(LineRenderer);

void LineRenderer::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
  const int n = positionCount();
  if (n < 2) return;
  Color tint = color;
  tint.a *= alpha;
  if (tint.a <= 0) return;
  // World points: undo the object's own transform, which toCanvas includes.
  const Affine map = useWorldSpace ? toCanvas * gameObject().LocalToWorld().Inverse() : toCanvas;
  if (startWidth == endWidth) {
    renderer.DrawPolyline(map, points.data(), n, tint, startWidth);
    return;
  }
  // A tapering line: each segment at the width of its middle.
  for (int i = 0; i + 1 < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n - 1);
    renderer.DrawPolyline(map, &points[static_cast<size_t>(i)], 2, tint, WidthAt(t));
  }
}

}  // namespace eng
