#pragma once
// The primary pointer as raw press, hold and release of this frame, with its position in
// world units: for what is drawn by hand, which wants every position and no click rules (no
// drag threshold, no hit test). The primary pointer is the first finger down, else the left
// mouse button. A pointer lost with the window's focus counts as released.
#include "engine/core/math.h"
#include "engine/render/viewport.h"

namespace eng {

class Input;

struct WorldPointer {
  bool pressed = false;   // went down this frame
  bool held = false;      // is down now
  bool released = false;  // came up (or was cancelled) this frame
  Vec2 screen;            // screen pixels
  Vec2 world;             // under the camera
};

WorldPointer ReadWorldPointer(const Input& input, const Viewport& viewport, const CameraView& camera);

}  // namespace eng
