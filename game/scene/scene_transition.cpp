#include "game/scene/scene_transition.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/hud/hud.h"
#include "game/hud/menu_controller.h"
#include "game/state/general.h"

namespace game::Tools {

void LoadScene(std::string_view scene, float fadeOutTime, SoundFx sound) {
  General::ShowingModal = false;
  if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
  HUD* hud = HUD::Instance();
  if (!hud) {
    // No curtain to hide the change behind: change at once rather than stay.
    if (!HasGameEngine()) return;
    eng::log::Warning("No HUD: ", scene, " loads without its curtain");
    GameEngine().world().LoadScene(scene);
    return;
  }
  hud->UnselectItem();
  hud->LoadScene(scene, fadeOutTime, sound);
}

void LoadScene(std::string_view scene) { LoadScene(scene, kSceneFade, SoundFx::None); }

void LoadScene(std::string_view scene, SoundFx sound) { LoadScene(scene, kSceneFade, sound); }

}  // namespace game::Tools
