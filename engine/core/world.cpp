/*
 * Holds the tree of game objects, builds it from JSON or by cloning, and drives its components
 * through each frame. Build and Clone make a detached tree, their caller links it to a parent or a
 * root list, and AwakeTree then runs Awake and OnEnable. Update runs Start, Update and the
 * routines; EndFrame frees what Destroy marked, steps an async load and carries out a deferred
 * scene switch. inFrame_ makes LoadScene wait for EndFrame, so each Update needs an EndFrame after
 * it.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/resources.h"

namespace eng {
namespace {

constexpr int kMaxDepth = 64;  // deeper trees are bad data, not a design

// Visits a parent before its children. The child count is read again on each pass, so children
// that fn appends are visited too.
void ForEachObject(GameObject& root, const std::function<void(GameObject&)>& fn) {
  fn(root);
  for (size_t i = 0; i < root.children().size(); ++i) ForEachObject(*root.children()[i], fn);
}

GameObject* FindActive(const std::vector<GameObject*>& roots, std::string_view name) {
  // Depth first with an explicit stack. Pushing in reverse makes the first sibling pop first:
  // roots A (child C) and B are visited as A, C, B.
  std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping the object also skips its subtree, which is why activeSelf is enough: its ancestors
    // have already passed this test.
    if (!o->activeSelf() || o->IsDestroyed()) continue;
    if (o->name == name) return o;
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

}  // namespace

// resources may be null: loading scenes and prefabs by name then fails, while CreateObject and
// data without prefab references still work.
World::World(Resources* resources, Engine* engine) : resources_(resources), engine_(engine) {}

// Clear runs while the members are still alive, so OnDestroy handlers and StopOwner find a
// complete World.
World::~World() { Clear(); }

std::vector<std::shared_ptr<GameObject>>& World::RootsOf(const GameObject& object) {
  return object.persistent_ ? persistentRoots_ : sceneRoots_;
}

std::vector<GameObject*> World::AllRoots() const {
  std::vector<GameObject*> out;
  out.reserve(sceneRoots_.size() + persistentRoots_.size());
  // Scene roots come first, so Find prefers a scene object over a persistent one of the same name.
  for (const auto& r : sceneRoots_) out.push_back(r.get());
  for (const auto& r : persistentRoots_) out.push_back(r.get());
  return out;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  if (parent) {
    obj->parent_ = parent;
    obj->persistent_ = parent->persistent_;
    obj->layer = parent->layer;
    parent->children_.push_back(obj);
  } else {
    sceneRoots_.push_back(obj);
  }
  TouchStructure();
  return *obj;
}

// Returns a tree that knows its parent but is not yet in the parent's list and has not been
// awoken; the caller does both. The caller also resets budget_ first, since the recursion shares
// it. A null result drops this subtree only, and the siblings are still built.
std::shared_ptr<GameObject> World::Build(const nlohmann::json& data, GameObject* parent, std::string_view where,
                                         int depth, Layer inherited) {
  // The top object has depth 0, so depth 64 is still built and 65 is not. A prefab reference uses
  // up a level of its own.
  if (depth > kMaxDepth) {
    log::Error(where, ": objects nested deeper than ", kMaxDepth);
    return nullptr;
  }
  if (!data.is_object()) {
    log::Error(where, ": an object must be a JSON object, not ", data.type_name());
    return nullptr;
  }
  try {
    std::shared_ptr<GameObject> obj;
    if (auto p = data.find("prefab"); p != data.end()) {
      // A prefab instance: the prefab's tree, with this entry's name, flags and transform on top.
      if (!p->is_string() || !resources_) {
        log::Error(where, ": bad prefab reference");
        return nullptr;
      }
      const nlohmann::json* prefab = resources_->LoadJson(p->get<std::string>());
      if (!prefab) return nullptr;
      if (prefab->contains("prefab")) {
        log::Error(where, ": prefab ", p->get<std::string>(), " refers to another prefab at its root");
        return nullptr;
      }
      const std::string prefabName = p->get<std::string>();
      // budget_.prefabs is the stack of prefabs now being built, so A holding B holding A is
      // caught. Two instances side by side are fine, as the first is popped before the second
      // begins.
      if (std::find(budget_.prefabs.begin(), budget_.prefabs.end(), prefabName) != budget_.prefabs.end()) {
        log::Error(where, ": prefab ", prefabName, " contains itself; not built");
        return nullptr;
      }
      // A copy, because the JSON belongs to the cache and later instances must see it unchanged.
      nlohmann::json merged = *prefab;
      for (const auto& [key, value] : data.items()) {
        if (key == "prefab") continue;
        // Only children are joined: prefab children [a, b] with entry children [c] give [a, b, c].
        // Any other key replaces the prefab's value whole, so an entry with "components" drops the
        // prefab's own list.
        if (key == "children" && merged.contains("children")) {
          for (const auto& c : value) merged["children"].push_back(c);
        } else {
          merged[key] = value;
        }
      }
      budget_.prefabs.push_back(prefabName);
      auto built = Build(merged, parent, prefabName, depth + 1, inherited);
      budget_.prefabs.pop_back();
      return built;
    }
    // Once the limit is hit, the remaining calls return without a message, so the error is logged
    // once per build.
    if (budget_.exhausted) return nullptr;
    if (++budget_.objects > kMaxObjectsPerBuild) {
      budget_.exhausted = true;
      log::Error(where, ": more than ", kMaxObjectsPerBuild, " objects; the rest is not built");
      return nullptr;
    }
    obj = std::make_shared<GameObject>(*this, data.value("name", std::string("Object")));
    obj->building_ = true;
    obj->parent_ = parent;
    obj->persistent_ = parent ? parent->persistent_ : false;
    obj->tag = data.value("tag", std::string());
    obj->active_ = data.value("active", true);
    // Starts from the parent's layer, and the children receive the result, so "ui" on one object
    // covers its subtree until a descendant names another layer.
    obj->layer = inherited;
    if (auto l = data.find("layer"); l != data.end()) {
      const std::string layer = l->get<std::string>();
      if (layer == "ui") obj->layer = Layer::UI;
      else if (layer == "world") obj->layer = Layer::World;
      else log::Warning(where, ": ", obj->name, " has unknown layer \"", layer, "\"");
    }
    Transform& t = obj->transform;
    if (data.contains("position")) data["position"].get_to(t.position);
    if (auto s = data.find("scale"); s != data.end()) {
      // A single number scales both axes: 2 becomes {2, 2}.
      if (s->is_number()) t.scale = {s->get<float>(), s->get<float>()};
      else s->get_to(t.scale);
    }
    t.rotation = data.value("rotation", 0.f);
    if (data.contains("size")) data["size"].get_to(t.size);
    if (data.contains("pivot")) data["pivot"].get_to(t.pivot);

    const std::string here = std::string(where) + ": " + obj->name;
    if (auto comps = data.find("components"); comps != data.end()) {
      for (const auto& cd : *comps) {
        const std::string type = cd.value("type", std::string());
        const TypeInfo* info = Registry::Instance().Find(type);
        if (!info) {
          log::Warning(here, ": unknown component type \"", type, "\"");
          continue;
        }
        auto c = info->create();
        // Clone needs type_ to create and copy the component; one without it is left out of the
        // copy.
        c->type_ = info;
        c->enabled_ = cd.value("enabled", true);
        // Taken before the move, because the fields are applied after the component is attached.
        Component* raw = c.get();
        obj->Attach(std::move(c));
        Registry::Instance().ApplyFields(*raw, cd, here);
      }
    }
    if (auto kids = data.find("children"); kids != data.end()) {
      for (const auto& kd : *kids) {
        // The nested call leaves linking to its caller, so a child that failed is simply not
        // added.
        if (auto child = Build(kd, obj.get(), where, depth + 1, obj->layer)) obj->children_.push_back(child);
      }
    }
    return obj;
  } catch (const nlohmann::json::exception& e) {
    // A value of the wrong type, such as a number for "name", throws and lands here. The object is
    // lost with its subtree, but the parent's loop goes on, since the exception stops at this
    // level.
    log::Error(where, ": bad object data (", e.what(), ")");
    return nullptr;
  }
}

void World::AwakeTree(GameObject& root) {
  // Collected up front, so objects added by an Awake do not join this pass. An Awake that calls
  // Destroy only marks its target, so the pointers hold and the checks below skip it.
  std::vector<GameObject*> objects;
  ForEachObject(root, [&](GameObject& o) {
    o.building_ = false;
    objects.push_back(&o);
  });
  // Every object of the tree exists before the first Awake, so Awake may look others up.
  for (GameObject* o : objects) {
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    // By index, because an Awake may add components to its own object. Disabled components get
    // Awake as well; enabled_ matters only for OnEnable.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) continue;
      c->awoken_ = true;
      c->Awake();
    }
  }
  // A second pass, so that OnEnable can count on every Awake of the active tree having run.
  for (GameObject* o : objects) {
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enabled_) c->OnEnable();
    }
  }
}

GameObject* World::Instantiate(const nlohmann::json& data, GameObject* parent, std::string_view where) {
  // Each call has its own object budget. Awake runs after Build has finished, so a nested
  // Instantiate can reset it without harm.
  budget_ = BuildBudget{};
  auto obj = Build(data, parent, where, 0, parent ? parent->layer : Layer::World);
  if (!obj) return nullptr;
  (parent ? parent->children_ : sceneRoots_).push_back(obj);
  TouchStructure();
  // Comes after linking, so an Awake can already find the new tree through its parent or the
  // roots.
  AwakeTree(*obj);
  return obj.get();
}

GameObject* World::InstantiatePrefab(std::string_view prefab, GameObject* parent) {
  if (!resources_) return nullptr;
  const nlohmann::json* data = resources_->LoadJson(prefab);
  if (!data) return nullptr;
  return Instantiate(*data, parent, prefab);
}

GameObject* World::Clone(const GameObject& original, GameObject* parent) {
  // A std::function because the lambda calls itself for the children.
  std::function<std::shared_ptr<GameObject>(const GameObject&, GameObject*)> copy =
      [&](const GameObject& src, GameObject* into) -> std::shared_ptr<GameObject> {
    auto obj = std::make_shared<GameObject>(*this, src.name);
    obj->building_ = true;
    obj->parent_ = into;
    // Persistence follows the new parent, while the layer is kept from the source.
    obj->persistent_ = into ? into->persistent_ : false;
    obj->tag = src.tag;
    obj->layer = src.layer;
    obj->transform = src.transform;
    obj->active_ = src.active_;
    for (const auto& c : src.components_) {
      if (!c->type_) {
        log::Warning("Clone of ", src.Path(), ": a component of unregistered type is left out");
        continue;
      }
      auto nc = c->type_->create();
      nc->type_ = c->type_;
      nc->enabled_ = c->enabled_;
      Component* raw = nc.get();
      obj->Attach(std::move(nc));
      // Copies current values, not those of the original JSON. CopyFrom runs afterwards and so has
      // the last word. awoken_ and started_ are not carried over, so the copy gets its own Awake
      // and Start.
      for (const auto& f : c->type_->fields) f.set(*raw, f.get(*c));
      raw->CopyFrom(*c);
    }
    for (const auto& child : src.children_) {
      if (!child->destroyed_) obj->children_.push_back(copy(*child, obj.get()));
    }
    return obj;
  };
  // The copy is linked only once complete, so cloning an object under itself does not copy the
  // copy.
  auto obj = copy(original, parent);
  (parent ? parent->children_ : sceneRoots_).push_back(obj);
  TouchStructure();
  AwakeTree(*obj);
  return obj.get();
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  // The handle does not keep the object alive; if a scene switch frees it first, lock() in
  // EndFrame yields null and it is skipped.
  toDestroy_.push_back(object->Handle());
  // Marked at once so lookups stop finding it; OnDestroy runs at the end of the frame.
  ForEachObject(*object, [](GameObject& o) { o.destroyed_ = true; });
}

void World::DestroyNow(GameObject& object) {
  // Erasing the object from its list may drop the last other reference; this one keeps the tree
  // alive until the function returns.
  std::shared_ptr<GameObject> keep = object.shared_from_this();
  std::vector<GameObject*> objects;
  ForEachObject(object, [&](GameObject& o) {
    o.destroyed_ = true;
    objects.push_back(&o);
  });
  for (GameObject* o : objects) {
    for (auto& c : o->components_) {
      // Coroutine frames may refer to the component, so they go before it does.
      routines_.StopOwner(c.get());
      // A component that never had Awake gets no OnDestroy either.
      if (c->awoken_) c->OnDestroy();
      routines_.StopOwner(c.get());  // OnDestroy may have started one
    }
  }
  // While a whole scene goes, its roots leave the list in one clear at the end: erasing each
  // root on its own made the teardown quadratic in the number of roots.
  if (object.parent_ || object.persistent_ || !unloadingScene_) {
    auto& list = object.parent_ ? object.parent_->children_ : RootsOf(object);
    std::erase(list, keep);
  }
  TouchStructure();
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Root lists hold only objects without a parent, so it is detached before it changes lists.
  if (object->parent_) object->SetParent(nullptr, true);
  if (object->persistent_) return;
  // Keeps the object alive between leaving one list and entering the other.
  auto self = object->shared_from_this();
  std::erase(sceneRoots_, self);
  ForEachObject(*object, [](GameObject& o) { o.persistent_ = true; });
  persistentRoots_.push_back(self);
  TouchStructure();
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  // The first segment may match an object at any depth, but the rest must be direct children:
  // "Canvas/Panel/Title" finds the first active Canvas, then its child Panel, then Title. If that
  // Canvas lacks the path, no other Canvas is tried.
  GameObject* o = FindActive(AllRoots(), nameOrPath.substr(0, slash));
  if (slash == std::string_view::npos || !o) return o;
  size_t start = slash + 1;
  while (o && start <= nameOrPath.size()) {
    size_t end = nameOrPath.find('/', start);
    if (end == std::string_view::npos) end = nameOrPath.size();
    GameObject* c = o->Child(nameOrPath.substr(start, end - start));
    o = c && c->activeSelf() ? c : nullptr;
    start = end + 1;
  }
  return o;
}

std::vector<GameObject*> World::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* root : AllRoots()) {
    ForEachObject(*root, [&](GameObject& o) {
      if (o.tag == tag && !o.destroyed_ && o.activeInHierarchy()) out.push_back(&o);
    });
  }
  return out;
}

bool World::ReadScene(std::string_view name, nlohmann::json& out) {
  if (!resources_) {
    log::Error("Cannot load scene ", name, ": no data folder");
    return false;
  }
  // IsSafeName allows slashes, but a scene must lie directly in Scenes, so they are refused here.
  if (!Resources::IsSafeName(name) || name.find('/') != std::string_view::npos) {
    log::Error("Refused scene name \"", name, "\"");
    return false;
  }
  const nlohmann::json* data = resources_->LoadJson("Scenes/" + std::string(name));
  if (!data) return false;
  // Copied, so a waiting scene does not depend on the JSON cache.
  out = *data;
  return true;
}

// The file is read at once in either case, so false leaves the current scene in place. True within
// a frame means only that the switch is due in EndFrame; a later call in the same frame replaces
// it.
bool World::LoadScene(std::string_view name) {
  nlohmann::json data;
  if (!ReadScene(name, data)) return false;
  if (inFrame_) {
    pendingScene_ = name;
    pendingData_ = std::move(data);
  } else {
    SwitchTo(name, data);
  }
  return true;
}

// Nothing is read yet, so a bad name shows up later as failed_ on the returned load. Only one load
// can wait at a time.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  if (pendingLoad_) {
    log::Warning("Scene ", name, " requested while ", pendingLoad_->scene_, " is still loading; ignored");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = name;
  pendingLoad_ = load;
  return load;
}

// Moves one step per EndFrame: the first call reads the data and shows 0.3, the second shows 0.9,
// and the third is the earliest that can switch.
void World::StepLoad() {
  if (!pendingLoad_) return;
  SceneLoad& load = *pendingLoad_;
  // Reading and parsing take a frame each, so callers see progress move before the hold at 0.9.
  if (load.step_ == 0) {
    load.step_ = 1;
    load.progress_ = 0.3f;
    if (!ReadScene(load.scene_, load.data_)) {
      // done_ is set as well, so that code waiting for done_ does not wait forever.
      load.failed_ = true;
      load.done_ = true;
      pendingLoad_.reset();
    }
    return;
  }
  if (load.step_ == 1) {
    load.step_ = 2;
    load.progress_ = 0.9f;
    return;
  }
  if (!load.allowSceneActivation) return;
  // pendingLoad_ is freed before the switch, so an Awake in the new scene can request another
  // load; keep holds this one until completed has run.
  auto keep = pendingLoad_;
  pendingLoad_.reset();
  SwitchTo(keep->scene_, keep->data_);
  keep->data_ = nullptr;
  keep->progress_ = 1;
  keep->done_ = true;
  if (keep->completed) keep->completed();
}

// Switches at once, even within a frame, so the caller must not be a component of the scene being
// replaced.
void World::LoadSceneFromData(std::string_view name, const nlohmann::json& data) { SwitchTo(name, data); }

void World::SwitchTo(std::string_view name, const nlohmann::json& data) {
  UnloadScene();
  sceneName_ = name;
  const std::string where = "Scenes/" + std::string(name);
  std::vector<std::shared_ptr<GameObject>> built;
  budget_ = BuildBudget{};
  // Without an array the old scene is gone all the same, and the new one is empty.
  if (auto objs = data.find("objects"); objs != data.end() && objs->is_array()) {
    for (const auto& od : *objs) {
      if (auto obj = Build(od, nullptr, where, 0, Layer::World)) built.push_back(obj);
    }
  } else {
    log::Warning(where, ": no \"objects\" list");
  }
  // All roots are linked before the first Awake, so the first object can find the last.
  for (auto& obj : built) sceneRoots_.push_back(obj);
  TouchStructure();
  for (auto& obj : built) AwakeTree(*obj);
}

void World::UnloadScene() {
  // Iterates a copy, because an OnDestroy may create a root and change sceneRoots_. The copy also
  // keeps the old roots in memory until all their handlers have run.
  auto roots = sceneRoots_;
  unloadingScene_ = true;
  for (auto& r : roots) DestroyNow(*r);
  unloadingScene_ = false;
  sceneRoots_.clear();
}

void World::Clear() {
  UnloadScene();
  auto roots = persistentRoots_;
  for (auto& r : roots) DestroyNow(*r);
  persistentRoots_.clear();
  toDestroy_.clear();
  pendingLoad_.reset();
  pendingScene_.clear();
  sceneName_.clear();
}

std::vector<Component*> World::LiveComponents() const {
  std::vector<Component*> live;
  for (GameObject* root : AllRoots()) {
    ForEachObject(*root, [&](GameObject& o) {
      if (o.destroyed_ || !o.activeInHierarchy()) return;
      for (auto& c : o.components_) {
        if (c->enabled_ && c->awoken_) live.push_back(c.get());
      }
    });
  }
  return live;
}

// The list is a snapshot, and an earlier Start may have destroyed a later component's object.
// started_ is set before the call, so Start runs once.
void World::StartAll(const std::vector<Component*>& live) {
  for (Component* c : live) {
    if (!c->started_ && !c->owner_->destroyed_) {
      c->started_ = true;
      c->Start();
    }
  }
}

void World::StartPending() {
  const bool wasInFrame = inFrame_;
  // Makes a LoadScene called from a Start wait for EndFrame instead of unloading the components
  // being walked.
  inFrame_ = true;
  StartAll(LiveComponents());
  inFrame_ = wasInFrame;
}

void World::Update() {
  inFrame_ = true;
  // Components created during this frame are not in the list; they get Start and Update on a later
  // pass.
  const std::vector<Component*> live = LiveComponents();
  StartAll(live);
  for (Component* c : live) {
    // Checked again, because a Start or an earlier Update may have disabled or destroyed this one.
    if (!c->owner_->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy()) c->Update();
  }
  routines_.Tick();
}

void World::EndFrame() {
  inFrame_ = true;
  // Loops because an OnDestroy may call Destroy again. Each batch is moved out first, so new
  // handles do not disturb the walk.
  while (!toDestroy_.empty()) {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& h : batch) {
      if (auto o = h.lock()) DestroyNow(*o);
    }
  }
  StepLoad();
  if (!pendingScene_.empty()) {
    // Moved out before the switch: an Awake in the new scene may call LoadScene, and that request
    // must survive until the next EndFrame. As this runs after StepLoad, it replaces a scene
    // activated there.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    nlohmann::json data = std::move(pendingData_);
    SwitchTo(name, data);
  }
  inFrame_ = false;
}

}  // namespace eng
