#pragma once
// What a pointer at a screen point would reach, top-most first: UI graphics (the draw list
// walked backwards), then world colliders (highest sortingOrder of a Graphic on the collider's
// object first, then later in scene order). Points in the letterbox reach nothing.
#include <vector>

#include "engine/core/math.h"

namespace eng {

class GameObject;
class World;
struct CameraView;
struct Viewport;

// A component that narrows its object's hit area: a point inside the object's rect that the
// filter refuses is not a hit on it, and the ray goes on to what lies beneath. The point is in
// the object's local space: canvas units from its pivot for UI, world units for colliders.
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 localPoint) = 0;
};

struct RaycastHit {
  GameObject* object = nullptr;
  bool ui = false;
};

// UI: enabled graphics with raycastTarget whose hit test and mask contain the point, not under
// a CanvasGroup that stops raycasts. World: enabled colliders on active world-layer objects.
// Each object appears once.
std::vector<RaycastHit> RaycastAll(const World& world, Vec2 screen, const Viewport& viewport,
                                   const CameraView& camera);

}  // namespace eng
