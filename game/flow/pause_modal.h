#pragma once
// The in-game panels: pause (resume, settings, mission details, main menu) and the picture
// panel a room shows by name. Each names its object after its class and destroys itself when
// closed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace game {

class PauseModal : public eng::Component {
 public:
  static constexpr const char* kName = "PauseModal";
  static constexpr const char* kSettingsPrefab = "Prefabs/Common/SimpleConfigurationModal";
  static inline bool showing = false;

  std::function<void()> closeCallback;
  eng::Color redcolor;

  void Show() { Show(nullptr); }
  void Show(std::function<void()> pCloseCallback);
  void ClickResume();
  void ClickOptions();
  void MainMenu();
  void MissionDetails();
  // Leaves no HUD, no game controller and no case sound behind; the menu music plays on.
  static void CleanGameplay();
  // The conversation log: the lines said in this room, read back over the panel; a tap on it
  // closes it again.
  void ClickLog();
  void CloseLog();
  static constexpr size_t kLogShown = 8;  // the newest lines, as many as read well at once
  static std::string LogText();
  // Gives the HUD's game controller its way to show a freshly built panel with its close action.
  static void InstallPauseHook();
  void Close();
  void Destroy();

  void Awake() override;
  void Start() override;
  static void Describe(eng::TypeBuilder<PauseModal>& t);

 private:
  void LeaveTo(std::string_view scene);
  bool shown_ = false;
  bool closed_ = false;
};

class GenericModal : public eng::Component {
 public:
  static constexpr const char* kName = "IngameMissionModal";
  static constexpr const char* kSprites = "Sprites/Modals/";
  static inline bool Showing = false;

  void Show(std::string_view name);
  void Show(std::string_view name, float width, float height);
  void Show();
  void Close();
  void Destroy();
  void ClickMoreSeasonsLink();

  void Awake() override;
  static void Describe(eng::TypeBuilder<GenericModal>& t);

 private:
  bool closed_ = false;
};

}  // namespace game
