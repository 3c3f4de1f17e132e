/*
 * Builds the parts the fades share: an alpha tween, an end action that also switches an object
 * off, and the fallback for a fade with no target. A caller passes its action through
 * ThenDeactivate to Alpha, or calls RunOrphaned when there is no graphic.
 */
#include "game/scene/tools_fade_core.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"

namespace game::Tools::fade {

eng::TweenHandle Alpha(eng::Graphic& graphic, float to, float seconds, std::function<void()> end) {
  eng::Graphic* g = &graphic;  // safe: the tween dies with the object that owns the graphic
  eng::TweenHandle h = GameEngine().tweens().Float(
      &graphic.gameObject(), [g] { return g->color.a; }, to, seconds, [g](float a) { g->color.a = a; });
  if (end) h.OnComplete(std::move(end));
  return h;
}

std::function<void()> ThenDeactivate(std::function<void()> action, eng::GameObject* object) {
  // With no object an empty action stays empty, so Alpha registers no completion.
  if (!object) return action;
  // The weak handle is locked only after the action has run, because the action may destroy the
  // object.
  return [action = std::move(action), handle = object->Handle()] {
    if (action) action();
    if (auto o = handle.lock(); o && !o->IsDestroyed()) o->SetActive(false);
  };
}

void RunOrphaned(const std::function<void()>& action, std::string_view what, std::string_view name) {
  if (!action) return;
  eng::log::Warning(what, ": nothing to fade for \"", name, "\"; its end action runs now");
  action();
}

}  // namespace game::Tools::fade
