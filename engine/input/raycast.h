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
