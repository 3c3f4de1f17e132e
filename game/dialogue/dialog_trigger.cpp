/*
 * Splits a trigger into an object name and a method name, checks both and makes the call through
 * eng::InvokeTrigger. Exceptions from the call end here as Failed, so they do not unwind into the
 * caller.
 */
#include "game/dialogue/dialog_trigger.h"

#include <exception>
#include <string>

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {
namespace {

TriggerOutcome Fail(std::string_view description, std::string_view trigger) {
  eng::log::Error("ERROR: ", description);
  eng::log::Error("Trigger was: ", trigger);
  return TriggerOutcome::Failed;
}

}  // namespace

TriggerOutcome RunDialogTrigger(eng::World& world, eng::Input* input, std::string_view trigger) {
  const size_t colon = trigger.find(':');
  // Without a colon, substr takes the whole trigger as the name and `method` stays empty. "A:B:C"
  // gives the name A and the method B.
  const std::string_view name = trigger.substr(0, colon);
  std::string_view method;
  if (colon != std::string_view::npos) {
    method = trigger.substr(colon + 1);
    method = method.substr(0, method.find(':'));
  }
  if (name.empty() || !world.Find(name)) {
    eng::log::Warning("Dialogue trigger \"", trigger, "\": there is no active object \"", name, "\"");
    return TriggerOutcome::NoObject;
  }
  if (method.empty()) return Fail("the trigger names no method after \"" + std::string(name) + ":\"", trigger);
  // Done after the checks, so a trigger that cannot be called leaves the input alone, and before
  // the call, so the method itself may still change the setting.
  if (input && trigger.find("ReturnToOptions") == std::string_view::npos) input->SetMultiTouchEnabled(true);
  try {
    const eng::BindingResult result = eng::InvokeTrigger(world, std::string(name) + ":" + std::string(method));
    if (!result.ok) return Fail(result.error, trigger);
  } catch (const std::exception& e) {
    return Fail(e.what(), trigger);
  } catch (...) {
    return Fail("unknown failure", trigger);
  }
  return TriggerOutcome::Called;
}

}  // namespace game
