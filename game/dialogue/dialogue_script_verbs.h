#pragma once
// Play-script verbs and conditions of the dialogue presenter:
//   advance          tap the dialogue catcher (the full-screen area behind a dialog or menu)
//   choose TEXT      tap the visible choice whose text contains TEXT; a number N picks the
//                    N-th visible choice
//   shout KEY        condition: the shout on screen, or the last one shown, has key KEY
//   dialog KEY       condition: the dialog playing, or the last one played, has key KEY
//   idle             condition: no line, shout or menu is up
// Taps go through the real input path, so a covered or missing target fails the line.
namespace eng {
class PlayScript;
}

namespace game {

void AddDialogueVerbs(eng::PlayScript& script);

}  // namespace game
