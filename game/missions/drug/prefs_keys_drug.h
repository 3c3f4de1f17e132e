#pragma once
// State of the Drug case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysDrug {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 34;
  static constexpr float TotalPrefsExtras = 1;
  // Flags
  static constexpr const char* AluminumFoilUsed = "AluminumFoilUsed";
  static constexpr const char* BatteriesUsed = "BatteriesUsed";
  static constexpr const char* BirdSongRecorded = "BirdSongRecorded";
  static constexpr const char* CasetteBlankOn = "CasetteBlankOn";
  static constexpr const char* CocaineMelted = "CocaineMelted";
  static constexpr const char* ExtasisExcited = "ExtasisExcited";
  static constexpr const char* ExtasisKilled = "ExtasisKilled";
  static constexpr const char* GaveBirdsMusic = "GaveBirdsMusic";
  static constexpr const char* HighTempAC = "HighTempAC";
  static constexpr const char* HospitalDone = "HospitalDone";
  static constexpr const char* ModeHot = "ModeHot";
  static constexpr const char* MosquitoNetUsed = "MosquitoNetUsed";
  static constexpr const char* RemoteCoverOff = "RemoteCoverOff";
  static constexpr const char* TowelUsed = "TowelUsed";
  static constexpr const char* VacuumUnclogged = "VacuumUnclogged";
  static constexpr const char* VentilationClogged = "VentilationClogged";
  static constexpr const char* WaterHoseBroken = "WaterHoseBroken";
  static constexpr const char* WindowOpen = "WindowOpen";
};

}  // namespace game
