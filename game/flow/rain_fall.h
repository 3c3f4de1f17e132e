#pragma once
// Rain that falls: the object (a full-screen picture of streaks) slides down at `speed` canvas
// pixels a second on the game clock, and a copy of it stacked above (the child "Above") fills
// in behind, so the fall never ends. One picture's height on, both are back where they began.
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

class RainFall : public eng::Component {
 public:
  float speed = 900;

  void Awake() override;
  void Update() override;

  static void Describe(eng::TypeBuilder<RainFall>& t) { t.Field("speed", &RainFall::speed); }

 private:
  float startY_ = 0;
  float fallen_ = 0;
};

}  // namespace game
