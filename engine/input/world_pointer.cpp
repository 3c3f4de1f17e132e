/*
 * Boils the frame's input down to one pointer, read from the first touch if there is one and from
 * the left mouse button otherwise.
 */
#include "engine/input/world_pointer.h"

#include "engine/input/input.h"

namespace eng {

WorldPointer ReadWorldPointer(const Input& input, const Viewport& viewport, const CameraView& camera) {
  WorldPointer p;
  // A finger lifted this frame is still listed, so its release is reported before the mouse takes
  // over.
  if (input.touchCount() > 0) {
    const Touch& t = input.GetTouch(0);
    p.pressed = t.phase == TouchPhase::Began;
    p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    p.held = !p.released;
    p.screen = t.position;
  } else {
    p.pressed = input.GetMouseButtonDown(PointerButton::Left);
    p.held = input.GetMouseButton(PointerButton::Left);
    p.released = input.GetMouseButtonUp(PointerButton::Left);
    // Lost focus sets no button-up flag; it shows up as a Cancel sample.
    for (const PointerSample& s : input.pointerSamples()) {
      if (s.kind == PointerSample::Kind::Cancel && s.pointerId == kMousePointerId) p.released = true;
    }
    p.screen = input.mousePosition();
  }
  p.world = viewport.ScreenToWorld(p.screen, camera);
  return p;
}

}  // namespace eng
