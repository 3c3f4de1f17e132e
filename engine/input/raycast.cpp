/*
 * Finds the objects under a screen point, top-most first. RaycastAll converts the point to canvas
 * and to world coordinates, then lets RaycastUI and RaycastWorld append to one list, in that
 * order, so UI hits come before world hits. Both passes ask the object's filters before they
 * accept it.
 */
#include "engine/input/raycast.h"

#include <algorithm>
#include <climits>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/colliders.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"

namespace eng {

namespace {

bool Listed(const std::vector<RaycastHit>& hits, const GameObject* o) {
  return std::any_of(hits.begin(), hits.end(), [o](const RaycastHit& h) { return h.object == o; });
}

// One enabled filter that refuses is enough; an object without filters accepts every point.
bool FiltersAccept(const GameObject& o, Vec2 localPoint) {
  for (const auto& c : o.components()) {
    auto* filter = dynamic_cast<IRaycastFilter*>(c.get());
    if (filter && c->enabled() && !filter->IsRaycastLocationValid(localPoint)) return false;
  }
  return true;
}

void RaycastUI(const World& world, Vec2 canvasPoint, const CameraView& camera, std::vector<RaycastHit>& out) {
  const std::vector<DrawItem> items = CollectDrawList(world, camera);
  // The draw list runs from back to front, so walking it backwards meets the top-most graphic
  // first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->ui || !it->graphic->raycastTarget) continue;
    GameObject* o = &it->graphic->gameObject();
    // An object with several graphics keeps the place of its top-most hit.
    if (Listed(out, o)) continue;
    if (!it->ClipContains(canvasPoint) || !it->graphic->HitTest(canvasPoint, it->toCanvas)) continue;
    if (!FiltersAccept(*o, it->toCanvas.Inverse().Apply(canvasPoint))) continue;
    if (!GroupBlocksRaycasts(*o)) continue;
    out.push_back({o, true});
  }
}

// INT_MIN marks that no enabled graphic was found; such an object sorts as 0.
int TopSortingOrder(const GameObject& o) {
  int best = INT_MIN;
  for (const Graphic* g : o.GetComponents<Graphic>()) {
    if (g->enabled()) best = std::max(best, g->sortingOrder);
  }
  return best == INT_MIN ? 0 : best;
}

void RaycastWorld(const World& world, Vec2 worldPoint, std::vector<RaycastHit>& out) {
  struct Candidate {
    GameObject* object;
    int sortingOrder;
    size_t sceneOrder;
  };
  std::vector<Candidate> found;
  // FindComponents walks the scene depth-first, so the index is the scene order.
  const std::vector<Collider2D*> colliders = world.FindComponents<Collider2D>();
  for (size_t i = 0; i < colliders.size(); ++i) {
    const Collider2D* c = colliders[i];
    GameObject* o = &c->gameObject();
    if (!c->enabled() || o->IsDestroyed() || o->layer != Layer::World) continue;
    // Accepted objects alone are in `found`, so when one collider misses, another on the same
    // object still gets its turn.
    if (std::any_of(found.begin(), found.end(), [o](const Candidate& k) { return k.object == o; })) continue;
    if (!c->OverlapPoint(worldPoint)) continue;
    const Affine m = o->LocalToWorld();
    if (!FiltersAccept(*o, m.Inverse().Apply(worldPoint))) continue;
    found.push_back({o, TopSortingOrder(*o), i});
  }
  // Both keys run downward: order 5 beats order 2, and between equals the later in the scene wins,
  // as it is drawn above.
  std::sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) {
    if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
    return x.sceneOrder > y.sceneOrder;
  });
  for (const Candidate& k : found) out.push_back({k.object, false});
}

}  // namespace

std::vector<RaycastHit> RaycastAll(const World& world, Vec2 screen, const Viewport& viewport,
                                   const CameraView& camera) {
  std::vector<RaycastHit> out;
  // Outside the canvas rectangle, nothing is tested.
  if (!viewport.CanvasScreenRect().Contains(screen)) return out;
  RaycastUI(world, viewport.ScreenToCanvas(screen), camera, out);
  RaycastWorld(world, viewport.ScreenToWorld(screen, camera), out);
  return out;
}

}  // namespace eng
