/*
 * Holds the keys under which the Fire case saves its steps, and the two totals its progress is
 * measured against. The panels pass these constants to Tools to set a flag, to read it back and,
 * for steps that count, to add progress under the same key. Since the text itself is the saved
 * key, changing a value makes existing saves read as if that step had not been done.
 */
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
  static constexpr const char* ClockUsed = "ClockUsed";
  static constexpr const char* DoorEntered = "DoorEntered";
  static constexpr const char* DrawerOpen = "DrawerOpen";
  static constexpr const char* ElectricShout = "ElectricShout";
  static constexpr const char* ElectricityFixed = "ElectricityFixed";
  static constexpr const char* EvidenceAlarm = "EvidenceAlarm";
  static constexpr const char* EvidenceClock = "EvidenceClock";
  static constexpr const char* EvidencePan = "EvidencePan";
  static constexpr const char* EvidencePills = "EvidencePills";
  static constexpr const char* EvidencePrescription = "EvidencePrescription";
  static constexpr const char* FireAlarmMelted = "FireAlarmMelted";
  static constexpr const char* FireAlarmOpen = "FireAlarmOpen";
  static constexpr const char* FireAlarmUsed = "FireAlarmUsed";
  static constexpr const char* FireShoutStartDoor = "FireShoutStartDoor";
  // The lit flashlight used on the prescription; FlashlightUsed below belongs to the unlit one
  // that goes into the potato battery.
  static constexpr const char* FlashlightOnUsed = "FlashlightOnUsed";
  static constexpr const char* FlashlightUsed = "FlashlightUsed";
  static constexpr const char* ForkUsed = "ForkUsed";
  static constexpr const char* GuiltSumFire = "GuiltSumFire";
  // PrescriptionModal saves this together with ReadPrescription, when both the glasses and the
  // light are there.
  static constexpr const char* GuiltSumPrescription = "GuiltSumPrescription";
  static constexpr const char* LastScenePlayedGlobalFire = "LastScenePlayedGlobalFire";
  static constexpr const char* NailClippersUsed = "NailClippersUsed";
  // Marks the item as spent, while PotatoNailsUsed marks the panel's step; AddNails sets both.
  // Cables and flashlight have the same kind of pair.
  static constexpr const char* NailsUsed = "NailsUsed";
  static constexpr const char* PanUsed = "PanUsed";
  static constexpr const char* PassageBoxOpen = "PassageBoxOpen";
  static constexpr const char* PillsUsed = "PillsUsed";
  // Set once, when all three parts are in; it keeps the potato panel from giving the lit
  // flashlight again.
  static constexpr const char* PotatoBatteryOn = "PotatoBatteryOn";
  // PotatoModal::AddCables sets this only after PotatoNailsUsed.
  static constexpr const char* PotatoCableUsed = "PotatoCableUsed";
  static constexpr const char* PotatoFlashlightUsed = "PotatoFlashlightUsed";
  static constexpr const char* PotatoNailsUsed = "PotatoNailsUsed";
  static constexpr const char* PotatoesUsed = "PotatoesUsed";
  static constexpr const char* PrescriptionUsed = "PrescriptionUsed";
  static constexpr const char* ReadPrescription = "ReadPrescription";
  static constexpr const char* SwabUsed = "SwabUsed";
  static constexpr const char* ThermalKeyOn = "ThermalKeyOn";
  static constexpr const char* ThermalKeyOpen = "ThermalKeyOpen";
  static constexpr const char* ThreeDGlassesUsed = "ThreeDGlassesUsed";
  static constexpr const char* ZippoUsed = "ZippoUsed";
  // The number of proofs on the evidence table, 0 to 5 (an int).
  static constexpr const char* Guilt = "Guilt";
};

}  // namespace game
