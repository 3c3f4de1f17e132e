#pragma once
// The World: the active scene's objects, the persistent ones, lifecycle dispatch, deferred
// destruction, scene loading (at once or in the background with activation held back),
// the game clock and the timed routines.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace eng {

class Engine;
class Resources;

// A scene loading in the background. Progress climbs to 0.9 and holds there until
// allowSceneActivation; the switch then happens at the end of that frame.
class SceneLoad {
 public:
  const std::string& sceneName() const { return scene_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;
  // Called on the main thread right after the new scene's Awake.
  std::function<void()> completed;

 private:
  friend class World;
  std::string scene_;
  float progress_ = 0;
  int step_ = 0;
  bool done_ = false;
  bool failed_ = false;
  nlohmann::json data_;
};

class World {
 public:
  explicit World(Resources* resources = nullptr, Engine* engine = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine* engine() const { return engine_; }
  Resources* resources() const { return resources_; }
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }

  // --- objects
  // An empty object, a root of the active scene unless a parent is given. Awoken at once.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds an object tree from scene data (see docs/ARCHITECTURE.md for the format).
  // Logs and returns nullptr on bad data. `where` names the source for messages.
  GameObject* Instantiate(const nlohmann::json& data, GameObject* parent, std::string_view where);
  // Builds "Prefabs/Name" (data/Prefabs/Name.json). nullptr, logged, when missing.
  GameObject* InstantiatePrefab(std::string_view prefab, GameObject* parent = nullptr);
  // Deep copy: children, components and their registered fields.
  GameObject* Clone(const GameObject& original, GameObject* parent);
  // Removed at the end of the frame with its children; OnDestroy runs then.
  void Destroy(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);

  // Active objects only. A '/' path searches for the first segment anywhere, then each
  // following segment among active children.
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindWithTag(std::string_view tag) const;
  template <class T> T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : AllRoots()) {
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : AllRoots()) {
      auto part = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  // The scene's roots, then the persistent ones, each in sibling order.
  std::vector<GameObject*> AllRoots() const;
  const std::vector<std::shared_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }

  // --- scenes
  const std::string& activeSceneName() const { return sceneName_; }
  // Switches at the end of the current frame (or at once when no frame is running).
  // False, logged, when data/Scenes/NAME.json is missing or malformed.
  bool LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  bool IsLoading() const { return pendingLoad_ != nullptr || !pendingScene_.empty(); }
  // Builds a scene from data directly (tests, tools).
  void LoadSceneFromData(std::string_view name, const nlohmann::json& data);
  // Every object of the active scene destroyed now (persistent ones kept).
  void UnloadScene();
  // Leaves nothing: scene and persistent objects (used by "restart").
  void Clear();

  // --- frame
  // Opens the frame: from here to EndFrame scene switches and destroys wait for the frame's end
  // (pointer events dispatched before Update may load a scene).
  void BeginFrame() { inFrame_ = true; }
  // Start pending components, Update active ones, step routines.
  void Update();
  // Deferred destruction, background loads and scene switches.
  void EndFrame();
  // Starts the components that have not started yet (a scene just switched to, objects made
  // this frame), so the frame is drawn with what their Start sets up: labels, layouts.
  void StartPending();
  bool inFrame() const { return inFrame_; }

  // Increases when a structural change may have reordered objects (for caches).
  uint64_t structureVersion() const { return structureVersion_; }
  void TouchStructure() { ++structureVersion_; }

 private:
  friend class GameObject;
  std::shared_ptr<GameObject> Build(const nlohmann::json& data, GameObject* parent, std::string_view where,
                                    int depth, Layer inherited);
  void AwakeTree(GameObject& object);
  // What one scene or instantiation may build: a prefab that contains itself, or data that
  // multiplies into more objects than any room has, is refused instead of built for ever.
  struct BuildBudget {
    std::vector<std::string> prefabs;  // the prefabs being expanded, outermost first
    std::size_t objects = 0;
    bool exhausted = false;
  };
  static constexpr std::size_t kMaxObjectsPerBuild = 50000;
  BuildBudget budget_;
  void DestroyNow(GameObject& object);
  bool ReadScene(std::string_view name, nlohmann::json& out);
  void SwitchTo(std::string_view name, const nlohmann::json& data);
  std::vector<Component*> LiveComponents() const;
  void StartAll(const std::vector<Component*>& live);
  void StepLoad();
  std::vector<std::shared_ptr<GameObject>>& RootsOf(const GameObject& object);

  Resources* resources_;
  Engine* engine_;
  GameTime time_;
  RoutineScheduler routines_{time_};
  std::vector<std::shared_ptr<GameObject>> sceneRoots_;
  std::vector<std::shared_ptr<GameObject>> persistentRoots_;
  std::vector<ObjectHandle> toDestroy_;
  std::string sceneName_;
  std::string pendingScene_;
  nlohmann::json pendingData_;
  std::shared_ptr<SceneLoad> pendingLoad_;
  bool inFrame_ = false;
  bool unloadingScene_ = false;  // UnloadScene clears the root list once, at its end
  uint64_t structureVersion_ = 0;
};

}  // namespace eng
