#pragma once
// One key of a keypad panel. Pressed, it shows its pressed picture (the child of "PadPressed"
// named "KeyPad" + value, "KeyPadAst" for the star key, "KeyPadNum" for the number-sign key)
// and clicks; released, the picture goes, it clicks again, and its `callback` binding runs,
// also when the key is not `active` (silent, no picture).
//
// The panel's handler learns which key it was from PadButtonClickEffect::lastValue, set just
// before the callback runs, or registers one method per key.
//
//   {"name": "Key3", "components": [{"type": "Image", "sprite": "..."},
//     {"type": "PadButtonClickEffect", "value": 3, "callback": "HarborSafeManager.ClickKey"}]}
#include <string>

#include "engine/core/registry.h"
#include "engine/input/pointer_handlers.h"

namespace game {

class PadButtonClickEffect : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
 public:
  static constexpr int kStar = -1;
  static constexpr int kNumberSign = -2;
  static constexpr const char* kPressedContainer = "PadPressed";

  // The value of the key whose callback runs (or ran last).
  static inline int lastValue = 0;

  std::string callback;  // "Object.Method"
  int value = 0;         // 0..9, kStar or kNumberSign
  bool active = true;    // animates and sounds
  bool sound = true;     // plays its sounds

  // "KeyPad" + value, "KeyPadAst" or "KeyPadNum".
  static std::string PressedName(int value);

  void OnPointerDown(const eng::PointerEventData& e) override;
  void OnPointerUp(const eng::PointerEventData& e) override;

  static void Describe(eng::TypeBuilder<PadButtonClickEffect>& t) {
    t.Field("callback", &PadButtonClickEffect::callback)
        .Field("value", &PadButtonClickEffect::value)
        .Field("active", &PadButtonClickEffect::active)
        .Field("sound", &PadButtonClickEffect::sound);
  }
};

}  // namespace game
