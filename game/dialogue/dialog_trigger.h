#pragma once
// Dialogue triggers: "N:M" calls the registered method M (no arguments) of the component of
// class N on the active scene object named N. Pieces after a second ":" are ignored. Nothing
// else can be reached from dialogue data.
#include <string_view>

namespace eng {
class Input;
class World;
}  // namespace eng

namespace game {

enum class TriggerOutcome {
  Called,     // the method ran
  NoObject,   // no active object N: warned, quoting the trigger
  Failed,     // no such component or method, or the method threw: "ERROR: " ... "Trigger was: " ...
};

// Runs `trigger`. Before the call, multi-touch input is switched back on (when `input` is
// given) unless the trigger returns to the options: a conversation step that ends here must
// not leave the player's second finger locked out.
TriggerOutcome RunDialogTrigger(eng::World& world, eng::Input* input, std::string_view trigger);

}  // namespace game
