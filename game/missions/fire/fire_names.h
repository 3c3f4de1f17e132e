#pragma once
// The Fire case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

struct Fire {
  static constexpr const char* Bar = "Bar";
  static constexpr const char* Cables = "Cables";
  static constexpr const char* Clamp = "Clamp";
  static constexpr const char* Clock = "Clock";
  static constexpr const char* Drawer = "Drawer";
  static constexpr const char* ElectricalPassageBox = "ElectricalPassageBox";
  static constexpr const char* EvidenceTable = "EvidenceTable";
  static constexpr const char* FireAlarm = "FireAlarm";
  static constexpr const char* Flashlight = "Flashlight";
  static constexpr const char* FlashlightOn = "FlashlightOn";
  static constexpr const char* Fork = "Fork";
  static constexpr const char* NailClippers = "NailClippers";
  static constexpr const char* Nails = "Nails";
  static constexpr const char* Pan = "Pan";
  static constexpr const char* Pills = "Pills";
  static constexpr const char* PillsOpen = "PillsOpen";
  static constexpr const char* Potatoes = "Potatoes";
  static constexpr const char* Prescription = "Prescription";
  static constexpr const char* Swab = "Swab";
  static constexpr const char* ThreeDGlasses = "ThreeDGlasses";
  static constexpr const char* Zippo = "Zippo";
};

// The rooms' switchable sprites and the objects the rooms look up by name.
struct FireSprites {
  static constexpr const char* ThermalKeyCoverOn = "ThermalKeyCoverOn";
  static constexpr const char* ThermalKeyCoverOff = "ThermalKeyCoverOff";
  static constexpr const char* ThermalKeyOn = "ThermalKeyOn";
  static constexpr const char* ThermalKeyOff = "ThermalKeyOff";
  static constexpr const char* ElectricBoxCover = "ElectricBoxCover";
  static constexpr const char* ClockShadow = "ClockShadow";
  static constexpr const char* DrawerOpen = "DrawerOpen";
};

}  // namespace game
