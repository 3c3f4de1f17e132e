/*
 * Keeps one menu controller alive across scene changes, so a load begun in one scene can finish
 * after that scene has gone. A load request stores its completion action, raises the overlay and
 * starts a coroutine that waits briefly, asks the world for the scene and polls until it is done.
 * A refused or failed load lowers the overlay and skips the action.
 */
#include "game/hud/menu_controller.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/context/game_engine.h"
#include "game/hud/ui_alpha.h"
#include "game/localization/localization_manager.h"
#include "game/localization/string_tools.h"
#include "game/scene/ui_cursor.h"

#include "game/context/persistent_singleton.h"

namespace game {

CASEWORK_COMPONENT(MenuController);

void MenuController::Describe(eng::TypeBuilder<MenuController>& t) {
  // The name "ShowLoading" leads to the variant without arguments, so a call by name shows the
  // overlay at 0.65.
  t.Method("HideLoading", &MenuController::HideLoading)
      .Method("ShowLoading", &MenuController::ShowLoadingDefault)
      .Method("SetDefaultCursor", &MenuController::SetDefaultCursor);
}

MenuController* MenuController::Instance() { return CreatePersistentInstance(instance_, kPrefab, kName, "MenuController"); }

void MenuController::Destroy() { DestroyPersistentInstance(instance_); }

void MenuController::Awake() {
  // A duplicate that fails to claim the slot stops here, before looking up any parts.
  if (!ClaimPersistentInstance(instance_, *this, kName)) return;
  LocalizationManager::GetInstance();
  eng::GameObject& root = gameObject();
  loadingContainer = root.FindDeep("LoadingContainer");
  if (eng::GameObject* caption = root.FindDeep("LoaderText")) loaderText = caption->GetComponent<eng::Text>();
  if (!loadingContainer) eng::log::Warning(kPrefab, ": no \"LoadingContainer\"");
  cursor = root.GetComponentInChildren<UICursor>(true);
}

void MenuController::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the instance still in use.
  if (instance_ == this) instance_ = nullptr;
}

void MenuController::SetDefaultCursor() {
  if (cursor) cursor->SetCursorDefault();
}

void MenuController::SetOverCursor() {
  if (cursor) cursor->SetCursorOver();
}

void MenuController::ShowLoading(float alpha) {
  if (loaderText) loaderText->text = StringTools::GetString("Loading");
  if (!loadingContainer) return;
  // Alpha is set before activation, so the panel does not first appear at its previous opacity.
  ui::SetAlpha(loadingContainer->Child("Panel"), alpha);
  loadingContainer->SetActive(true);
}

void MenuController::HideLoading() { ui::SetActive(loadingContainer, false); }

void MenuController::LoadAsyncScene(std::string_view scene, std::function<void()> pAction, float /*alpha*/) {
  action = std::move(pAction);
  // The caller's alpha is ignored: asking for 0.9 still gives 0.65.
  ShowLoading(kLoadingAlpha);
  // The routine gets its own string, because the view's text may be gone once the delay ends.
  StartRoutine(LoadRoutine(std::string(scene)));
}

eng::Routine MenuController::LoadRoutine(std::string scene) {
  // The unscaled clock: a load asked for from a paused game must still start.
  co_await eng::WaitSeconds{kLoadDelay, true};
  std::shared_ptr<eng::SceneLoad> load = world().LoadSceneAsync(scene);
  if (!load) {
    // Another load holds the world; it decides where the player goes.
    eng::log::Warning("Loading ", scene, " refused: another scene is loading");
    HideLoading();
    co_return;
  }
  eng::SceneLoad* pending = load.get();  // the local keeps it alive; the wait only looks
  co_await eng::WaitUntil([pending] { return pending->isDone(); });
  if (load->failed()) {
    HideLoading();  // the loader logged why; the player stays where they are
    co_return;
  }
  // The overload without an action stores nullptr, and calling an empty std::function would throw.
  if (action) action();
}

}  // namespace game
