#pragma once
// Bindings from data: "Object.Method" (buttons, interactables) and "N:M" (dialogue triggers).
// Only methods registered for a component type can be reached this way.
#include <string>
#include <string_view>

namespace eng {

class World;

struct BindingResult {
  bool ok = false;
  std::string error;  // why nothing was called, for the caller to log with its context
};

// "Object.Method": finds the active object named Object and calls the first of its
// components that registered Method.
BindingResult InvokeBinding(World& world, std::string_view binding);
// "N:M": calls method M of the component of class N on the active object named N.
BindingResult InvokeTrigger(World& world, std::string_view trigger);

}  // namespace eng
