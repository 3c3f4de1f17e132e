#pragma once
// State of the OldLady case: its progress totals and its flag names (each flag's value is its
// own name). The flags are members of the case's dictionary, written through Tools.
namespace game {

struct PrefsKeysOldLady {
  // The progress weight sums that count as 100 %.
  static constexpr float TotalPrefs = 34;
  static constexpr float TotalPrefsExtras = 0.5f;
  // The area resume keys: the last house room and the last school room.
  static constexpr const char* LastSceneHouse = "LastSceneHouse";
  static constexpr const char* LastSceneSchool = "LastSceneSchool";
  // The street's first-visit comments.
  static constexpr const char* OldLadyShoutStartDoor = "OldLadyShoutStartDoor";
  static constexpr const char* SchoolDoorEntered = "SchoolDoorEntered";
  static constexpr const char* WeddingDoorEntered = "WeddingDoorEntered";
  static constexpr const char* HomeDoorEntered = "HomeDoorEntered";
  static constexpr const char* AccidentDoorEntered = "AccidentDoorEntered";
  // Flags
  static constexpr const char* BeltUsed = "BeltUsed";
  static constexpr const char* ChalkUsed = "ChalkUsed";
  static constexpr const char* ClassEmpty = "ClassEmpty";
  static constexpr const char* FatherInStretcher = "FatherInStretcher";
  static constexpr const char* FinishedExam = "FinishedExam";
  static constexpr const char* HangerUsed = "HangerUsed";
  static constexpr const char* LadderUsed = "LadderUsed";
  static constexpr const char* ManUnmasked = "ManUnmasked";
  static constexpr const char* NegativeWatched = "NegativeWatched";
  static constexpr const char* PaperPiece1Used = "PaperPiece1Used";
  static constexpr const char* PaperPiece2Used = "PaperPiece2Used";
  static constexpr const char* PaperPiece3Used = "PaperPiece3Used";
  static constexpr const char* PliersUsed = "PliersUsed";
  static constexpr const char* SafeCracked = "SafeCracked";
  static constexpr const char* TalkedBelvina = "TalkedBelvina";
  static constexpr const char* TalkedFatherSuccess = "TalkedFatherSuccess";
  static constexpr const char* ValerianPlantUsed = "ValerianPlantUsed";
  static constexpr const char* ViewInvitation = "ViewInvitation";
  // The house
  static constexpr const char* PickedPiecePaper = "PickedPiecePaper";
  static constexpr const char* ClosetOpen = "ClosetOpen";
  static constexpr const char* TrapDoorOpen = "TrapDoorOpen";
  // The accident and the wedding
  static constexpr const char* ManTalkedIncoherence = "ManTalkedIncoherence";
  static constexpr const char* ExitManBagStreetConversation = "ExitManBagStreetConversation";
  static constexpr const char* FatherHospitalized = "FatherHospitalized";
  // The school, the face composer and the safe
  static constexpr const char* TalkedFinishedExam = "TalkedFinishedExam";
  static constexpr const char* HammerUsed = "HammerUsed";
  static constexpr const char* SeenAccident = "SeenAccident";
  static constexpr const char* PencilPicked = "PencilPicked";
  static constexpr const char* IdentikutSelectedEye = "IdentikutSelectedEye";
  static constexpr const char* IdentikutSelectedNose = "IdentikutSelectedNose";
  static constexpr const char* IdentikutSelectedMouth = "IdentikutSelectedMouth";
  static constexpr const char* IdentikutSelectedHead = "IdentikutSelectedHead";
  static constexpr const char* OpenChristmassCard = "OpenChristmassCard";
};

}  // namespace game
