/*
 * Gives rooms and inventory code one shared spelling for the strings that identify things in this
 * case. Many serve twice: "HangerBent" is the item removed from the inventory and also the sprite
 * that then fades in. A changed value therefore has to match in the scene objects and item data as
 * well as in the code.
 */
#pragma once
// The OldLady case's item ids and the names of the scene objects items are used on. Each constant's
// value is its name.
namespace game {

// Holds constants only, so no instance is needed. They are plain character pointers: == between
// two of them compares addresses, while comparing one with a std::string, as ShowItemView does,
// compares the text.
struct OldLady {
  static constexpr const char* Belt = "Belt";
  static constexpr const char* Blackboard = "Blackboard";
  static constexpr const char* BlankPaper = "BlankPaper";
  static constexpr const char* Cat = "Cat";
  static constexpr const char* Chalk = "Chalk";
  static constexpr const char* ChristmassCard = "ChristmassCard";
  static constexpr const char* FatherStreet = "FatherStreet";
  static constexpr const char* HairyBall = "HairyBall";
  static constexpr const char* Hammer = "Hammer";
  static constexpr const char* Hanger = "Hanger";
  // Made from Hanger with the Pliers, which are used up.
  static constexpr const char* HangerBent = "HangerBent";
  // Comes from merging BlankPaper and Pencil.
  static constexpr const char* Identikit = "Identikit";
  static constexpr const char* Invitation = "Invitation";
  static constexpr const char* Ladder = "Ladder";
  static constexpr const char* MagnifyingGlass = "MagnifyingGlass";
  static constexpr const char* ManStreet = "ManStreet";
  static constexpr const char* Negative = "Negative";
  static constexpr const char* PaperPiece1 = "PaperPiece1";
  static constexpr const char* PaperPiece2 = "PaperPiece2";
  static constexpr const char* PaperPiece3 = "PaperPiece3";
  static constexpr const char* Pencil = "Pencil";
  static constexpr const char* Pliers = "Pliers";
  static constexpr const char* Rudder = "Rudder";
  static constexpr const char* SchoolBell = "SchoolBell";
  static constexpr const char* Stretcher = "Stretcher";
  static constexpr const char* StretcherOneWheel = "StretcherOneWheel";
  static constexpr const char* StretcherRudder = "StretcherRudder";
  // The target items are used on; the hatch's pictures have their own names, TrapDoorClosed and
  // TrapDoorOpenNoStairs.
  static constexpr const char* TrapDoor = "TrapDoor";
  static constexpr const char* Tuna = "Tuna";
  static constexpr const char* TunaPlant = "TunaPlant";
  static constexpr const char* ValerianPlant = "ValerianPlant";
  static constexpr const char* Wheel1 = "Wheel1";
  // Scene objects of the house and the accident that the rooms switch or fade.
  static constexpr const char* Blood = "Blood";
  static constexpr const char* ClosetClosed = "ClosetClosed";
  static constexpr const char* ClosetOpen = "ClosetOpen";
  static constexpr const char* Drawers = "Drawers";  // the marker of the six drawers
  static constexpr const char* Father = "Father";
  static constexpr const char* FatherStretcher = "FatherStretcher";
  static constexpr const char* ManStretcher = "ManStretcher";
  // The card piece as seen with its drawer shut; PaperPiece3Open replaces it while the drawer is
  // open. PaperPiece3 itself is the item and the spotlight.
  static constexpr const char* PaperPiece3Closed = "PaperPiece3Closed";
  static constexpr const char* PaperPiece3Open = "PaperPiece3Open";
  static constexpr const char* Safe = "Safe";
  static constexpr const char* TrapDoorClosed = "TrapDoorClosed";
  static constexpr const char* TrapDoorOpenNoStairs = "TrapDoorOpenNoStairs";
};

}  // namespace game
