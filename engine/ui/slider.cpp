/*
 * Keeps a number within a range and shows it as a handle position and an image fill. Presses and
 * drags become a fraction of the track, then a value, and end in Set, as do the public setters.
 * Set stores the constrained value, updates the visuals, and then notifies if asked and if the
 * value changed. The visuals are derived from the value and not read back, except that grabbing
 * the handle measures where it is.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/render/graphic.h"

namespace eng {

CASEWORK_COMPONENT(Slider);

void from_json(const nlohmann::json& j, SliderDirection& d) {
  const std::string name = j.get<std::string>();
  // An unknown name throws and leaves d as it was.
  if (name == "leftToRight") d = SliderDirection::LeftToRight;
  else if (name == "rightToLeft") d = SliderDirection::RightToLeft;
  else if (name == "bottomToTop") d = SliderDirection::BottomToTop;
  else if (name == "topToBottom") d = SliderDirection::TopToBottom;
  else throw nlohmann::json::other_error::create(501, "direction must be leftToRight, rightToLeft, bottomToTop or topToBottom", &j);
}

void to_json(nlohmann::json& j, const SliderDirection& d) {
  switch (d) {
    case SliderDirection::LeftToRight: j = "leftToRight"; break;
    case SliderDirection::RightToLeft: j = "rightToLeft"; break;
    case SliderDirection::BottomToTop: j = "bottomToTop"; break;
    case SliderDirection::TopToBottom: j = "topToBottom"; break;
  }
}

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupInteractable(gameObject());
}

float Slider::Constrain(float v) const {
  // The bounds are sorted because minValue may be the larger one, and std::clamp needs them in
  // order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed bounds work too: with minValue 10, maxValue 0 and value 7 this is -3 / -10, or 0.3.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, std::clamp(n, 0.f, 1.f))); }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

bool Slider::Set(float v, bool notify) {
  // NaN would pass through the clamp and then compare as changed on each call, so it is stopped
  // here.
  if (!std::isfinite(v)) {
    log::Warning("Slider ", gameObject().Path(), ": ignored the value ", v);
    return false;
  }
  const float next = Constrain(v);
  const bool changed = next != value_;
  // Stored before anyone is told, since the binding gets no argument and has to read the value
  // back. The visuals are refreshed even when the value is the same.
  value_ = next;
  UpdateHandle();
  if (!changed || !notify) return changed;
  if (!onValueChanged.empty()) {
    const BindingResult r = InvokeBinding(world(), onValueChanged);
    if (!r.ok) log::Warning("Slider ", gameObject().Path(), ": onValueChanged ", r.error);
  }
  const auto listeners = listeners_;  // a listener may change the list
  for (const auto& listener : listeners) {
    // Reads value_ afresh for each call: if one listener sets the slider again, those after it
    // receive the newer value.
    if (listener) listener(value_);
  }
  return true;
}

void Slider::Awake() {
  // Describe exposes value_ directly, so data can set it without passing through Set. It is
  // brought into range here, and nobody is notified.
  value_ = std::isfinite(value_) ? Constrain(value_) : Constrain(minValue);
  UpdateHandle();
}

void Slider::Start() { UpdateHandle(); }

bool Slider::Horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

namespace {
Rect TrackRect(const GameObject& o) {
  const Transform& t = o.transform;
  return {-t.pivot.x * t.size.x, -t.pivot.y * t.size.y, t.size.x, t.size.y};
}
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

float Slider::TrackFraction(Vec2 local) const {
  const Rect r = TrackRect(gameObject());
  const float start = Horizontal() ? r.x : r.y;
  const float length = Horizontal() ? r.w : r.h;
  if (length <= 0) return 0;
  const float f = std::clamp(((Horizontal() ? local.x : local.y) - start) / length, 0.f, 1.f);
  // On a track from -100 to 100, a point at 50 gives 0.75, or 0.25 when the direction is reversed.
  return Reversed(direction) ? 1 - f : f;
}

float Slider::HandleCoordinate() const {
  const GameObject* h = gameObject().Find(handle);
  if (!h) return 0;
  const Affine toLocal = gameObject().LocalToWorld().Inverse();
  const Vec2 p = toLocal.Apply(h->WorldPosition());
  return Horizontal() ? p.x : p.y;
}

void Slider::UpdateFill() {
  if (fill.empty()) return;
  GameObject* f = gameObject().Find(fill);
  Image* image = f ? f->GetComponent<Image>() : nullptr;
  if (!image) return;
  // Image ignores fillAmount while its fillMethod is None, and that is not set here, so the image
  // needs a method matching the slider's axis.
  image->fillAmount = normalizedValue();
  image->fillFromEnd = Reversed(direction);
}

void Slider::UpdateHandle() {
  // Goes first so that the fill still follows the value when there is no handle or the transform
  // below cannot be inverted.
  UpdateFill();
  if (handle.empty()) return;
  GameObject* h = gameObject().Find(handle);
  if (!h) return;
  const Affine toWorld = gameObject().LocalToWorld();
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return;
  const Rect r = TrackRect(gameObject());
  float f = normalizedValue();
  if (Reversed(direction)) f = 1 - f;
  // Only the coordinate along the track changes; the handle keeps its place across it.
  Vec2 p = toWorld.Inverse().Apply(h->WorldPosition());
  if (Horizontal()) p.x = r.x + f * r.w;
  else p.y = r.y + f * r.h;
  h->SetWorldPosition(toWorld.Apply(p));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  // Cleared on each accepted press, so an offset from an earlier grab does not shift a drag that
  // starts on the bare track.
  grabOffset_ = 0;
  const GameObject* h = handle.empty() ? nullptr : gameObject().Find(handle);
  // Climbs from the pressed object towards the slider, so pressing a child of the handle counts as
  // pressing the handle.
  for (const GameObject* o = e.pointerCurrent; h && o; o = o->parent()) {
    if (o == h) {
      const Vec2 local = e.LocalPosition(gameObject());
      grabOffset_ = (Horizontal() ? local.x : local.y) - HandleCoordinate();
      return;  // pressing the handle picks it up where it is
    }
    if (o == &gameObject()) break;
  }
  SetNormalizedValue(TrackFraction(e.LocalPosition(gameObject())));
}

void Slider::OnDrag(const PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  Vec2 local = e.LocalPosition(gameObject());
  // Keeps the grab point under the pointer: a handle at 40 pressed at 46 has offset 6, so a
  // pointer at 66 puts it at 60.
  if (Horizontal()) local.x -= grabOffset_;
  else local.y -= grabOffset_;
  SetNormalizedValue(TrackFraction(local));
}

}  // namespace eng
