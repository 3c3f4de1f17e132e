/*
 * Keeps the object tree and the lifecycle of the components on it. A change of active flag or
 * parent first records whether the object was active, then makes the change, then lets
 * ActivationChanged compare the two states and walk down the subtree. World transforms are not
 * stored: they are multiplied up the parent chain on each call. Children are owned by their
 * parent's list and roots by the world's, so moving an object means moving its shared pointer
 * between lists.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

Affine Affine::operator*(const Affine& o) const {
  // The offset of `o` passes through this map's linear part before this offset is added: scale 2
  // with offset 10, after an offset of 3, gives 2 * 3 + 10 = 16.
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  const float det = a * d - b * c;
  // A scale of zero on either axis has no inverse; the identity is returned instead of dividing by
  // zero.
  if (det == 0) return {};
  const float id = 1.f / det;
  Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
  // Chosen so that the inverse takes (tx, ty) back to the origin: for scale 2 and tx = 10, r.a =
  // 0.5 and r.tx = -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine Affine::From(Vec2 position, Vec2 scale, float rotationDegrees) {
  const Vec2 ex = Rotate({scale.x, 0}, rotationDegrees);
  const Vec2 ey = Rotate({0, scale.y}, rotationDegrees);
  return {ex.x, ex.y, ey.x, ey.y, position.x, position.y};
}

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(&world) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool was = activeInHierarchy();
  active_ = active;
  ActivationChanged(was);
}

void GameObject::ActivationChanged(bool wasActive) {
  const bool now = activeInHierarchy();
  // Under an inactive parent a flag change alters nothing in effect, so no calls are made.
  if (wasActive == now || building_ || destroyed_) return;
  // Index loops: a lifecycle call may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Read after Awake, so a component that is disabled during its own Awake gets no OnEnable
      // here.
      if (c->enabled_) c->OnEnable();
    } else if (c->awoken_ && c->enabled_) {
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    // The child's own flag has not changed, so its earlier state follows from this object's. A
    // child switched off itself passes false and stops at once.
    child->ActivationChanged(child->active_ && wasActive);
  }
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  // An unchanged parent keeps the sibling order; a root given nullptr goes on and is added again
  // at the end.
  if (newParent == parent_ && newParent) return;
  for (const GameObject* p = newParent; p; p = p->parent_) {
    assert(p != this && "an object cannot become its own descendant");
    if (p == this) return;
  }
  // Both values depend on parent_, so they must be read before the object is unlinked.
  const bool was = activeInHierarchy();
  const Vec2 worldPos = WorldPosition();
  // The erase below drops the list's owning pointer; this one keeps the object alive until it is
  // in the new list.
  std::shared_ptr<GameObject> self = shared_from_this();
  auto& oldList = parent_ ? parent_->children_ : world_->RootsOf(*this);
  std::erase(oldList, self);
  parent_ = newParent;
  const bool persistent = newParent ? newParent->persistent_ : persistent_;
  // The whole subtree follows its new root across scene changes, or not.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->persistent_ = persistent;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  (newParent ? newParent->children_ : world_->RootsOf(*this)).push_back(self);
  if (keepWorldPosition) SetWorldPosition(worldPos);
  world_->TouchStructure();
  // Comes last, so that lifecycle calls see the new parent and position.
  ActivationChanged(was);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->RootsOf(*this);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->RootsOf(*this);
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::shared_ptr<GameObject> self = *it;
  list.erase(it);
  // Clamped after the erase, so the size is the last valid slot: among four siblings,
  // SetAsLastSibling's huge index becomes 3.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
  world_->TouchStructure();
}

GameObject* GameObject::Child(std::string_view childName) const {
  for (const auto& c : children_) {
    if (!c->destroyed_ && c->name == childName) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* o = this;
  size_t start = 0;
  // For "A/B", start goes 0, 2, 4 and the loop ends past size 3. An empty path still runs once and
  // looks for a child with an empty name.
  while (o && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    o = o->Child(path.substr(start, end - start));
    start = end + 1;
  }
  return const_cast<GameObject*>(o);
}

GameObject* GameObject::FindDeep(std::string_view descendantName, bool includeInactive) const {
  for (const auto& c : children_) {
    // Skipping a child skips its whole subtree, even if a match lies below it.
    if (c->destroyed_ || (!includeInactive && !c->active_)) continue;
    if (c->name == descendantName) return c.get();
    if (GameObject* found = c->FindDeep(descendantName, includeInactive)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (c->type_ && c->type_->name == typeName) return c.get();
  }
  return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* info = Registry::Instance().Find(typeName);
  if (!info) {
    log::Warning("Unknown component type \"", typeName, "\" on ", Path());
    return nullptr;
  }
  auto c = info->create();
  Component* raw = c.get();
  Attach(std::move(c));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  if (!c->type_) {
    const Component& ref = *c;
    // typeid on a reference gives the derived class, which is how components added by the template
    // get their type info; an unregistered class leaves it null.
    c->type_ = Registry::Instance().Find(std::type_index(typeid(ref)));
  }
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // When this does not hold, Awake is left to a later ActivationChanged.
  if (!building_ && !destroyed_ && activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_) raw->OnEnable();
  }
}

Affine GameObject::LocalToWorld() const {
  Affine local = Affine::From(transform.position, transform.scale, transform.rotation);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec2 GameObject::WorldPosition() const {
  const Affine m = LocalToWorld();
  return {m.tx, m.ty};
}

void GameObject::SetWorldPosition(Vec2 p) {
  transform.position = parent_ ? parent_->LocalToWorld().Inverse().Apply(p) : p;
}

Vec2 GameObject::LossyScale() const {
  Vec2 s = transform.scale;
  // Multiplies scales axis by axis and ignores rotation, unlike LocalToWorld.
  for (const GameObject* o = parent_; o; o = o->parent_) s = s * o->transform.scale;
  return s;
}

}  // namespace eng
