#pragma once
// Fades a whole UI group (its CanvasGroup alpha) in or out frame by frame: each frame the alpha
// moves by frame time / speed towards 1 or 0, and endCallback runs when it gets there. Speed 0
// sets the end value at once. A new fade replaces a running one.
#include <functional>

#include "engine/core/registry.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class CanvasGroupFader : public eng::Component {
 public:
  static constexpr float FADE_SPEED = 0.25f;

  eng::CanvasGroup* canvasGroup = nullptr;  // the object's own group unless set

  void FadeIn(std::function<void()> endCallback) { FadeIn(std::move(endCallback), FADE_SPEED); }
  void FadeOut(std::function<void()> endCallback) { FadeOut(std::move(endCallback), FADE_SPEED); }
  void FadeIn(std::function<void()> endCallback, float speed) { Fade(1, speed, std::move(endCallback)); }
  void FadeOut(std::function<void()> endCallback, float speed) { Fade(0, speed, std::move(endCallback)); }
  bool fading() const { return routine_ != 0; }

  void Awake() override;

  static void Describe(eng::TypeBuilder<CanvasGroupFader>& t);

 private:
  void Fade(float target, float speed, std::function<void()> end);
  eng::Routine Step(float target, float speed, std::function<void()> end);
  void FadeInNow() { FadeIn(nullptr); }
  void FadeOutNow() { FadeOut(nullptr); }

  eng::RoutineId routine_ = 0;
};

}  // namespace game
