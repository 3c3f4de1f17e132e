#pragma once
// Play-script conditions of the hint pager:
//   hint KEY           a pager is open and its newest (bold) line is the localized string KEY
//   pager KEY          a pager is open and shows the localized string KEY (anywhere in its text)
//   no-pager           no pager is open
// The texts are compared as the pager shows them (upper case). Tap the pager's more-hints
// button by its object name, "MoreHints".
namespace eng {
class PlayScript;
}

namespace game {

void AddHintsVerbs(eng::PlayScript& script);

}  // namespace game
