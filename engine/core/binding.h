#pragma once
// Bindings from data: "Object.Method" (buttons, interactables) and "N:M" (dialogue triggers),
// each optionally with one literal argument in JSON form: "Panel.ClickNum(3)",
// "Radio.Tune(\"night\")", "N:M(true)". Only methods registered for a component type can be
// reached this way.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class World;

struct BindingResult {
  bool ok = false;
  std::string error;  // why nothing was called, for the caller to log with its context
};

// A binding taken apart: the object (or trigger name), the method and the argument if any.
struct ParsedBinding {
  std::string target;
  std::string method;
  std::optional<nlohmann::json> argument;
};

// Splits "Target<separator>Method" or "Target<separator>Method(literal)"; nullopt, with `error`
// set, when the text is not of that form or the literal is not one JSON value.
std::optional<ParsedBinding> ParseBinding(std::string_view binding, char separator, std::string* error = nullptr);

// "Object.Method": finds the active object named Object and calls the first of its
// components that registered Method (with the argument's type, where there is one).
BindingResult InvokeBinding(World& world, std::string_view binding);
// "N:M": calls method M of the component of class N on the active object named N.
BindingResult InvokeTrigger(World& world, std::string_view trigger);

}  // namespace eng
