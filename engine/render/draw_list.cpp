// The frame's draw list: world graphics by (sortingOrder, scene order), then each UI canvas by
// its sortingOrder, graphics in hierarchy order within it.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"

namespace eng {

namespace {

struct CanvasBucket {
  int sortingOrder = 0;
  std::vector<DrawItem> items;
};

struct Walk {
  Affine worldToCanvas;
  std::vector<std::pair<int, DrawItem>> world;  // sortingOrder, item (scene order)
  std::vector<CanvasBucket> canvases;
  std::vector<Graphic*> pending;  // scratch: graphics of the object being visited
};

// Canvas-space bounding box of `rect` under `m`.
Rect Bounds(const Affine& m, Rect r) {
  const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                     m.Apply({r.x + r.w, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct Inherited {
  Affine toWorld;  // parent's local -> world (world layer) or canvas (UI)
  float alpha = 1;
  int canvas = -1;  // bucket index of the UI tree being walked
  bool clipped = false;
  Rect clip;
};

void Visit(const GameObject& o, const Inherited& up, Walk& walk) {
  if (!o.activeSelf() || o.IsDestroyed()) return;
  Inherited here = up;
  const Transform& t = o.transform;
  // Most objects are not rotated: skip the trigonometry for them.
  const Affine local = t.rotation == 0 ? Affine{t.scale.x, 0, 0, t.scale.y, t.position.x, t.position.y}
                                       : Affine::From(t.position, t.scale, t.rotation);
  here.toWorld = up.toWorld * local;
  // One pass over the components: this runs for every object every frame.
  const Canvas* canvas = nullptr;
  bool masks = false;
  size_t firstGraphic = walk.pending.size();
  for (const auto& c : o.components()) {
    Component* raw = c.get();
    if (auto* g = dynamic_cast<Graphic*>(raw)) {
      if (g->enabled()) walk.pending.push_back(g);
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(raw)) {
      if (group->enabled()) here.alpha *= group->alpha;
    } else if (const auto* cv = dynamic_cast<const Canvas*>(raw)) {
      canvas = cv;
    } else if (const auto* mask = dynamic_cast<const RectMask*>(raw)) {
      masks = masks || mask->enabled();
    }
  }
  const bool ui = o.layer == Layer::UI;
  if (ui && up.canvas < 0) {
    // The top of a UI tree is a canvas, whether or not it carries a Canvas component.
    // A disabled Canvas hides its tree.
    if (canvas && !canvas->enabled()) {
      walk.pending.resize(firstGraphic);
      return;
    }
    here.canvas = static_cast<int>(walk.canvases.size());
    walk.canvases.push_back(CanvasBucket{canvas ? canvas->sortingOrder : 0, {}});
  } else if (!ui) {
    here.canvas = -1;
  }
  const Affine toCanvas = ui ? here.toWorld : walk.worldToCanvas * here.toWorld;
  for (size_t i = firstGraphic; i < walk.pending.size(); ++i) {
    Graphic* g = walk.pending[i];
    const DrawItem item{g, toCanvas, here.alpha, ui, up.clipped, up.clip};
    if (ui) walk.canvases[here.canvas].items.push_back(item);
    else walk.world.emplace_back(g->sortingOrder, item);
  }
  walk.pending.resize(firstGraphic);
  // A mask clips what is below it, not the object itself.
  if (masks) {
    const Rect r{-t.pivot.x * t.size.x, -t.pivot.y * t.size.y, t.size.x, t.size.y};
    const Rect box = Bounds(toCanvas, r);
    here.clip = up.clipped ? Intersect(up.clip, box) : box;
    here.clipped = true;
  }
  for (const auto& child : o.children()) Visit(*child, here, walk);
}

}  // namespace

std::vector<DrawItem> CollectDrawList(const World& world, const CameraView& camera) {
  Walk walk;
  walk.worldToCanvas = Viewport::WorldToCanvasMatrix(camera);
  for (const GameObject* root : world.AllRoots()) Visit(*root, Inherited{}, walk);

  std::stable_sort(walk.world.begin(), walk.world.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::stable_sort(walk.canvases.begin(), walk.canvases.end(),
                   [](const CanvasBucket& x, const CanvasBucket& y) { return x.sortingOrder < y.sortingOrder; });

  std::vector<DrawItem> out;
  out.reserve(walk.world.size());
  for (const auto& [order, item] : walk.world) out.push_back(item);
  for (const CanvasBucket& bucket : walk.canvases) out.insert(out.end(), bucket.items.begin(), bucket.items.end());
  return out;
}

}  // namespace eng
