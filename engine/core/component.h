#pragma once
// Base of every behaviour attached to a GameObject.
#include <string>

#include "engine/core/routine.h"

namespace eng {

class Engine;
class GameObject;
class World;
struct GameTime;
struct TypeInfo;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Lifecycle, called by the World: Awake when the object is built (or first activated),
  // Start before the component's first Update, Update every frame while active and enabled,
  // OnDestroy when the object goes at the end of a frame or with its scene.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called on the copy after Clone copied the registered fields; for state beyond them.
  virtual void CopyFrom(const Component& /*original*/) {}

  GameObject& gameObject() const { return *owner_; }
  World& world() const;
  Engine& engine() const;  // asserts the world runs inside an Engine
  const GameTime& time() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in hierarchy and enabled.
  bool isActiveAndEnabled() const;

  const TypeInfo* type() const { return type_; }
  const std::string& typeName() const;

  // Routines owned by this component stop when it is destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace eng
