#include "game/boot/boot.h"

#include "engine/core/log.h"
#include "engine/playscript/play_script.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/font_cache.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/context/game_engine.h"
#include "game/hud/hints.h"
#include "game/hud/hints_script_verbs.h"
#include "game/hud/hud.h"
#include "game/hud/hud_links.h"
#include "game/hud/tutorial_overlay.h"
#include "game/flow/configuration_modal.h"
#include "game/flow/pause_modal.h"
#include "game/missions/monster/monster_tutorial.h"
#include "game/scene/base_manager_hooks.h"
#include "game/scene/room_links.h"
#include "game/dialogue/dialogue_script_verbs.h"
#include "game/hud/hud_script_verbs.h"
#include "game/inventory/inventory_script_verbs.h"
#include "game/localization/localization_manager.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"

namespace game {
namespace {

std::string FirstScene(eng::Engine& engine, const BootOptions& options) {
  if (options.firstScene) return *options.firstScene;
  if (const nlohmann::json* j = engine.resources().LoadJson("game")) return j->value("firstScene", std::string("Menu"));
  return "Menu";
}

}  // namespace

void Boot(eng::Engine& engine, const BootOptions& options) {
  BindGameEngine(&engine);
  Prefs::Bind(&engine.prefs());
  LocalizationSettings settings;
  settings.dataRoot = engine.config().dataRoot;
  const std::optional<std::string> forced = options.lang;
  settings.storedLanguage = [forced]() -> std::optional<std::string> {
    if (forced) return forced;
    if (!Prefs::HasKey("CurrentLanguage")) return std::nullopt;
    return Tools::GetPrefGlobalString("CurrentLanguage");
  };
  LocalizationManager::Configure(settings);
  LocalizationManager::GetInstance();
  // Han characters take the Korean, Chinese or Japanese forms of the language being played.
  if (eng::Renderer* r = engine.renderer()) r->fonts().SetLanguage(LocalizationManager::currentLang());
  InstallHudLinks();
  InstallBaseManagerHooks();
  RoomLinks::hooks().screenDensity = [&engine] { return engine.screenDensity(); };
  Hints::InstallHints();
  TutorialOverlay::InstallTutorialOverlay();
  PauseModal::InstallPauseHook();
  ConfigurationModal::ApplyTextSize();
  // The HUD knows no mission: the Monster rooms reach the overlay through their own hook.
  MonsterTutorial::hooks().resumeTutorial = [](int step) {
    if (HUD* hud = HUD::Instance()) TutorialOverlay::ResumeTutorial(*hud, step);
  };
  const std::string scene = FirstScene(engine, options);
  if (!engine.world().LoadScene(scene)) eng::log::Error("Cannot start at scene ", scene);
}

void Restart(eng::Engine& engine, const BootOptions& options) {
  engine.world().Clear();
  engine.tweens().KillAll();
  LocalizationManager::DropInstance();
  General::ResetTransientFlags();
  Prefs::Bind(nullptr);
  Prefs::ClearCache();
  engine.ReopenPrefs();
  Boot(engine, options);
}

void AddPlayScriptVerbs(eng::PlayScript& script) {
  // Later registrations replace earlier ones of the same name ("idle" grows with the HUD).
  // "@Method" in a script finds the object whose tap runs Method through these fields.
  script.AddBindingField("Interactable", "callback");
  script.AddBindingField("PadButtonClickEffect", "callback");
  AddDialogueVerbs(script);
  AddHudVerbs(script);  // after the presenter's: its "idle" also waits for the HUD to settle
  AddInventoryVerbs(script);
  AddHintsVerbs(script);
}

}  // namespace game
