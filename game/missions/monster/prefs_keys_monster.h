#pragma once
// State of the Monster case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysMonster {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 4;
  static constexpr float TotalPrefsExtras = 1;
  // Flags
  static constexpr const char* BasketUsed = "BasketUsed";
  static constexpr const char* BoyScared = "BoyScared";
  static constexpr const char* DoorEntered = "DoorEntered";
  static constexpr const char* LampOn = "LampOn";
  static constexpr const char* MonsterRopeUsed = "MonsterRopeUsed";
  static constexpr const char* MonsterTrapped = "MonsterTrapped";
  static constexpr const char* RopeBasketUsed = "RopeBasketUsed";
  static constexpr const char* TutorialStep = "TutorialStep";
  static constexpr const char* TutorialStop = "TutorialStop";
};

}  // namespace game
