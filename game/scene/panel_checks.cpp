/*
 * Finds, opens and calls panels by name, so callers need not know their component types.
 * Operations go by method name through the registry to a component that has them. Key checks are
 * taken from the current mission's case record.
 */
#include "game/scene/panel_checks.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/state/cases.h"
#include "game/state/tools_state.h"

namespace game::PanelChecks {
namespace {

eng::World& TheWorld() { return GameEngine().world(); }

}  // namespace

eng::GameObject* ActivePanel(std::string_view name) { return TheWorld().Find(name); }

void OnPanel(std::string_view name, std::string_view method) {
  if (eng::GameObject* panel = ActivePanel(name)) {
    InvokePanel(*panel, method);
  } else {
    eng::log::Warning("No open ", name, " for ", method);
  }
}

// The first component that has the method gets the call, and later ones are not asked. The result
// is that of the invocation, or false when no component has the method.
bool InvokePanel(eng::GameObject& panel, std::string_view method) {
  for (const auto& c : panel.components()) {
    if (c->type() && c->type()->HasMethod(method)) return eng::Registry::Invoke(*c, method);
  }
  eng::log::Warning("Panel ", panel.name, " has no operation ", method);
  return false;
}

eng::GameObject* OpenPanel(std::string_view prefab, std::string_view name) {
  eng::GameObject* panel = TheWorld().InstantiatePrefab(prefab);
  if (!panel) return nullptr;
  // Renamed before Show runs, so the panel can already be looked up under the requested name. A
  // failed Show does not stop the panel from being returned.
  panel->name = std::string(name);
  InvokePanel(*panel, "Show");
  return panel;
}

bool AnyPanelHandled(std::string_view c) {
  const CaseRecord* record = Cases::Find(Tools::GetCurrentMission());
  if (!record) return false;
  // Every check runs, even after one has acted: each guards its own panel.
  bool handled = false;
  // Unlike ||, the |= operator does not short-circuit, so a check after a successful one still
  // runs.
  for (const auto& check : record->panelChecks) handled |= check(c);
  return handled;
}

}  // namespace game::PanelChecks
