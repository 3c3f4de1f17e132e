#pragma once
// The credits: a text scrolling up, then back to the menu (after the ending) or to the settings.
#include <functional>
#include <string>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
}

namespace game {

class CreditsManager : public eng::Component {
 public:
  static constexpr float kScrollSpeed = 100;  // canvas units per second of game time

  eng::GameObject* text = nullptr;

  void GoToMenu();
  void Start() override;
  void Update() override;
  static void Describe(eng::TypeBuilder<CreditsManager>& t) { t.Method("GoToMenu", &CreditsManager::GoToMenu); }

 private:
  bool leaving_ = false;
};

// A small scene loader: the overlay while a scene loads in the background, then a callback.
class SceneLoader : public eng::Component {
 public:
  std::string scene;
  eng::GameObject* loadingContainer = nullptr;
  bool loading = false;
  std::function<void()> endCallback;

  static std::string GetActiveScene();
  void StartLoading() { StartRoutine(LoadNewScene()); }
  eng::Routine LoadNewScene();

  void Awake() override;
  void Update() override;
  static void Describe(eng::TypeBuilder<SceneLoader>& t) {
    t.Field("scene", &SceneLoader::scene).Method("LoadNewScene", &SceneLoader::StartLoading);
  }
};

}  // namespace game
