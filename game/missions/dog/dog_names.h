/*
 * Gives the Dog rooms one spelling for the names they pass to sprite, spot and object lookups and
 * compare in item combinations. The strings must match the scene and inventory data exactly, since
 * a misspelt value still compiles and simply finds nothing.
 */
#pragma once
// The Dog case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

struct Dog {
  static constexpr const char* Chains = "Chains";
  // PrefsKeysDog has a flag with the same text. This one names an object in the room, the other a
  // saved state, so use the struct that fits the call.
  static constexpr const char* ChickenEating = "ChickenEating";
  static constexpr const char* ChickenStanding = "ChickenStanding";
  static constexpr const char* CoffeeTable = "CoffeeTable";
  static constexpr const char* Corkscrew = "Corkscrew";
  static constexpr const char* Corn = "Corn";
  static constexpr const char* Drawer1 = "Drawer1";
  static constexpr const char* Drawer2 = "Drawer2";
  static constexpr const char* Drawer3 = "Drawer3";
  // Serves both as the object picked up in the living room and as the item name ShowItemView
  // checks.
  static constexpr const char* Paper = "Paper";
  static constexpr const char* Plunger = "Plunger";
  static constexpr const char* RollingPin = "RollingPin";
  static constexpr const char* Rubber = "Rubber";
  // The stopper has one name per chicken pose, so each can be switched off with its own chicken.
  static constexpr const char* RubberStopperEating = "RubberStopperEating";
  static constexpr const char* RubberStopperStanding = "RubberStopperStanding";
  // The other scene objects the rooms switch, fade and talk to
  static constexpr const char* CabinetOpen = "CabinetOpen";
  static constexpr const char* ChickenDeflated = "ChickenDeflated";
  static constexpr const char* ChickenEatingShadow = "ChickenEatingShadow";
  static constexpr const char* ChickenStandingShadow = "ChickenStandingShadow";
  static constexpr const char* CornEaten = "CornEaten";
  static constexpr const char* Couch = "Couch";
  static constexpr const char* DrawerOpen1 = "DrawerOpen1";
  static constexpr const char* DrawerOpen2 = "DrawerOpen2";
  static constexpr const char* DrawerOpen3 = "DrawerOpen3";
  static constexpr const char* FridgeCharacter = "FridgeCharacter";
  static constexpr const char* FridgeDoor = "FridgeDoor";
  static constexpr const char* FridgeFace = "FridgeFace";
  static constexpr const char* FridgeOpen = "FridgeOpen";
  static constexpr const char* Picture = "Picture";
  static constexpr const char* PlungerDrawer = "PlungerDrawer";
  static constexpr const char* Wheel = "Wheel";
};

}  // namespace game
