#pragma once
// State of the OldLady case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysOldLady {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 34;
  static constexpr float TotalPrefsExtras = 0.5f;
};

}  // namespace game
