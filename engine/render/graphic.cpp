/*
 * Works out what an object inherits from CanvasGroups and tests points against a graphic's rect.
 * The three group functions climb from the object itself to the root on each call, skipping
 * disabled groups, so a changed group or parent counts at once.
 */
#include "engine/render/graphic.h"

namespace eng {

CASEWORK_COMPONENT(Canvas);
CASEWORK_COMPONENT(CanvasGroup);
CASEWORK_COMPONENT(RectMask);

float GroupAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (g->enabled()) alpha *= g->alpha;
    }
  }
  return alpha;
}

bool GroupBlocksRaycasts(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (g->enabled() && !g->blocksRaycasts) return false;
    }
  }
  return true;
}

bool GroupInteractable(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (g->enabled() && !g->interactable) return false;
    }
  }
  return true;
}

Rect Graphic::LocalRect() const {
  const Transform& t = gameObject().transform;
  // Puts the pivot at local (0, 0): size 100 x 40 with pivot (0.5, 0.5) starts at (-50, -20).
  return {-t.pivot.x * t.size.x, -t.pivot.y * t.size.y, t.size.x, t.size.y};
}

bool Graphic::HitTest(Vec2 canvasPoint, const Affine& toCanvas) const {
  const float det = toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c;
  if (det == 0) return false;  // scaled to nothing: nothing to hit
  // Testing in local space keeps the hit area exact for a rotated graphic.
  return LocalRect().Contains(toCanvas.Inverse().Apply(canvasPoint));
}

}  // namespace eng
