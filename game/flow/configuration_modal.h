#pragma once
// The settings panel: three volumes, the language, the dialogue mode, full screen and the
// window size on the desktop, and the way to the credits and the controls. The "Settings" scene
// holds one copy (avoidClose set, never closed: left by loading another scene); the pause panel
// builds the in-game copy, whose back button returns to the pause panel.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace eng {
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace game {

class ConfigurationModal : public eng::Component {
 public:
  static constexpr const char* kName = "ConfigurationModal";
  static constexpr const char* kControlsPrefab = "Prefabs/Common/ControlsUIModal";
  static constexpr int kLanguageCount = 10;
  static inline const std::array<const char*, kLanguageCount> languages = {
      "ENGLISH", "ESPAÑOL", "ITALIANO", "DEUTSCH", "FRANÇAIS", "РУССКИЙ", "PORTUGUÊS", "한국어", "日本語", "中文"};
  static inline bool Showing = false;

  eng::Slider* sliderMusic = nullptr;
  eng::Slider* sliderSfx = nullptr;
  eng::Slider* sliderVoices = nullptr;
  eng::Text* language = nullptr;
  eng::Text* dialogs = nullptr;
  eng::Text* textSize = nullptr;
  eng::Text* fullscreen = nullptr;
  eng::Text* resolution = nullptr;
  eng::GameObject* volumeVoicesContainer = nullptr;
  eng::GameObject* languageContainer = nullptr;
  eng::GameObject* dialogsContainer = nullptr;
  eng::GameObject* resolutionContainer = nullptr;
  eng::GameObject* fullscreenContainer = nullptr;
  eng::GameObject* controlsButton = nullptr;
  eng::GameObject* backButton = nullptr;
  int index = 0;
  bool avoidClose = false;
  std::function<void()> closeCallback;
  eng::Color redcolor;
  // Desktop: the display's own size is the full-screen one; a window takes one of the others.
  std::string DEFAULT_RES;
  std::vector<std::string> resolutionsStr;
  int indexRes = 0;

  void Show(float speed, std::function<void()> pCloseCallback);
  void Show(float speed, bool pAvoidClose);  // also stops game time
  void Close();
  void GoBack();
  void OnClickBack();
  void OnClickBackSilence();
  void OnClickPanel();
  void BackToMenu();
  void OnClickCredits();
  void OnClickControls();
  void OnClickLangLeft();
  void OnClickLangRight();
  void UpdateLanguage();
  void OnDialogsChanged();
  // Normal or large text ("LargeText"), applied at once everywhere.
  void OnTextSizeChanged();
  static constexpr float kLargeTextScale = 1.2f;
  // The stored text size, applied to every text (start-up and each change).
  static void ApplyTextSize();
  void SliderMusicChanged(float value);
  void SliderSfxChanged(float value);
  void SliderVoicesChanged(float value);
  void OnToggleChanged();
  void DoubleClickChangeFullscreen() { OnToggleChanged(); }
  void OnClickResLeft();
  void OnClickResRight();
  void UpdateResolutions();
  void UpdateResIndex(std::string_view text);
  // "1280x720" -> {1280, 720}; {0, 0} for a text that is no size.
  static std::pair<int, int> GetResolution(std::string_view text);

  // Language index <-> code (index 0..9; any other code is English).
  static int IndexOfLanguage(std::string_view code);
  static std::string CodeOfIndex(int i);
  static int Wrap(int i) { return ((i % kLanguageCount) + kLanguageCount) % kLanguageCount; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(eng::TypeBuilder<ConfigurationModal>& t);

 private:
  void StepLanguage(int step);
  void ApplyLanguage(bool reloadScene);
  // Every text on screen in the language now loaded (the in-game copy: nothing is reloaded).
  void RelocalizeRoom();
  void ShowDialogsMode();
  void ShowTextSize();
  void ShowFullScreen();
  void StepResolution(int step);
  bool closed_ = false;
  bool shownFullScreen_ = false;  // what the "Full screen" row says
};

class ControlsUIModal : public eng::Component {
 public:
  static constexpr const char* kName = "ControlsUIModal";
  static inline bool Showing = false;

  bool gameplay = false;
  eng::GameObject* panel = nullptr;
  std::function<void()> closeCallback;
  eng::Color redcolor;

  void Show(float speed, std::function<void()> pCloseCallback);
  void ClickBack();
  void Close();

  void Awake() override;
  void Update() override;
  static void Describe(eng::TypeBuilder<ControlsUIModal>& t);

 private:
  bool closed_ = false;
};

}  // namespace game
