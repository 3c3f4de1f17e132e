#include "game/flow/rain_fall.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace game {

CASEWORK_COMPONENT(RainFall);

void RainFall::Awake() {
  startY_ = gameObject().transform.position.y;
  // The copy above sits one picture higher, so the two always cover the screen between them.
  if (eng::GameObject* above = gameObject().Child("Above")) above->transform.position = {0, gameObject().transform.size.y};
}

void RainFall::Update() {
  const float height = gameObject().transform.size.y;
  if (height <= 0) return;
  fallen_ = std::fmod(fallen_ + speed * time().deltaTime, height);
  gameObject().transform.position.y = startY_ - fallen_;  // canvas y runs up: falling lowers it
}

}  // namespace game
