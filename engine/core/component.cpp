/*
 * Reaches the world, its clock, engine and routines through the owning object, so those calls need
 * a component that is already attached. Routines start with this component as owner, which lets
 * StopAllRoutines end them together.
 */
#include "engine/core/component.h"

#include <cassert>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

World& Component::world() const { return owner_->world(); }

Engine& Component::engine() const {
  Engine* e = owner_->world().engine();
  assert(e && "component used outside an Engine");
  return *e;
}

const GameTime& Component::time() const { return owner_->world().time(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake or under an inactive object only the flag changes, and no hook runs.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled) OnEnable();
  else OnDisable();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

const std::string& Component::typeName() const {
  static const std::string unknown = "Component";
  return type_ ? type_->name : unknown;
}

RoutineId Component::StartRoutine(Routine routine) { return world().routines().Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }

void Component::StopAllRoutines() { world().routines().StopOwner(this); }

}  // namespace eng
