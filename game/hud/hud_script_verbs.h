#pragma once
// Play-script conditions of the saved state and of the HUD:
//   flag KEY VALUE          the current mission's flag KEY reads VALUE
//   flag MISSION KEY VALUE  the same in MISSION's scope
//   global KEY VALUE        the global key KEY reads VALUE
//   progress KEY            the current mission's progress holds the step KEY
//   idle                    nothing is moving: no room change, no inventory slide, no banner,
//                           no item flight, no time-passed panel and no dialogue
// VALUE is compared with what is stored: "true"/"false" for flags, a number for numbers, the
// text itself for texts; a key that is not stored reads as false, 0 and "".
//
// AddHudVerbs replaces the presenter's "idle" (which only looks at the dialogue), so call it
// after AddDialogueVerbs.
namespace eng {
class PlayScript;
}

namespace game {

void AddHudVerbs(eng::PlayScript& script);

}  // namespace game
