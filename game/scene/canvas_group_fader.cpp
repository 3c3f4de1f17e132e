#include "game/scene/canvas_group_fader.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"

namespace game {

CASEWORK_COMPONENT(CanvasGroupFader);

void CanvasGroupFader::Describe(eng::TypeBuilder<CanvasGroupFader>& t) {
  t.Method("FadeIn", &CanvasGroupFader::FadeInNow).Method("FadeOut", &CanvasGroupFader::FadeOutNow);
}

void CanvasGroupFader::Awake() {
  if (!canvasGroup) canvasGroup = gameObject().GetComponent<eng::CanvasGroup>();
}

void CanvasGroupFader::Fade(float target, float speed, std::function<void()> end) {
  if (routine_ != 0) StopRoutine(routine_);
  routine_ = 0;
  if (!canvasGroup) {
    eng::log::Warning("CanvasGroupFader on \"", gameObject().name, "\": no CanvasGroup to fade");
    if (end) end();
    return;
  }
  if (speed <= 0) {
    canvasGroup->alpha = target;
    if (end) end();
    return;
  }
  const eng::RoutineId id = StartRoutine(Step(target, speed, std::move(end)));
  // The first step may already have got there (and run the callback).
  if (world().routines().IsRunning(id)) routine_ = id;
}

eng::Routine CanvasGroupFader::Step(float target, float speed, std::function<void()> end) {
  // The first step is taken at once, with the frame's own time, then one step a frame.
  for (;;) {
    const float step = time().deltaTime / speed;
    float& alpha = canvasGroup->alpha;
    alpha = target > alpha ? std::min(target, alpha + step) : std::max(target, alpha - step);
    if (alpha == target) break;
    co_await eng::WaitFrames(1);
  }
  routine_ = 0;
  if (end) end();
}

}  // namespace game
