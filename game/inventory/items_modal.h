#pragma once
// The panel with an item's picture, name and description ("Prefabs/Common/ItemModal"). It
// names its object "ItemsModal", sets General.ShowingModal while it is up and destroys itself
// when closed; Escape closes it.
//
// The resource, below the object carrying this component (and a Canvas):
//   Panel                       the backdrop (an Image), at alpha 0.7 while shown
//   Window/Icon                 the item's picture
//   Window/Title, Window/Body   texts
//   Window/ButtonPositive       Image + Button bound to "ItemsModal.OnClickPositive" +
//   Window/ButtonNegative       ItemsModalButton, each with a child "Text"
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class ItemsModal : public eng::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* kName = "ItemsModal";
  static constexpr float kBackdropAlpha = 0.7f;
  static inline bool Showing = false;

  eng::Color highlightColor{0xAE / 255.f, 0x01 / 255.f, 0x03 / 255.f, 1};

  // With neither callback the negative button is hidden and the positive one centred.
  void Show(std::string_view item, std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
            std::string_view pButTextNegative, Callback posCallback, Callback negCallback);
  // Captions "Yes" and "No" (localized), no negative callback.
  void Show(std::string_view item, std::string_view pTitle, std::string_view pBody, Callback posCallback);
  void OnClickPositive();  // sound, the callback, then closed
  void OnClickNegative();  // sound, then the callback (the panel stays) or closed
  void Close();
  // The button behind `text` takes the highlight colour and the text turns black; and back.
  void ButtonPointerEnter(eng::Text* text);
  void ButtonPointerExit(eng::Text* text);

  void Awake() override;
  void Update() override;

  static void Describe(eng::TypeBuilder<ItemsModal>& t) {
    t.Field("highlightColor", &ItemsModal::highlightColor)
        .Method("OnClickPositive", &ItemsModal::OnClickPositive)
        .Method("OnClickNegative", &ItemsModal::OnClickNegative)
        .Method("Close", &ItemsModal::Close);
  }

 private:
  eng::GameObject* Part(std::string_view path) const;
  eng::Text* TextOf(std::string_view path) const;

  Callback positive_;
  Callback negative_;
  bool closed_ = false;
};

// On each button of the panel: hovering recolours the button and its caption.
class ItemsModalButton : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
 public:
  void OnPointerEnter(const eng::PointerEventData& e) override;
  void OnPointerExit(const eng::PointerEventData& e) override;
};

}  // namespace game
