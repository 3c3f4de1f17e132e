/*
 * Runs the mission-wide controls that belong to no single room: keys and touches, the tap mark,
 * pausing and the shouted lines. One component holds the static instance_; it claims that place in
 * Awake, links itself to the state code, and from then on Update reads the input and passes the
 * work on. Shouts, item actions and dialogue taps go to the HUD, while hint requests and the
 * filling of the pause panel go through HudSeams. Pausing is made of two shared things, the
 * engine's time scale and the paused audio, and both have to be restored.
 */
#include "game/hud/game_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/hud/hud.h"
#include "game/state/tools_state.h"
#include "game/hud/hud_seams.h"
#include "game/hud/named_objects.h"
#include "game/hud/ui_alpha.h"
#include "game/localization/localization_manager.h"
#include "game/state/general.h"
#include "game/scene/tools_visual.h"
#include "game/scene/interactable.h"

#include "game/context/persistent_singleton.h"

namespace game {

CASEWORK_COMPONENT(GameController);

void GameController::Describe(eng::TypeBuilder<GameController>& t) {
  // The strings are the names that bindings use, so they must stay as they are when a method is
  // renamed. "RequestHint" leads to the private version without arguments, which passes clicked as
  // true; the H key in Update passes false.
  t.Method("ClickFinishMission", &GameController::ClickFinishMission)
      .Method("SetupSuccessState", &GameController::SetupSuccessState)
      .Method("ShowPauseModal", &GameController::ShowPauseModal)
      .Method("EndPauseModal", &GameController::EndPauseModal)
      .Method("DefaultHit", &GameController::DefaultHit)
      .Method("FinishMission", &GameController::FinishMission)
      .Method("RequestHint", &GameController::RequestHintClicked);
}

GameController* GameController::Instance() { return CreatePersistentInstance(instance_, kPrefab, kName, "GameController"); }

void GameController::Destroy() { DestroyPersistentInstance(instance_); }

void GameController::Awake() {
  // A later instance stops here, so it never runs Initialize and never replaces the shout handler.
  if (!ClaimPersistentInstance(instance_, *this, kName)) return;
  Initialize();
}

void GameController::Initialize() {
  if (HUD* hud = HUD::Existing()) gridManager = hud->gridManager;
  LocalizationManager::GetInstance();
  // State code (Tools::ShoutOnlyOnce) says its comments through whoever is the controller.
  Tools::SetShoutHandler([](std::string_view key) {
    // Reads instance_ at the time of the call and captures nothing, so a key shouted with no
    // controller is dropped instead of reaching a destroyed one.
    if (GameController* controller = instance_) controller->Shout(key);
  });
}

void GameController::OnDestroy() {
  // A duplicate that never held the place must not clear the pointer, the handler or the time
  // scale under the real controller.
  if (instance_ != this) return;
  instance_ = nullptr;
  Tools::SetShoutHandler(nullptr);
  // A controller that goes while the game is paused must not leave it paused.
  engine().SetTimeScale(1);
}

// ---------------------------------------------------------------- shouts

void GameController::Shout(std::string_view key) { Shout(key, {}); }

void GameController::Shout(std::string_view key, const std::vector<std::string>& pars) {
  if (HUD* hud = HUD::Instance()) hud->Shout(key, pars);
}

void GameController::DefaultHit() {
  HUD* hud = HUD::Existing();
  if (hud && hud->IsDialogShowing()) hud->ClickEmpty();
}

// ---------------------------------------------------------------- pause

void GameController::ShowPauseModal() {
  // The call is a toggle: with the panel already up it resumes the game and closes the panel.
  if (NamedObjects::Exists("PauseModal")) {
    EndPauseModal();
    NamedObjects::Close("PauseModal");
    return;
  }
  NamedObjects::DestroyNamed("ItemsModal");
  engine().SetTimeScale(0);
  SoundsManager* sounds = SoundsManager::Instance();
  if (sounds) sounds->PauseAllAudios();
  eng::GameObject* panel = NamedObjects::Instantiate(kPausePrefab, "PauseModal");
  if (!panel) {
    // Without a panel nothing could ever resume the game: do not pause it.
    engine().SetTimeScale(1);
    if (sounds) sounds->ResumeAllAudios();
    return;
  }
  // The callback looks the controller up again instead of capturing this, because the panel may
  // outlive the controller that opened it.
  HudSeams::ShowPauseModal(*panel, [] {
    if (GameController* controller = GameController::Existing()) controller->EndPauseModal();
  });
}

void GameController::EndPauseModal() {
  engine().SetTimeScale(1);
  // The settings panel opened from the pause panel keeps the sound paused until it closes.
  if (NamedObjects::Exists("ControlsUIModal") || NamedObjects::Exists("ConfigurationModal")) return;
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->ResumeAllAudios();
}

// ---------------------------------------------------------------- taps

bool GameController::CheckForSingleTouch() {
  // Cleared before the touches are looked at, so it is reset even when the call returns early.
  Interactable::click = false;
  const auto& touches = engine().input().touches();
  if (touches.size() != 1) return false;
  const eng::Touch& touch = touches.front();
  const bool multitouch = Interactable::multitouch;
  if (touch.phase == eng::TouchPhase::Ended && !multitouch) return true;
  // A single new finger, while the multi-touch mark is still set, ends the reveal that Update
  // starts for two fingers.
  if (touch.phase == eng::TouchPhase::Began && multitouch && Tools::showingSpotlights) {
    Tools::ForceHideSpotlights();
  }
  return false;
}

void GameController::ShowTapMark() {
  HUD* hud = HUD::Existing();
  if ((hud && hud->showingInventory) || General::ShowingModal || NamedObjects::Exists("ConfigurationModal")) return;
  eng::GameObject* mark = NamedObjects::Instantiate(kTapMarkPrefab, "TapMark");
  if (!mark) return;
  if (auto* canvas = mark->GetComponent<eng::Canvas>()) canvas->sortingOrder = kTapMarkSortingOrder;
  auto& tweens = engine().tweens();
  if (eng::GameObject* dot = mark->Child("Mark")) {
    const eng::Vec2 canvas = engine().viewport().ScreenToCanvas(engine().input().pointerPosition());
    // The dot is placed relative to the mark: a pointer at canvas (300, 200) with the mark at
    // (100, 50) gives (200, 150).
    dot->transform.position = canvas - mark->transform.position;
    ui::FadeAlpha(tweens, dot, 0, kTapMarkSeconds);
  }
  // The delay equals the fade time, so the whole mark goes when its dot has become invisible.
  tweens.DelayedCall(kTapMarkSeconds, [mark] { mark->world().Destroy(mark); }).SetTarget(mark);
}

// ---------------------------------------------------------------- hints

void GameController::RequestHint(bool clicked) { HudSeams::RequestHint(clicked); }

// ---------------------------------------------------------------- every frame

void GameController::Update() {
  if (instance_ != this) return;
  Tools::PollSaveStatus();
  HUD* hud = HUD::Existing();
  // Fetched anew each frame so that the pointer does not outlast a HUD that has gone.
  gridManager = hud ? hud->gridManager : nullptr;
  eng::Input& input = engine().input();
  const bool tutorial = hud && hud->IsTutorial();
  const bool inventoryShows = hud && hud->showingInventory;

  // The showingSpotlights test keeps two resting fingers from starting the reveal again on every
  // frame.
  if ((input.GetKeyUp('S') || input.touchCount() > 1) && !Tools::showingSpotlights && !inventoryShows &&
      !tutorial) {
    Tools::ShowSpotlights();
  }
  if (input.GetKeyUp('H') && !tutorial && !ui::ContainsText(world().activeSceneName(), "Door")) RequestHint(false);
  // inventoryShows is true only with a HUD, so hud needs no test here. If both keys are released
  // in one frame, V wins and the item is viewed, not used.
  if ((input.GetKeyUp('V') || input.GetKeyUp('C')) && inventoryShows) {
    if (input.GetKeyUp('V')) {
      hud->ViewItem();
    } else {
      hud->UseItem();
    }
  }
  if (CheckForSingleTouch()) ShowTapMark();
  if (input.GetKeyUp(eng::keys::Escape)) NamedObjects::DestroyNamed("IngameMissionModal");
  if (newHint) newHint = false;  // the pager icon has no extra effect
}

}  // namespace game
