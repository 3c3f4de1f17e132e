/*
 * Animates and sounds a keypad key between press and release, then publishes its value and runs
 * its callback on release.
 */
#include "game/scene/pad_button_click_effect.h"

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/scene/scene_hooks.h"

namespace game {

CASEWORK_COMPONENT(PadButtonClickEffect);

std::string PadButtonClickEffect::PressedName(int value) {
  if (value == kStar) return "KeyPadAst";
  if (value == kNumberSign) return "KeyPadNum";
  return "KeyPad" + std::to_string(value);
}

void PadButtonClickEffect::OnPointerDown(const eng::PointerEventData&) {
  if (!active) return;
  if (sound) SceneHooks::PlaySound(SoundFx::KeyDown);
  // The picture is still inactive at this point, so it is reached as a child of its active
  // container; on release it is active and can be found by path.
  if (eng::GameObject* pressed = world().Find(kPressedContainer)) {
    if (eng::GameObject* key = pressed->Child(PressedName(value))) key->SetActive(true);
  }
}

void PadButtonClickEffect::OnPointerUp(const eng::PointerEventData&) {
  if (active) {
    if (eng::GameObject* key = world().Find(std::string(kPressedContainer) + "/" + PressedName(value))) {
      key->SetActive(false);
    }
    if (sound) SceneHooks::PlaySound(SoundFx::KeyUp);
  }
  // Outside the active check, so a key that neither animates nor sounds still does its work.
  if (callback.empty()) return;
  lastValue = value;
  const eng::BindingResult r = eng::InvokeBinding(world(), callback);
  if (!r.ok) eng::log::Warning("Keypad key \"", gameObject().name, "\": ", r.error);
}

}  // namespace game
