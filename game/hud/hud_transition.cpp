// The room change behind the HUD's curtain: the curtain closes, the next scene loads in the
// background with its activation held back, the switch happens once the load is nearly done,
// and the curtain opens on the new room.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/hud/hud_seams.h"
#include "game/hud/menu_controller.h"
#include "game/hud/ui_alpha.h"
#include "game/state/cases.h"
#include "game/state/scenes.h"
#include "game/scene/tools_visual.h"

namespace game {
namespace {

bool Lists(const std::vector<std::string>& scenes, std::string_view scene) {
  return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// Rooms that bring their own icons (or none) when the curtain opens on them.
bool KeepsIconsHidden(std::string_view scene) {
  for (std::string_view part : {"Doors", "Interview", "Machine"}) {
    if (ui::ContainsText(scene, part)) return true;
  }
  for (const CaseRecord* record : Cases::All()) {
    if (Lists(record->hud.scenesWithoutIcons, scene)) return true;
  }
  return false;
}

// A room whose screen blur goes with it.
bool BlursScreen(std::string_view scene) {
  for (const CaseRecord* record : Cases::All()) {
    if (Lists(record->hud.blurScenes, scene)) return true;
  }
  return false;
}

}  // namespace

bool HUD::IsTransitionRunning() const { return FadingIn || FadingOut || FadingScene || world().IsLoading(); }

void HUD::LoadScene(std::string_view aLevelName, float fadeTime, SoundFx sound) {
  Tools::showingSpotlights = false;
  if (FadingOut) return;  // a room change is under way: the first target wins
  if (IsDialogShouting()) KillDialog();
  FadingIn = false;
  FadingOut = true;
  if (sound != SoundFx::None) {
    if (SoundsManager* sounds = SoundsManager::Instance()) {
      const std::array<std::string, 1> name{std::string(NameOf(sound))};
      if (!sounds->IsAudioPlaying(name)) sounds->PlaySound(sound);
    }
  }
  Tools::ForceHideSpotlights();
  FadeScene(fadeTime, aLevelName);
  Tools::HideBackButton();
}

void HUD::FadeScene(float speed, std::string_view scene) {
  if (MenuController* menu = MenuController::Existing()) menu->SetDefaultCursor();
  FadingOut = true;
  FadingScene = true;
  LoadSceneAsync(scene);
  auto& tweens = engine().tweens();
  tweens.Kill(kCurtainId);  // an opening curtain turns round
  if (!loaderBanner) {
    StartRoutine(FadeCompleted(speed));
    return;
  }
  loaderBanner->SetActive(true);
  ui::FadeAlpha(tweens, loaderBanner, 1, speed).SetId(kCurtainId).OnComplete([this, speed] {
    StartRoutine(FadeCompleted(speed));
  });
}

void HUD::LoadSceneAsync(std::string_view scene) {
  syncSceneLoad = world().LoadSceneAsync(scene);
  if (syncSceneLoad) syncSceneLoad->allowSceneActivation = false;
}

eng::Routine HUD::FadeCompleted(float speed) {
  const std::string prev = world().activeSceneName();
  std::shared_ptr<eng::SceneLoad> load = syncSceneLoad;
  while (load && !load->isDone() && !load->allowSceneActivation) {
    if (load->progress() >= kActivationProgress) {
      load->allowSceneActivation = true;
      FadingOut = false;
    }
    co_await eng::WaitFrames{1};
  }
  // The switch happens at the end of a frame: open the curtain on the new room, not the old one.
  while (load && !load->isDone()) co_await eng::WaitFrames{1};
  if (!load || load->failed()) {
    // Nothing to switch to (logged by the loader): the curtain opens on the room we are in.
    eng::log::Error("The room change from ", prev, " did not load its scene");
    FadingOut = false;
  }
  syncSceneLoad.reset();
  FadingScene = true;
  if (BlursScreen(prev)) ui::SetActive(blurScreen, false);
  DoFadeOutScene(speed);
}

void HUD::DoFadeOutScene(float speed) {
  FadingIn = true;
  if (!KeepsIconsHidden(world().activeSceneName())) ShowIcons();
  auto opened = [this] {
    Tools::showingSpotlights = false;
    FadingIn = false;
    FadingScene = false;
    ui::SetActive(loaderBanner, false);
  };
  if (!loaderBanner) {
    opened();
    return;
  }
  ui::FadeAlpha(engine().tweens(), loaderBanner, 0, speed).SetId(kCurtainId).OnComplete(opened);
}

}  // namespace game
