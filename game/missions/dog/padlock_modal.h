#pragma once
// The four-digit padlock on the fridge chains. Each wheel steps one digit per tap (9 goes to
// 0) and is saved at once; the lock checks after every step and opens the moment the wheels
// read the code: no confirm button, no limit on attempts.
//
// On success the panel takes the input lock, waits 1 s, plays the click, runs its success
// action and closes. That wait is the panel's own: when something else destroys the panel
// during it (a hint request destroys every panel), the panel finishes the unlock as it goes,
// so the fridge always opens and input is never left locked. The success is saved before the
// wait, so a quit during it comes back to an open padlock. Escape acts as its close button.
#include <array>
#include <functional>
#include <string>

#include "engine/core/registry.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "game/scene/puzzle_panel.h"

namespace eng {
class Text;
}

namespace game {

class PadlockModal : public PuzzlePanel {
 public:
  PadlockModal() : PuzzlePanel(kName) {}

  static constexpr const char* kName = "PadlockModal";
  static constexpr const char* CORRECT_COMBINATION = "8052";
  static constexpr float kOpenWait = 1.f;
  // The saved digit of each wheel, left to right.
  static constexpr std::array<const char*, 4> kDigitKeys{PrefsKeysDog::PadlockOne, PrefsKeysDog::PadlockTwo,
                                                         PrefsKeysDog::PadlockThree, PrefsKeysDog::PadlockFour};

  std::function<void()> successCallback;
  // The wheels' digit labels, by path below the panel (prefab data).
  std::string num1Path = "Padlock/Wheel1/Num";
  std::string num2Path = "Padlock/Wheel2/Num";
  std::string num3Path = "Padlock/Wheel3/Num";
  std::string num4Path = "Padlock/Wheel4/Num";
  std::array<eng::Text*, 4> nums{};
  bool done = false;

  void Awake() override;
  void Update() override;

  // Opened by the kitchen: `callback` is its success action.
  void Show(std::function<void()> callback);
  void RestoreValues();
  // One step of wheel n (1 to 4; any other value acts on wheel 4).
  void ClickNum(int n);
  void ClickNum1() { ClickNum(1); }
  void ClickNum2() { ClickNum(2); }
  void ClickNum3() { ClickNum(3); }
  void ClickNum4() { ClickNum(4); }
  // The close button and Escape: refused from the right code on, and while input is locked.
  void ClickClose();
  // Any showing line is dismissed, then the panel goes.
  void Close() override;

  // The four labels read left to right.
  std::string Combination() const;

  static void Describe(eng::TypeBuilder<PadlockModal>& t);

 protected:
  void ReadState() override { RestoreValues(); }
  // Destroyed during the success wait: the unlock still happens.
  void OnStopped() override;

 private:
  // The click, the success action, once, whether the wait ran out or was cut short.
  void Open();

  bool opened_ = false;
};

}  // namespace game
