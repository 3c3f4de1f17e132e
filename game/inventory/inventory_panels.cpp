/*
 * Creates, finds and destroys panels by object name in the engine's world, and runs their
 * operations through the component registry. Open and OpenWith first hide the inventory through
 * the host, then share Instantiate, then show the panel. No list of open panels is kept here: each
 * lookup asks the world again, so the name given at creation is what later calls depend on.
 */
#include "game/inventory/inventory_panels.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/inventory/inventory_host.h"

namespace game::InventoryPanels {
namespace {

eng::World& TheWorld() { return GameEngine().world(); }

}  // namespace

eng::GameObject* FindOpen(std::string_view name) { return TheWorld().Find(name); }

void DestroyOpen(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    // Destroy marks the object at once, so the next lookup finds the next one of that name.
    while (eng::GameObject* panel = FindOpen(name)) TheWorld().Destroy(panel);
  }
}

eng::GameObject* Instantiate(std::string_view name, std::string_view resource) {
  eng::GameObject* panel = TheWorld().InstantiatePrefab(resource);
  if (!panel) {
    eng::log::Warning("The inventory cannot open ", name, ": no panel ", resource);
    return nullptr;
  }
  panel->name = std::string(name);
  return panel;
}

eng::GameObject* Open(std::string_view name, std::string_view resource) {
  // The inventory hides before the prefab is tried, so it is hidden even when this returns
  // nullptr.
  GetInventoryHost().HideInventory(true);
  eng::GameObject* panel = Instantiate(name, resource);
  if (panel) Invoke(*panel, "Show");
  return panel;
}

eng::GameObject* OpenWith(std::string_view name, std::string_view resource, std::string_view argument) {
  GetInventoryHost().HideInventory(true);
  eng::GameObject* panel = Instantiate(name, resource);
  if (!panel) return nullptr;
  // A panel without ShowWithArgument still opens through its registered Show; only the argument is
  // lost, with a warning.
  if (auto* shown = panel->GetComponent<ShowWithArgument>()) {
    shown->Show(argument);
  } else {
    eng::log::Warning("Panel ", name, " cannot be shown with \"", argument, "\"; shown without it");
    Invoke(*panel, "Show");
  }
  return panel;
}

bool Invoke(eng::GameObject& panel, std::string_view method) {
  for (const auto& c : panel.components()) {
    // The first component whose type registers the method takes the call and its result is
    // returned; later components are not tried. Components without type information are skipped.
    if (c->type() && c->type()->HasMethod(method)) return eng::Registry::Invoke(*c, method);
  }
  eng::log::Warning("Panel ", panel.name, " has no operation ", method);
  return false;
}

}  // namespace game::InventoryPanels
