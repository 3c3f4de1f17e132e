#pragma once
// A yes/no panel for hints ("Prefabs/Common/ConfirmHintModal"). It names its object
// "ConfirmHelpModal", sets General.ShowingModal while it is up and destroys itself when
// closed; the HUD's Escape key destroys it.
//
// The resource, below the object carrying this component (and a Canvas):
//   Panel                            the backdrop
//   Window/Title, Window/Body        texts
//   Window/ButtonPositive/Text       a Button bound to "ConfirmHelpModal.OnClickPositive"
//   Window/ButtonNegative/Text       a Button bound to "ConfirmHelpModal.OnClickNegative"
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConfirmHintModal : public eng::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kPrefab = "Prefabs/Common/ConfirmHintModal";
  static constexpr const char* kName = "ConfirmHelpModal";

  eng::Color highlightColor{0xAE / 255.f, 0x01 / 255.f, 0x03 / 255.f, 1};

  // Captions "yes" and "no" (localized); only a positive action.
  void Show(std::string_view pTitle, std::string_view pBody, Callback posCallback);
  // With neither callback the negative button is hidden and the positive one centred.
  void Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Callback posCallback, Callback negCallback);
  void OnClickPositive();
  void OnClickNegative();
  void Close();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<ConfirmHintModal>& t);

 private:
  eng::Text* TextOf(std::string_view path) const;
  Callback positive_;
  Callback negative_;
  bool closed_ = false;
};

}  // namespace game
