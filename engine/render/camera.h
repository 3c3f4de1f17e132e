#pragma once
// The orthographic camera of the world layer. Its object's world position is the centre of
// the view; orthographicSize is half the visible height in world units.
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/render/viewport.h"

namespace eng {

class World;

class Camera : public Component {
 public:
  float orthographicSize = 5.4f;
  Color backgroundColor = Color::Black();

  // This camera's view now; a non-positive size (bad data) falls back to the default.
  CameraView View() const;

  static void Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
  }
};

// The first active, enabled Camera's view (scene order), or the default view.
CameraView CurrentCamera(const World& world);
// That camera, or nullptr.
Camera* CurrentCameraComponent(const World& world);

}  // namespace eng
