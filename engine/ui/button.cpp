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

void Button::OnPointerDown(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  pressed_ = true;
  Tint(true);
}

void Button::OnPointerUp(const PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pressed_ = false;
  Tint(false);
}

void Button::OnPointerEnter(const PointerEventData&) {
  if (pressed_ && IsInteractable()) Tint(true);
}

void Button::OnPointerExit(const PointerEventData&) {
  Tint(false);  // held but dragged off: looks released, as letting go here clicks nothing
}

void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Click();
}

void Button::OnDisable() {
  pressed_ = false;
  Tint(false);
}

}  // namespace eng
