/*
 * Runs the padlock puzzle: each tap advances a digit label, saves it and compares the four labels
 * with the code. A match saves the unlock, sets done to refuse further taps, locks input and
 * starts a timed wait. Open then runs the success callback once, called either by the timer or by
 * OnStopped if the panel goes early.
 */
#include "game/missions/dog/padlock_modal.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/scene/room_links.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// Keeps the result between 0 and 3, so callers can index the arrays unchecked: 2 gives 1, while 0
// and 7 both give 3.
size_t WheelIndex(int n) { return n >= 1 && n <= 3 ? static_cast<size_t>(n - 1) : 3; }

}  // namespace

void PadlockModal::Awake() {
  gameObject().name = kName;
  const std::array<const std::string*, 4> paths{&num1Path, &num2Path, &num3Path, &num4Path};
  for (size_t i = 0; i < nums.size(); ++i) {
    eng::GameObject* label = gameObject().Find(*paths[i]);
    // A missing label stays null and is skipped everywhere; Combination then has fewer than four
    // characters and cannot match the code.
    nums[i] = label ? label->GetComponent<eng::Text>() : nullptr;
    if (!nums[i]) eng::log::Warning("PadlockModal: no digit label at ", *paths[i]);
  }
  PuzzlePanel::Awake();  // reads the digits into the labels just found
}

void PadlockModal::Update() {
  if (engine().input().GetKeyUp(eng::keys::Escape)) ClickClose();
}

void PadlockModal::Show(std::function<void()> callback) {
  successCallback = std::move(callback);
  RestoreValues();
  PuzzlePanel::Show();
}

void PadlockModal::RestoreValues() {
  for (size_t i = 0; i < nums.size(); ++i) {
    if (!nums[i]) continue;
    // Only the panel writes these; a damaged store still shows a digit.
    const int d = Tools::GetPrefInt(kDigitKeys[i], 0);
    nums[i]->text = std::to_string(d >= 0 && d <= 9 ? d : 0);
  }
}

std::string PadlockModal::Combination() const {
  std::string out;
  for (const eng::Text* t : nums) out += t ? t->text : "";
  return out;
}

void PadlockModal::ClickNum(int n) {
  if (done) return;
  RoomLinks::ClearSelectedItem();
  const size_t i = WheelIndex(n);
  eng::Text* label = nums[i];
  if (!label) return;
  // Turns the character into its value, '7' into 7; an empty label counts as 0.
  const int d = label->text.empty() ? 0 : label->text[0] - '0';
  // Steps 1 to 2, so 8051 becomes 8052 on wheel 4. A 9 wraps to 0, and so does any character that
  // is not a digit.
  const int next = d >= 9 || d < 0 ? 0 : d + 1;
  label->text = std::to_string(next);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::PadlockMove);
  Tools::SetPrefInt(kDigitKeys[i], next);
  if (Combination() != CORRECT_COMBINATION) return;
  {
    // Keeps the flag and its progress together in one save scope.
    Tools::SaveScope save;
    Tools::SetPrefBool(PrefsKeysDog::FridgeUnlock, true);
    Tools::AddProgressPref(PrefsKeysDog::FridgeUnlock, 1);
  }
  done = true;
  LockInput();
  After(kOpenWait, [this] {
    Open();
    Close();
  });
}

void PadlockModal::Open() {
  // The timer and OnStopped can both arrive here, and the second call must do nothing.
  if (opened_) return;
  opened_ = true;
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::PadlockOpen);
  if (successCallback) {
    // The kitchen takes its own lock for the fade before this one is let go.
    auto callback = std::move(successCallback);
    // Cleared before the call, so the action cannot be run again from the panel while it executes.
    successCallback = nullptr;
    callback();
  }
  // Runs with or without a callback, pairing the LockInput in ClickNum.
  UnlockInput();
}

void PadlockModal::ClickClose() {
  if (done || General::ActionsInactive) return;
  Close();
}

void PadlockModal::Close() {
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->ClickEmpty();
  PuzzlePanel::Close();
}

void PadlockModal::OnStopped() {
  // Before the right code is entered, destroying the panel opens nothing.
  if (done) Open();
}

void PadlockModal::Describe(eng::TypeBuilder<PadlockModal>& t) {
  t.Field("num1Path", &PadlockModal::num1Path)
      .Field("num2Path", &PadlockModal::num2Path)
      .Field("num3Path", &PadlockModal::num3Path)
      .Field("num4Path", &PadlockModal::num4Path)
      .Method("RestoreValues", &PadlockModal::RestoreValues)
      .Method("ClickNum1", &PadlockModal::ClickNum1)
      .Method("ClickNum2", &PadlockModal::ClickNum2)
      .Method("ClickNum3", &PadlockModal::ClickNum3)
      .Method("ClickNum4", &PadlockModal::ClickNum4)
      .Method("ClickClose", &PadlockModal::ClickClose)
      .Method("Close", &PadlockModal::Close);
}

CASEWORK_COMPONENT(PadlockModal);

}  // namespace game
