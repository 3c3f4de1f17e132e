#include "engine/core/binding.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

BindingResult InvokeBinding(World& world, std::string_view binding) {
  const size_t dot = binding.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == binding.size()) {
    return {false, "binding \"" + std::string(binding) + "\" is not Object.Method"};
  }
  const std::string_view objectName = binding.substr(0, dot);
  const std::string_view method = binding.substr(dot + 1);
  GameObject* obj = world.Find(objectName);
  if (!obj) return {false, "no active object \"" + std::string(objectName) + "\""};
  for (const auto& c : obj->components()) {
    if (c->type() && c->type()->HasMethod(method)) {
      Registry::Invoke(*c, method);
      return {true, {}};
    }
  }
  return {false, "no component of \"" + std::string(objectName) + "\" has a method \"" + std::string(method) + "\""};
}

BindingResult InvokeTrigger(World& world, std::string_view trigger) {
  const size_t colon = trigger.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == trigger.size()) {
    return {false, "trigger \"" + std::string(trigger) + "\" is not Name:Method"};
  }
  const std::string_view name = trigger.substr(0, colon);
  const std::string_view method = trigger.substr(colon + 1);
  GameObject* obj = world.Find(name);
  if (!obj) return {false, "no active object \"" + std::string(name) + "\""};
  Component* c = obj->GetComponent(name);
  if (!c) return {false, "object \"" + std::string(name) + "\" has no component " + std::string(name)};
  if (!Registry::Invoke(*c, method)) {
    return {false, std::string(name) + " has no method \"" + std::string(method) + "\""};
  }
  return {true, {}};
}

}  // namespace eng
