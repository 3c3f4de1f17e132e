#pragma once
// The persistent controllers' one rule: the first instance persists across scenes, under its
// class's name; any later one (a copy that came with a scene) destroys itself.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"

namespace game {

// In Awake. False when another instance already holds the slot: this copy is going.
template <class T>
bool ClaimPersistentInstance(T*& instance, T& self, const char* name) {
  eng::GameObject& object = self.gameObject();
  if (instance && instance != &self) {
    object.world().Destroy(&object);
    return false;
  }
  instance = &self;
  object.name = name;
  object.world().DontDestroyOnLoad(&object);
  return true;
}

// The instance, built from its prefab when there is none. nullptr, logged, when the prefab is
// missing or lacks the component (whose Awake fills `instance`).
template <class T>
T* CreatePersistentInstance(T*& instance, const char* prefab, const char* name, const char* type) {
  if (instance || !HasGameEngine()) return instance;
  eng::World& world = GameEngine().world();
  eng::GameObject* object = world.InstantiatePrefab(prefab);
  if (!object) return nullptr;
  object->name = name;
  if (!instance) {
    eng::log::Error(prefab, " has no ", type, " component");
    world.Destroy(object);
  }
  return instance;
}

template <class T>
void DestroyPersistentInstance(T* instance) {
  if (instance && !instance->gameObject().IsDestroyed()) instance->world().Destroy(&instance->gameObject());
}

}  // namespace game
