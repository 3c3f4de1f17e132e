#pragma once
// Shared constants and the process-wide transient flags. The flags are never saved: they
// describe what is happening on screen right now.
#include <string>

#include "game/state/input_lock.h"

namespace game {

struct General {
  static constexpr const char* DefaultLanguage = "en";
  static constexpr float FadeSpeed = 0.5f;            // sprite fades, seconds
  static constexpr float Speed = 0.35f;               // inventory slide, short fades, seconds
  static constexpr float SceneLoaderWait = 3;         // seconds
  static constexpr float SceneLoaderTimeTrigger = 60; // seconds

  // A scripted sequence runs: taps are ignored. True while any InputLock is held.
  static inline const ActionsInactiveState ActionsInactive{};
  static inline bool ShowingModal = false;     // a puzzle panel or modal window is open
  static inline bool ReturningItem = false;    // an item animation is running
  static inline bool PickingItem = false;
  static inline bool ShownRateModalInSession = false;  // the rate check ran since start-up
  static inline std::string SelectedMision;            // chosen in the menu or carousel
  static inline bool CreditsFromRoom = false;          // the credits go back to the room they left

  // Back to the state at start-up.
  static void ResetTransientFlags() {
    InputLock::ReleaseAll();
    ShowingModal = ReturningItem = PickingItem = ShownRateModalInSession = CreditsFromRoom = false;
    SelectedMision.clear();
  }
};

}  // namespace game
