// The end of a mission: leaving a location for the mission's entrance, the success that hands
// the mission to the interview, and the end by police processing.
#include <algorithm>
#include <array>
#include <string>

#include "engine/runtime/engine.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/menu_controller.h"
#include "game/localization/localization_manager.h"
#include "game/scene/scene_transition.h"
#include "game/state/general.h"
#include "game/state/cases.h"
#include "game/state/prefs_keys.h"
#include "game/state/scenes.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// The case after `mission` in carousel order: the first for none, the last one stays last.
std::string NextMission(std::string_view mission) {
  const StringList all = Tools::GetAllMissions();
  auto it = std::find(all.begin(), all.end(), mission);
  if (mission.empty() || it == all.end()) return Cases::FirstName();
  return std::next(it) == all.end() ? *it : *std::next(it);
}

void UnlockMission(std::string_view mission) { Tools::SetPrefGlobalBool(PrefsKeys::Unlocked(mission), true); }

}  // namespace

void GameController::ClickFinishMission() {
  if (HUD::FadingScene || General::ActionsInactive) return;
  const CaseRecord* record = Cases::Find(Tools::GetCurrentMission());
  if (!record) return;
  if (record->leaveForEntrance) {
    record->leaveForEntrance();
  } else {
    Tools::LoadScene(record->firstScene);
  }
}

int GameController::GetIndex(int pValue) {
  const int count = static_cast<int>(Tools::GetAllMissions().size());
  const int r = pValue % count;
  return r < 0 ? r + count : r;
}

void GameController::SetupSuccessState() {
  const std::string m = Tools::GetCurrentMission();
  Tools::SaveScope batch;  // the whole success lands in the store together
  Tools::SetPrefBool(PrefsKeys::SuccessProcessed, true);
  const std::string next = NextMission(m);
  Tools::SetPrefGlobalBool(PrefsKeys::MissionFinished(m), true);
  UnlockMission(next);
  Tools::SetPrefGlobalString(PrefsKeys::LastScenePlayedGlobal, "");
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSources();
  LocalizationManager::DropInstance();
  engine().SetTimeScale(1);
  Tools::SetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex,
                          GetIndex(Tools::GetPrefGlobalInt(PrefsKeys::CurrentCarrouselIndex, 0) + 1));
  InputLock::ReleaseAll();  // the case is over: nothing of it may keep input locked
  Tools::LoadScene(Scenes::Interview);
}

void GameController::FinishMission() {
  Tools::SetPrefBool(PrefsKeys::ProcessingPolice, true);
  const CaseRecord* record = Cases::Find(Tools::GetCurrentMission());
  if (record && !record->policeFinishScene.empty()) ProcesGeneralFinish(record->policeFinishScene);
}

void GameController::ProcesGeneralFinish(std::string_view scene) {
  if (Tools::GetPrefBool(PrefsKeys::Success)) {
    ProcessSucceed();
    return;
  }
  Tools::SetPrefBool(PrefsKeys::Success, false);
  Tools::SetPrefBool(PrefsKeys::Lost, true);
  if (HUD* hud = HUD::Instance()) hud->HideFinishMission();
  Tools::LoadScene(scene);
}

void GameController::ProcessSucceed() {
  Tools::SetPrefBool(PrefsKeys::ProcessingPolice, false);
  SetupSuccessState();
  // This load and the interview's compete; the one the world takes first wins (the other is
  // refused and logged).
  if (MenuController* menu = MenuController::Instance()) {
    menu->LoadAsyncScene(
        Scenes::Carrousel,
        [] {
          GameController::Destroy();
          HUD::Destroy();
        },
        MenuController::kLoadingAlpha);
  }
}

}  // namespace game
