/*
 * Gives the menus one place to reach the browser, the engine and the scene's shared objects. Open
 * and Quit try a replaceable hook before the real call, and the hooks live in one process-wide
 * struct. The other helpers look up the engine, sound manager, menu controller or text at each
 * call and do nothing when it is absent, so callers need no checks of their own.
 */
#include "game/flow/flow_links.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/build_settings.h"
#include "game/context/game_engine.h"
#include "game/hud/menu_controller.h"

namespace game::FlowLinks {

FlowLinkHooks& hooks() {
  // Built on first use, so it does not depend on the order in which other globals are initialized.
  static FlowLinkHooks h;
  return h;
}

// Assigning an empty struct drops both hooks, and Open and Quit return to their defaults.
void Reset() { hooks() = {}; }

std::string_view AddressOf(WebPage page) {
  switch (page) {
    case WebPage::Store: return build::kUrlStore;
    case WebPage::Chat: return build::kUrlChat;
    case WebPage::OtherGames: return build::kUrlOtherGames;
  }
  // A value outside the enum gets an empty address, which Open reports as not configured.
  return {};
}

void Open(WebPage page) {
  const std::string url(AddressOf(page));
  if (url.empty()) {
    eng::log::Warning("No web address configured in this build for page ", static_cast<int>(page));
    return;
  }
  // Asked before the window check, so a hook also receives the address in a run without a window.
  if (hooks().openUrl) {
    hooks().openUrl(url);
    return;
  }
  if (!HasGameEngine() || !GameEngine().windowed()) {
    eng::log::Info("Would open ", url, " (no window)");
    return;
  }
  std::string error;
  if (!eng::platform::OpenUrl(url, error)) eng::log::Warning("Cannot open ", url, ": ", error);
}

void Quit() {
  if (hooks().quit) {
    hooks().quit();
    return;
  }
  if (HasGameEngine()) GameEngine().Quit();
}

void CapFrameRate(int /*fps*/) {
  // The engine paces its own loop; headless runs step a fixed clock.
}

void KeepScreenOn() {
  if (HasGameEngine() && GameEngine().windowed()) eng::platform::KeepScreenOn();
}

void PlayClick(SoundFx sound) {
  if (SoundsManager* s = SoundsManager::Instance()) s->PlaySound(sound);
}

void LoadNow(std::string_view scene) {
  if (HasGameEngine()) GameEngine().world().LoadScene(scene);
}

void LoadBehindOverlay(std::string_view scene, std::function<void()> then) {
  if (MenuController* menu = MenuController::Instance()) {
    menu->LoadAsyncScene(scene, std::move(then), MenuController::kLoadingAlpha);
    return;
  }
  LoadNow(scene);
}

void HideLoading() {
  if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
}

eng::Text* TextOf(eng::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  // An empty name means the root itself, not a search below it.
  eng::GameObject* o = name.empty() ? root : root->FindDeep(name);
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

void SetText(eng::GameObject* root, std::string_view name, std::string_view text) {
  if (eng::Text* t = TextOf(root, name)) t->text = std::string(text);
}

bool BackKeyReleased() {
  if (!HasGameEngine()) return false;
  const eng::Input& input = GameEngine().input();
  // Acting on the release means that holding the key down does not trigger it again and again.
  return input.GetKeyUp(eng::keys::Escape) || input.GetKeyUp(eng::keys::Back);
}

}  // namespace game::FlowLinks
