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
  // More flags, and the room the house door leads back to
  static constexpr const char* CabinetOpen = "CabinetOpen";
  static constexpr const char* ChickenEating = "ChickenEating";
  static constexpr const char* ClickedPicture = "ClickedPicture";
  static constexpr const char* DogShoutStartDoor = "DogShoutStartDoor";
  static constexpr const char* Drawer1Open = "Drawer1Open";
  static constexpr const char* Drawer2Open = "Drawer2Open";
  static constexpr const char* Drawer3Open = "Drawer3Open";
  static constexpr const char* FridgeOpen = "FridgeOpen";
  static constexpr const char* HouseDoorEntered = "HouseDoorEntered";
  static constexpr const char* LastScenePlayedDog = "LastScenePlayedDog";
  // The padlock's saved digits, wheel 1 to 4; the clue wheel's saved angle and sector order
  static constexpr const char* PadlockOne = "PadlockOne";
  static constexpr const char* PadlockTwo = "PadlockTwo";
  static constexpr const char* PadlockThree = "PadlockThree";
  static constexpr const char* PadlockFour = "PadlockFour";
  static constexpr const char* Ring1Angle = "Ring1Angle";
  static constexpr const char* Ring1 = "Ring1";
};

}  // namespace game
