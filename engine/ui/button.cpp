#include "engine/ui/button.h"

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/graphic.h"

namespace eng {

CASEWORK_COMPONENT(Button);

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupInteractable(gameObject());
}

void Button::Click() {
  if (!IsInteractable()) return;
  // The binding or a listener may add or remove listeners, or free the button outright (a
  // scene switch outside a frame): copy first, and touch no member after the binding.
  const auto listeners = listeners_;
  const std::string binding = onClick;
  if (!binding.empty()) {
    World& w = world();
    const std::string path = gameObject().Path();
    const BindingResult r = InvokeBinding(w, binding);
    if (!r.ok) log::Warning("Button ", path, ": onClick ", r.error);
  }
  for (const auto& listener : listeners) {
    if (listener) listener();
  }
}

void Button::Tint(bool on) {
  Graphic* g = gameObject().GetComponent<Graphic>();
  if (!g || on == tinted_) return;
  tinted_ = on;
  if (on) {
    baseColor_ = g->color;
    tintColor_ = Multiply(baseColor_, pressedColor);
    g->color = tintColor_;
  } else if (g->color == tintColor_) {
    // Someone else (a tween, the game) set a colour meanwhile: theirs wins.
    g->color = baseColor_;
  }
}

void Button::Resize(float factor) {
  Transform& t = gameObject().transform;
  if (resized_ && !(t.scale.x == resizedScale_.x && t.scale.y == resizedScale_.y)) {
    resized_ = false;  // something else has set the scale since: that one stands
  }
  if (!resized_) baseScale_ = t.scale;
  if (factor == 1) {
    if (resized_) t.scale = baseScale_;
    resized_ = false;
    return;
  }
  t.scale = {baseScale_.x * factor, baseScale_.y * factor};
  resizedScale_ = t.scale;
  resized_ = true;
}

void Button::OnPointerDown(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  pressed_ = true;
  Tint(true);
  Resize(pressedScale);
}

void Button::OnPointerUp(const PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pressed_ = false;
  Tint(false);
  Resize(hovered_ && IsInteractable() ? hoverScale : 1);
}

void Button::OnPointerEnter(const PointerEventData& e) {
  // A finger has no hover: it is down already, and the pressed look says enough.
  hovered_ = !e.touch;
  if (!IsInteractable()) return;
  if (pressed_) {
    Tint(true);
    Resize(pressedScale);
  } else if (hovered_) {
    Resize(hoverScale);
  }
}

void Button::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  Tint(false);  // held but dragged off: looks released, as letting go here clicks nothing
  Resize(1);
}

void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Click();
}

void Button::OnDisable() {
  pressed_ = hovered_ = false;
  Tint(false);
  Resize(1);
}

}  // namespace eng
