#pragma once
// A UI slider: a value between minValue and maxValue set by pressing or dragging along the
// object's rect (the track). The object named by `handle` (a path below the slider, "Handle"
// unless data says otherwise) is moved along the track to show the value. Pressing the handle
// itself does not make the value jump. Each change runs the binding `onValueChanged`
// ("Object.Method", which reads the value back) and then the code listeners.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
// "leftToRight", "rightToLeft", "bottomToTop", "topToBottom"
void from_json(const nlohmann::json& j, SliderDirection& d);
void to_json(nlohmann::json& j, const SliderDirection& d);

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  std::string handle = "Handle";
  // The image below the slider that shows the filled part of the track: its fill amount
  // follows the value ("" for none).
  std::string fill = "Fill";
  std::string onValueChanged;  // "Object.Method"; empty runs only the code listeners

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); tells the listeners when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool IsInteractable() const;

  void Awake() override;
  void Start() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

  static void Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("interactable", &Slider::interactable)
        .Field("direction", &Slider::direction)
        .Field("handle", &Slider::handle)
        .Field("fill", &Slider::fill)
        .Field("onValueChanged", &Slider::onValueChanged);
  }

 private:
  float Constrain(float v) const;
  bool Set(float v, bool notify);
  void UpdateHandle();
  void UpdateFill();
  bool Horizontal() const;
  // 0..1 along the track for a point in the slider's local space.
  float TrackFraction(Vec2 local) const;
  float HandleCoordinate() const;  // the handle's centre along the axis, slider local space

  float value_ = 0;
  float grabOffset_ = 0;  // pointer minus handle along the axis, while the handle is held
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace eng
