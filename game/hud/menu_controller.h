#pragma once
// The menu controller: the loading overlay, the pointer cursor, and the background scene loads of
// the menus (the main menu, the carousel, the pause panel's ways out). Rooms change through the
// HUD's curtain instead (Tools::LoadScene).
//
// One instance, built from "Prefabs/MenuController" by Instance() and kept across scenes; any
// later one destroys itself. Its parts: "LoadingContainer" with a child image "Panel" and a text
// "LoaderText", and the cursor, the UICursor in its tree.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class UICursor;

class MenuController : public eng::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/MenuController";
  static constexpr const char* kName = "MenuController";
  static constexpr float kLoadingAlpha = 0.65f;  // the overlay of every background load
  static constexpr float kLoadDelay = 0.1f;      // lets the overlay show before the load starts

  static MenuController* Instance();
  static MenuController* Existing() { return instance_; }
  static void Destroy();

  eng::GameObject* loadingContainer = nullptr;
  eng::Text* loaderText = nullptr;
  UICursor* cursor = nullptr;
  std::function<void()> action;  // runs once the next scene has loaded

  void SetDefaultCursor();
  void SetOverCursor();  // the pointer over something that answers
  // The overlay on, its "Panel" at `alpha` at once, the caption "Loading".
  void ShowLoading(float alpha);
  void HideLoading();
  void LoadAsyncScene(std::string_view scene, float alpha) { LoadAsyncScene(scene, nullptr, alpha); }
  // The overlay (always at 0.65), then the scene in the background; pAction once it is active.
  void LoadAsyncScene(std::string_view scene, std::function<void()> pAction, float alpha);

  void Awake() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<MenuController>& t);

 private:
  eng::Routine LoadRoutine(std::string scene);
  void ShowLoadingDefault() { ShowLoading(kLoadingAlpha); }

  static inline MenuController* instance_ = nullptr;
};

}  // namespace game
