/*
 * Changes the scene through the curtain hook, or directly when that hook is missing or returns
 * false. The shorter overloads fill in defaults and end in the full one.
 */
#include "game/scene/scene_transition.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"

namespace game::Tools {

void LoadScene(std::string_view scene, float fadeOutTime, SoundFx sound) {
  // Cleared before anything else, so it happens whichever way the change then goes.
  General::ShowingModal = false;
  const SceneHookSet& hooks = SceneHooks::hooks();
  if (hooks.defaultCursor) hooks.defaultCursor();
  if (hooks.curtainLoad && hooks.curtainLoad(scene, fadeOutTime, sound)) return;
  // No curtain to hide the change behind: change at once rather than stay.
  if (!HasGameEngine()) return;
  eng::log::Warning("No curtain: ", scene, " loads without one");
  // The direct load uses neither the fade time nor the sound.
  GameEngine().world().LoadScene(scene);
}

void LoadScene(std::string_view scene) { LoadScene(scene, kSceneFade, SoundFx::None); }

void LoadScene(std::string_view scene, SoundFx sound) { LoadScene(scene, kSceneFade, sound); }

}  // namespace game::Tools
