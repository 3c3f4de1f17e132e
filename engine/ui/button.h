#pragma once
// A UI button. A click (left button or a finger) runs the data binding `onClick`
// ("Object.Method") and then the listeners added from code. While held it tints the Graphic on
// its own object with `pressedColor` and shrinks it to `pressedScale`; a mouse over it grows it
// to `hoverScale`, so what can be pressed answers before it is. It does nothing while not
// interactable: its own flag off, or a CanvasGroup above it with interactable off.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace eng {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  std::string onClick;  // "Object.Method"; empty runs only the code listeners
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  float hoverScale = 1.05f;    // 1: no hover look
  float pressedScale = 0.96f;  // 1: no pressed size

  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Interactable, active and enabled, and no CanvasGroup above forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  // What a click does, when the button is interactable (keyboard shortcuts, scripts).
  void Click();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("pressedColor", &Button::pressedColor)
        .Field("hoverScale", &Button::hoverScale)
        .Field("pressedScale", &Button::pressedScale)
        .Method("Click", &Button::Click);
  }

 private:
  void Tint(bool on);
  // The object's scale times `factor` (1: as it was built).
  void Resize(float factor);
  bool hovered_ = false;  // a mouse is over it
  bool resized_ = false;
  Vec2 baseScale_{1, 1};
  Vec2 resizedScale_{1, 1};

  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;  // held by the pointer
  bool tinted_ = false;
  Color baseColor_;
  Color tintColor_;
};

}  // namespace eng
