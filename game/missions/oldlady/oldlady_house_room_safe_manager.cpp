/*
 * Collects keypad digits into `code`, compares the full entry with the accepted ones, and either
 * opens the safe or plays a timed rejection. ClickNum drives it all, calling Open or starting
 * Invalid on the last digit. The SafeCracked flag links the parts: it stops further digits, picks
 * the restored picture and decides what Exit does.
 */
#include "game/missions/oldlady/oldlady_house_room_safe_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/localization/string_tools.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"

namespace game {

bool OldLadyHouseRoomSafeManager::IsAccepted(std::string_view c) {
  return std::find(kAcceptedCodes.begin(), kAcceptedCodes.end(), c) != kAcceptedCodes.end();
}

void OldLadyHouseRoomSafeManager::Start() {
  OldLadyBaseManager::Start();
  if (eng::GameObject* o = FindObject(statusTextPath)) statusText = o->GetComponent<eng::Text>();
  // A missing display is only logged; Display skips its write then and the keypad still takes
  // digits.
  if (!statusText) eng::log::Warning("OldLadyHouseRoomSafeManager: no display at ", statusTextPath);
  EnterHouseRoom();
}

void OldLadyHouseRoomSafeManager::RestoreSceneState() {
  // This text stays until the first counted digit replaces it.
  Display(StringTools::GetString("SafeClose"));
  if (Flag(PrefsKeysOldLady::SafeCracked)) {
    Deactivate("KeyPad");
  } else {
    HideSprite("SafeOpen1");
    HideSprite("SafeOpen2");
  }
}

void OldLadyHouseRoomSafeManager::Display(const std::string& text) {
  if (statusText) statusText->text = text;
}

void OldLadyHouseRoomSafeManager::ClickNum(int n) {
  // The range test also protects the conversion below, where '0' + 7 gives '7' but '0' + 10 would
  // not be a digit.
  if (General::ActionsInactive || n < 0 || n > 9) return;
  PlaySound(SoundFx::KeyDown);
  if (!Flag(PrefsKeysOldLady::NegativeWatched) || !Flag(PrefsKeysOldLady::TalkedBelvina) ||
      !Flag(PrefsKeysOldLady::ViewInvitation)) {
    // Running voice lines are stopped first so the hint does not play over them when keys are
    // pressed repeatedly.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
    GameShout("safe.need.to.find.info");
    return;
  }
  if (Flag(PrefsKeysOldLady::SafeCracked)) return;
  code += static_cast<char>('0' + n);
  Display(code);
  // Five digits just wait; the sixth triggers the check, so there is no confirm key.
  if (code.size() < kCodeLength) return;
  if (IsAccepted(code)) {
    Open();
  } else {
    StartRoutine(Invalid());
  }
}

void OldLadyHouseRoomSafeManager::Open() {
  if (HUD* hud = HUD::Instance()) hud->HideAllIcons();
  SetFlagAndProgress(PrefsKeysOldLady::SafeCracked);
  FadeInElement("SafeOpen1");
  FadeInElement("SafeOpen2");
  Deactivate("KeyPad");
  GameShout("safe.remembered.password");
  PlaySound(SoundFx::AccessOk);
  PlaySound(SoundFx::DoorMetalOpen);
}

eng::Routine OldLadyHouseRoomSafeManager::Invalid() {
  // Held across both waits, 0.25 s + 0.5 s. The typed digits stay on the display for the first
  // wait although `code` is already empty, and the rejection text fills the second.
  invalidLock_.Hold();
  PlaySound(SoundFx::AccessError);
  code.clear();
  co_await eng::WaitSeconds{kInvalidShowDelay};
  Display(StringTools::GetString("SafeInvalid"));
  co_await eng::WaitSeconds{kInvalidLock};
  invalidLock_.Release();
  Display(kEmptyDisplay);
}

void OldLadyHouseRoomSafeManager::Exit() {
  if (!Flag(PrefsKeysOldLady::SafeCracked)) {
    LoadScene(OldLadyScenes::OldLadyHouseRoom);
    return;
  }
  // As in every case: the flag first, then the success state that loads the interview.
  Tools::SetPrefGlobalBool("EndMission", true);
  if (GameController* gc = GameController::Instance()) gc->SetupSuccessState();
}

void OldLadyHouseRoomSafeManager::Describe(eng::TypeBuilder<OldLadyHouseRoomSafeManager>& t) {
  // The registered field is the path string, not the Text pointer, which Start looks up from it.
  t.Field("statusText", &OldLadyHouseRoomSafeManager::statusTextPath)
      .Method("ClickNum", &OldLadyHouseRoomSafeManager::ClickNum)
      .Method("Exit", &OldLadyHouseRoomSafeManager::Exit);
}

CASEWORK_COMPONENT(OldLadyHouseRoomSafeManager);

}  // namespace game
