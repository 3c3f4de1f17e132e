/*
 * Turns binding text from data into a call on a registered component method. ParseBinding splits
 * the text into target, method and optional argument. InvokeBinding then searches the target
 * object's components for the method, while InvokeTrigger goes straight to the component whose
 * type shares the object's name. Failures come back as text in the result.
 */
#include "engine/core/binding.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// Methods with and without an argument are looked up separately, so the form of the binding
// decides which kind can match.
bool HasIt(const TypeInfo& type, const ParsedBinding& b) {
  return b.argument ? type.HasMethodWithArgument(b.method) : type.HasMethod(b.method);
}

bool Call(Component& c, const ParsedBinding& b) {
  return b.argument ? Registry::Invoke(c, b.method, *b.argument) : Registry::Invoke(c, b.method);
}

std::string Shown(const ParsedBinding& b) { return b.method + (b.argument ? "(" + b.argument->dump() + ")" : ""); }

}  // namespace

std::optional<ParsedBinding> ParseBinding(std::string_view binding, char separator, std::string* error) {
  const auto fail = [&](std::string why) -> std::optional<ParsedBinding> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string_view callee = binding;
  std::optional<nlohmann::json> argument;
  // The argument is cut off before the separator is sought, so the dot in Radio.Tune("a.b") is not
  // mistaken for one.
  if (const size_t open = binding.find('('); open != std::string_view::npos) {
    if (binding.back() != ')') return fail("binding \"" + std::string(binding) + "\" has an unclosed argument");
    const std::string literal(binding.substr(open + 1, binding.size() - open - 2));
    // With exceptions turned off, bad JSON gives a discarded value. Empty parentheses fail this
    // way too, so a call without an argument is written without them.
    nlohmann::json value = nlohmann::json::parse(literal, nullptr, false);
    if (value.is_discarded() || value.is_object() || value.is_array() || value.is_null()) {
      return fail("binding \"" + std::string(binding) + "\" has no single literal argument");
    }
    argument = std::move(value);
    callee = binding.substr(0, open);
  }
  // A dot splits at its last occurrence, so "A.B.Go" means method Go on object "A.B". Any other
  // separator splits at its first.
  const size_t at = separator == '.' ? callee.rfind('.') : callee.find(separator);
  if (at == std::string_view::npos || at == 0 || at + 1 == callee.size()) {
    return fail("binding \"" + std::string(binding) + "\" is not " + (separator == '.' ? "Object.Method" : "Name:Method"));
  }
  return ParsedBinding{std::string(callee.substr(0, at)), std::string(callee.substr(at + 1)), std::move(argument)};
}

BindingResult InvokeBinding(World& world, std::string_view binding) {
  std::string error;
  const std::optional<ParsedBinding> b = ParseBinding(binding, '.', &error);
  if (!b) return {false, error};
  GameObject* obj = world.Find(b->target);
  if (!obj) return {false, "no active object \"" + b->target + "\""};
  for (const auto& c : obj->components()) {
    // The first component with a matching method decides the result: if its call fails, later
    // components are not tried.
    if (c->type() && HasIt(*c->type(), *b)) {
      if (!Call(*c, *b)) return {false, b->target + "." + Shown(*b) + ": the argument does not fit the method"};
      return {true, {}};
    }
  }
  return {false, "no component of \"" + b->target + "\" has a method \"" + Shown(*b) + "\""};
}

BindingResult InvokeTrigger(World& world, std::string_view trigger) {
  std::string error;
  const std::optional<ParsedBinding> b = ParseBinding(trigger, ':', &error);
  if (!b) return {false, error};
  GameObject* obj = world.Find(b->target);
  if (!obj) return {false, "no active object \"" + b->target + "\""};
  Component* c = obj->GetComponent(b->target);
  if (!c) return {false, "object \"" + b->target + "\" has no component " + b->target};
  if (!Call(*c, *b)) return {false, b->target + " has no method \"" + Shown(*b) + "\""};
  return {true, {}};
}

}  // namespace eng
