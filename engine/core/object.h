#pragma once
// GameObject: name, tag, active flag, parent and children, transform, layer, components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class World;

// World objects live in world units under the camera; UI objects in reference-canvas pixels
// (1920x1080, origin at the centre, y up).
enum class Layer { World, UI };

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const;  // this after o
  Affine Inverse() const;
  static Affine From(Vec2 position, Vec2 scale, float rotationDegrees);
};

struct Transform {
  Vec2 position;            // relative to the parent
  Vec2 scale{1, 1};
  float rotation = 0;       // degrees, counter-clockwise
  Vec2 size{100, 100};      // extent of the object's rect (UI) or sprite box (world, in units)
  Vec2 pivot{0.5f, 0.5f};   // where `position` sits inside the rect, 0..1 from bottom-left
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  Layer layer = Layer::World;
  Transform transform;

  World& world() const { return *world_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Awakes never-awoken components on first activation; OnEnable/OnDisable on changes.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `parent` (nullptr: a root of its current scene), as the last child.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // A direct child by name, active or not.
  GameObject* Child(std::string_view childName) const;
  // "A/B/C" below this object, reaching inactive objects too.
  GameObject* Find(std::string_view path) const;
  // Depth-first search of the whole subtree by name (not this object).
  GameObject* FindDeep(std::string_view descendantName, bool includeInactive = true) const;
  std::string Path() const;  // names from the root, joined by '/'

  template <class T> T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  Component* GetComponent(std::string_view typeName) const;

  // Creates, registers type info, and (when the object is active) awakes the component.
  template <class T> T& AddComponent() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // By registered type name; nullptr (logged) when unknown.
  Component* AddComponent(std::string_view typeName);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Affine LocalToWorld() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);
  Vec2 LossyScale() const;

  bool IsDestroyed() const { return destroyed_; }
  std::weak_ptr<GameObject> Handle() { return weak_from_this(); }

 private:
  friend class World;
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void ActivationChanged(bool wasActive);

  World* world_;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;  // kept across scene changes
  bool building_ = false;    // under construction from data: Awake waits for the whole tree
};

using ObjectHandle = std::weak_ptr<GameObject>;

}  // namespace eng
