#pragma once
// State of the Dog case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysDog {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 13;
  static constexpr float TotalPrefsExtras = 1;
  // Flags
  static constexpr const char* ChickenDeflated = "ChickenDeflated";
  static constexpr const char* CornUsed = "CornUsed";
  static constexpr const char* FridgeUnlock = "FridgeUnlock";
  static constexpr const char* PlumberUsed = "PlumberUsed";
  static constexpr const char* RolllingPinUsed = "RolllingPinUsed";
  static constexpr const char* RoomEntered = "RoomEntered";
  static constexpr const char* ScrewSpoonOnChicken = "ScrewSpoonOnChicken";
  static constexpr const char* WheelOpened = "WheelOpened";
};

}  // namespace game
