/*
 * Scrolls the credits with frame time and leaves them once, and wraps a background scene load in
 * an overlay. The credits poll the back key every frame, and the exit is picked from flags that
 * are cleared as they are used. In the loader, the coroutine raises a flag that Update consumes to
 * show the container; the coroutine hides it again once the load settles.
 */
#include "game/flow/credits_manager.h"

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/flow/flow_links.h"
#include "game/flow/menu_manager.h"
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "engine/runtime/engine.h"

namespace game {

CASEWORK_COMPONENT(CreditsManager);
CASEWORK_COMPONENT(SceneLoader);

void CreditsManager::Start() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlayOrResumeMusic(MusicFx::MainMenu);
  if (eng::GameObject* view = world().Find("ScrollView")) text = view->FindDeep("CreditsText");
}

void CreditsManager::Update() {
  // At speed 100, a frame of 0.02 seconds raises the text by 2 units.
  if (text) text->transform.position.y += kScrollSpeed * time().deltaTime;
  if (FlowLinks::BackKeyReleased()) GoToMenu();
}

void CreditsManager::GoToMenu() {
  // A second call would find the flags below already cleared and ask for Settings instead.
  if (leaving_) return;
  leaving_ = true;
  // This flag wins over ComeFromStory, which then stays stored.
  if (General::CreditsFromRoom) {
    General::CreditsFromRoom = false;
    MenuManager::ResumeLastRoom();
    return;
  }
  if (Tools::GetPrefGlobalBool(PrefsKeys::ComeFromStory, false)) {
    Tools::SetPrefGlobalBool(PrefsKeys::ComeFromStory, false);
    FlowLinks::LoadNow("Menu");
  } else {
    FlowLinks::LoadNow("Settings");
  }
}

// ---------------------------------------------------------------- SceneLoader

std::string SceneLoader::GetActiveScene() { return HasGameEngine() ? GameEngine().world().activeSceneName() : std::string(); }

void SceneLoader::Awake() {
  loadingContainer = gameObject().FindDeep("LoadingContainer");
  if (loadingContainer) loadingContainer->SetActive(false);
}

void SceneLoader::Update() {
  if (!loading) return;
  loading = false;
  if (loadingContainer) loadingContainer->SetActive(true);
}

eng::Routine SceneLoader::LoadNewScene() {
  loading = true;
  auto load = world().LoadSceneAsync(scene);
  if (!load) co_return;
  eng::SceneLoad* pending = load.get();  // the local keeps it alive; the wait only looks
  // A failed load ends the wait too, so endCallback cannot take its call as proof of success.
  co_await eng::WaitUntil([pending] { return pending->isDone() || pending->failed(); });
  if (loadingContainer) loadingContainer->SetActive(false);
  if (endCallback) endCallback();
}

}  // namespace game
