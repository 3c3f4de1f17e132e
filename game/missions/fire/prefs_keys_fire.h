#pragma once
// State of the Fire case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysFire {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 32;
  static constexpr float TotalPrefsExtras = 1;
  // Flags
  static constexpr const char* CablesUsed = "CablesUsed";
  static constexpr const char* ClampUsed = "ClampUsed";
  static constexpr const char* DrawerOpen = "DrawerOpen";
  static constexpr const char* ElectricityFixed = "ElectricityFixed";
  static constexpr const char* EvidenceAlarm = "EvidenceAlarm";
  static constexpr const char* EvidenceClock = "EvidenceClock";
  static constexpr const char* EvidencePan = "EvidencePan";
  static constexpr const char* EvidencePills = "EvidencePills";
  static constexpr const char* EvidencePrescription = "EvidencePrescription";
  static constexpr const char* FireAlarmMelted = "FireAlarmMelted";
  static constexpr const char* FireAlarmOpen = "FireAlarmOpen";
  static constexpr const char* FlashlightOnUsed = "FlashlightOnUsed";
  static constexpr const char* FlashlightUsed = "FlashlightUsed";
  static constexpr const char* NailsUsed = "NailsUsed";
  static constexpr const char* PassageBoxOpen = "PassageBoxOpen";
  static constexpr const char* PillsUsed = "PillsUsed";
  static constexpr const char* PotatoCableUsed = "PotatoCableUsed";
  static constexpr const char* PotatoFlashlightUsed = "PotatoFlashlightUsed";
  static constexpr const char* PotatoNailsUsed = "PotatoNailsUsed";
  static constexpr const char* ThermalKeyOn = "ThermalKeyOn";
  static constexpr const char* ThreeDGlassesUsed = "ThreeDGlassesUsed";
};

}  // namespace game
