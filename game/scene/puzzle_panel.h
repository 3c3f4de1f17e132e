#pragma once
// The base of a case's puzzle panel (a padlock, a keypad, a cassette recorder, ...): what every
// panel does the same way.
//   - Its name: the object name its opener gives it and looks it up by ("PadlockModal").
//   - The "a panel shows" state the HUD and the hints read (General::ShowingModal), held while
//     any panel is open; Escape then closes the top panel instead of pausing.
//   - On Show the presenter is dismissed; Close (its close control) and Escape destroy it.
//   - ReadState runs when the panel is built, so a panel opened by a combination shows the
//     state the combination has just written.
//   - Its timed work (After, LockInput) belongs to it: a panel destroyed by something else (a
//     hint request destroys every panel) releases its input lock, and nothing it scheduled
//     runs late; OnStopped lets it finish what must be finished.
//
//   class PadlockModal : public PuzzlePanel {
//    public:
//     PadlockModal() : PuzzlePanel("PadlockModal") {}
//     void ClickNum(int n);                  // bound as "PadlockModal.ClickNum(3)"
//     static void Describe(eng::TypeBuilder<PadlockModal>& t) {
//       DescribePanel(t);
//       t.Method("ClickNum", &PadlockModal::ClickNum);
//     }
//    protected:
//     void ReadState() override;             // the flags as they are now
//   };
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/state/input_lock.h"

namespace game {

class PuzzlePanel : public eng::Component {
 public:
  const std::string& PanelName() const { return panelName_; }

  void Show();   // the presenter dismissed, then OnShown
  // The close control and Escape: the panel goes at the end of the frame. A panel that also
  // dismisses something of its own on closing overrides it and ends with this.
  virtual void Close();

  // Some panel is open (built and not destroyed).
  static bool AnyOpen() { return openCount_ > 0; }
  static int OpenCount() { return openCount_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Registers what every panel's data may call; a panel's Describe calls it first.
  template <class T>
  static void DescribePanel(eng::TypeBuilder<T>& t) {
    t.Method("Show", &T::Show).Method("Close", &T::Close);
  }

 protected:
  explicit PuzzlePanel(std::string panelName) : panelName_(std::move(panelName)) {}

  virtual void ReadState() {}
  virtual void OnShown() {}
  // Destroyed (closed, or by something else) while its work ran: finish or drop it safely.
  virtual void OnStopped() {}

  // Taps wait until UnlockInput or the panel's end, whichever comes first.
  void LockInput() { inputLock_.Hold(); }
  void UnlockInput() { inputLock_.Release(); }
  bool InputLocked() const { return inputLock_.held(); }
  // Runs `work` after `seconds` on the game clock, unless the panel is gone by then.
  void After(float seconds, std::function<void()> work);

 private:
  eng::Routine AfterRoutine(float seconds, std::function<void()> work);

  std::string panelName_;
  InputLock inputLock_;
  bool counted_ = false;
  static inline int openCount_ = 0;
};

}  // namespace game
