#pragma once
// What the renderer draws and the event system hit-tests.
//
// Draw order: world graphics first, by (sortingOrder, scene order); then each Canvas, by its
// sortingOrder, its graphics in hierarchy order (later siblings on top). Hit tests walk the
// same list backwards: UI top-most first, then world colliders.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace eng {

class Renderer;
class World;

// Root of a UI tree. Canvases with a higher sortingOrder draw (and catch pointers) on top.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  static void Describe(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }
};

// Multiplies the alpha of everything below it; can stop its subtree catching pointers.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("interactable", &CanvasGroup::interactable);
  }
};

// Clips the drawing of everything below it (not itself) to its rect, e.g. a scroll view's
// viewport. The clip is the canvas-space bounding box of the rect, so rotation is not honoured.
class RectMask : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>&) {}
};

// Product of the CanvasGroup alphas from `object` up to the root.
float GroupAlpha(const GameObject& object);
// False when some CanvasGroup above (or on) the object has blocksRaycasts off.
bool GroupBlocksRaycasts(const GameObject& object);
bool GroupInteractable(const GameObject& object);

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // UI: catches pointer events inside its rect
  int sortingOrder = 0;       // world layer only

  // Draw with `toCanvas` mapping the object's local space to canvas pixels. `alpha` is the
  // inherited CanvasGroup (or skeleton) alpha to multiply in.
  virtual void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) = 0;
  // Local-space rect (from the transform's size and pivot) used for hit tests.
  virtual Rect LocalRect() const;
  // For UI hit tests: canvas point inside this graphic?
  virtual bool HitTest(Vec2 canvasPoint, const Affine& toCanvas) const;
};

// A component beside a graphic that colours its quad corner by corner (a gradient). `corners`
// are the local rect's top-left, top-right, bottom-right and bottom-left (y up); `colors` come
// in as the graphic's colour and leave as the colours to draw, before any inherited alpha.
class IQuadColorModifier {
 public:
  virtual ~IQuadColorModifier() = default;
  virtual void ModifyQuadColors(const Vec2 corners[4], Color colors[4]) = 0;
};

struct DrawItem {
  Graphic* graphic;
  Affine toCanvas;  // local space of graphic's object -> canvas pixels
  float alpha;
  bool ui;
  bool clipped = false;  // a RectMask above limits drawing (and hits) to `clip`
  Rect clip;             // canvas pixels, y up

  // For hit tests: inside the mask (always true when not clipped).
  bool ClipContains(Vec2 canvasPoint) const { return !clipped || clip.Contains(canvasPoint); }
};

struct CameraView;
// The frame's draw list, bottom first. Only active objects and enabled graphics.
std::vector<DrawItem> CollectDrawList(const World& world, const CameraView& camera);

}  // namespace eng
