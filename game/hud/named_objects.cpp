/*
 * Looks up, closes and builds panels by object name in the current engine's world. Without an
 * engine every lookup comes back empty, so callers can ask at any time and get null or false.
 * Building checks for the prefab's file first and names the new object, which is what later
 * lookups go by.
 */
#include "game/hud/named_objects.h"

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"

namespace game::NamedObjects {
namespace {

eng::World* BoundWorld() { return HasGameEngine() ? &GameEngine().world() : nullptr; }

}  // namespace

eng::GameObject* Find(std::string_view name) {
  eng::World* world = BoundWorld();
  return world ? world->Find(name) : nullptr;
}

bool Exists(std::string_view name) { return Find(name) != nullptr; }

bool DestroyNamed(std::string_view name) {
  eng::GameObject* object = Find(name);
  if (!object) return false;
  object->world().Destroy(object);
  return true;
}

bool Close(std::string_view name) {
  eng::GameObject* object = Find(name);
  if (!object) return false;
  for (const auto& c : object->components()) {
    if (c->type() && c->type()->HasMethod("Close")) {
      // Return right after the call: the invoked method may destroy the object whose component
      // list is being walked.
      eng::Registry::Invoke(*c, "Close");
      return true;
    }
  }
  object->world().Destroy(object);
  return true;
}

bool PrefabExists(std::string_view prefab) {
  if (!HasGameEngine()) return false;
  const auto path = GameEngine().resources().Resolve(prefab, ".json");
  // The error_code overload reports a file system error as false instead of throwing.
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

eng::GameObject* Instantiate(std::string_view prefab, std::string_view name, eng::GameObject* parent) {
  eng::World* world = BoundWorld();
  if (!world) return nullptr;
  if (!PrefabExists(prefab)) {
    static std::set<std::string, std::less<>> warned;
    // The set is keyed by prefab, not object name: asking for one missing prefab under two names
    // logs only the first request.
    if (warned.insert(std::string(prefab)).second) {
      eng::log::Warning("No prefab ", prefab, ": ", name, " is not shown");
    }
    return nullptr;
  }
  eng::GameObject* object = world->InstantiatePrefab(prefab, parent);
  if (object) object->name = std::string(name);
  return object;
}

}  // namespace game::NamedObjects
