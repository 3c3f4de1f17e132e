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
  static constexpr const char* JointSofocated = "JointSofocated";  // the joint is dead; no step of its own
  static constexpr const char* CasetteBirdsOn = "CasetteBirdsOn";  // the recorder holds the bird song
  static constexpr const char* Success = "Success";
  // The street: a door's first tap only comments.
  static constexpr const char* UniversityDoorEntered = "UniversityDoorEntered";
  static constexpr const char* OfficeDoorEntered = "OfficeDoorEntered";
  static constexpr const char* PartyDoorEntered = "PartyDoorEntered";
  static constexpr const char* HospitalDoorEntered = "HospitalDoorEntered";
  // Entered from the street: the next party room skips its swinging doors once.
  static constexpr const char* AvoidDoorsEffect = "AvoidDoorsEffect";
  // Each location's last room, where its door leads back to.
  static constexpr const char* LastScenePlayedUniversity = "LastScenePlayedUniversity";
  static constexpr const char* LastScenePlayedOffice = "LastScenePlayedOffice";
  static constexpr const char* LastScenePlayedParty = "LastScenePlayedParty";
  // The hospital's comments, each shown once (the last shares its name with the final step).
  static constexpr const char* HospitalCantSee = "HospitalCantSee";
  static constexpr const char* HospitalSeeBetter = "HospitalSeeBetter";
  static constexpr const char* HospitalAlmostDone = "HospitalAlmostDone";
  // ---- the office and the party (and the recorder and remote panels)
  static constexpr const char* JanitorLeft = "JanitorLeft";      // the service room is open
  static constexpr const char* LeavesCleaned = "LeavesCleaned";  // the hallway floor is clean
  static constexpr const char* VacuumCleanerUsed = "VacuumCleanerUsed";
  static constexpr const char* RecordButtonOn = "RecordButtonOn";  // between a recording's start and end
  static constexpr const char* CoverOff = "CoverOff";              // the recorder's lid is open
  static constexpr const char* CasetteMusicChillOn = "CasetteMusicChillOn";
  static constexpr const char* CasetteMusicElectronicOn = "CasetteMusicElectronicOn";
  static constexpr const char* ExtasisRelaxed = "ExtasisRelaxed";  // no music yet; true by default
  static constexpr const char* CasetteChillMusicInSpeaker = "CasetteChillMusicInSpeaker";
  static constexpr const char* CasetteElectonicInSpeaker = "CasetteElectonicInSpeaker";
  static constexpr const char* RemoteControlOn = "RemoteControlOn";  // batteries and foil both in
  static constexpr const char* ACTemp = "ACTemp";                    // degrees, an integer
  static constexpr int ACTempDefault = 19;
  static constexpr const char* ACColdModeOff = "ACColdModeOff";  // heating
  static constexpr const char* ACFanSpeed = "ACFanSpeed";        // 0 low, 1 medium, 2 high
  static constexpr const char* KitchenFlooded = "KitchenFlooded";
  static constexpr const char* TapWaterOn = "TapWaterOn";
  static constexpr const char* CabinetOpen = "CabinetOpen";
  static constexpr const char* FridgeOpen = "FridgeOpen";
  static constexpr const char* CutterUsed = "CutterUsed";  // the hose is cut
};

}  // namespace game
