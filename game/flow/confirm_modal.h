#pragma once
// The two-button panels: the generic confirmation panel (title, body, two captions, two
// actions) and the mission panel of the carousel (its captions belong to the resource). Each
// names its object after its class, raises General::ShowingModal while up and destroys itself
// when closed; closing always puts game time back to normal speed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConfirmModal : public eng::Component {
 public:
  static constexpr const char* kHighlight = "#AE0103";

  eng::Text* title = nullptr;
  eng::Text* body = nullptr;
  eng::GameObject* buttonPos = nullptr;
  eng::GameObject* buttonNeg = nullptr;
  std::function<void()> possitiveCallback;
  std::function<void()> negativeCallback;
  eng::Color redcolor;

  void Show(std::function<void()> posCallback, std::function<void()> negCallback);
  void OnClickPositive();
  void OnClickNegative();
  // The pointer over a button's caption: the button (its parent) red, the caption black.
  void ButtonPointerEnter(eng::Text* text);
  void ButtonPointerExit(eng::Text* text);
  void HideNegButton();
  void CenterPosbutton();
  void Close();
  void Destroy();
  void ClickMoreSeasonsLink();

  void Awake() override;
  void Update() override;

  // When the back key last closed a panel (unscaled seconds): the menu's own back key must not
  // open another panel in the same frame.
  static inline double backKeyClosedAt = -1;

 protected:
  virtual const char* ObjectName() const = 0;
  virtual bool& ShowingFlag() = 0;
  void ShowTexts(std::string_view pTitle, std::string_view pBody);

 private:
  bool closed_ = false;
};

class GenericUIModal : public ConfirmModal {
 public:
  static constexpr const char* kPrefab = "Prefabs/Common/GenericUIModal";
  static constexpr const char* kName = "GenericUIModal";
  static inline bool Showing = false;

  eng::Text* butPositiveText = nullptr;
  eng::Text* butNegativeText = nullptr;

  // Builds the panel from its resource; nullptr (logged) without one.
  static GenericUIModal* Create();

  // Captions "yes" and "no"; "no" only closes.
  void Show(std::string_view pTitle, std::string_view pBody, std::function<void()> posCallback);
  // Keys of the title, body and captions are localized here. Without either action the panel
  // has a single, centred button.
  void Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, std::function<void()> posCallback, std::function<void()> negCallback);
  using ConfirmModal::Show;

  void Awake() override;
  static void Describe(eng::TypeBuilder<GenericUIModal>& t);

 protected:
  const char* ObjectName() const override { return kName; }
  bool& ShowingFlag() override { return Showing; }
};

class MissionModal : public ConfirmModal {
 public:
  static constexpr const char* kPrefab = "Prefabs/Common/MissionModal";
  static constexpr const char* kName = "MissionModal";
  static inline bool Showing = false;

  static MissionModal* Create();
  void Show(std::string_view pTitle, std::string_view pBody, std::function<void()> posCallback,
            std::function<void()> negCallback);
  using ConfirmModal::Show;

  static void Describe(eng::TypeBuilder<MissionModal>& t);

 protected:
  const char* ObjectName() const override { return kName; }
  bool& ShowingFlag() override { return Showing; }
};

// On a panel button's caption: the hover colours of its panel.
class PanelButtonHover : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
 public:
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<PanelButtonHover>&) {}

 private:
  ConfirmModal* Panel() const;
};

}  // namespace game
