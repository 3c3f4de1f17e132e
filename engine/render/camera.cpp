/*
 * Picks the first enabled camera in the world and turns its position and size into a view, with
 * the default view when there is none.
 */
#include "engine/render/camera.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

CASEWORK_COMPONENT(Camera);

CameraView Camera::View() const {
  CameraView view;
  view.position = gameObject().WorldPosition();
  // NaN is refused as well, since NaN > 0 is false.
  if (orthographicSize > 0 && std::isfinite(orthographicSize)) {
    view.orthographicSize = orthographicSize;
  } else {
    static bool warned = false;
    // The flag is shared by all cameras, so one warning is logged per run.
    if (!warned) {
      warned = true;
      log::Warning("Camera on ", gameObject().name, " has orthographicSize ", orthographicSize,
                   "; using ", view.orthographicSize);
    }
  }
  return view;
}

Camera* CurrentCameraComponent(const World& world) {
  for (Camera* c : world.FindComponents<Camera>()) {
    if (c->enabled()) return c;
  }
  return nullptr;
}

CameraView CurrentCamera(const World& world) {
  if (const Camera* c = CurrentCameraComponent(world)) return c->View();
  return CameraView{};
}

}  // namespace eng
