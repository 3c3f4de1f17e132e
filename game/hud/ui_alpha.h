#pragma once
// Alpha of the HUD's pictures and texts: what its fades change.
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/graphic.h"
#include "engine/tween/tween_manager.h"

namespace game::ui {

// Every graphic on the object (not its children).
inline void SetAlpha(eng::GameObject* object, float alpha) {
  if (!object) return;
  for (eng::Graphic* g : object->GetComponents<eng::Graphic>()) g->color.a = alpha;
}

inline float AlphaOf(const eng::GameObject* object) {
  if (!object) return 0;
  if (const eng::Graphic* g = object->GetComponent<eng::Graphic>()) return g->color.a;
  return 1;
}

// Alpha of the object's graphics from what it is now to `to`; the tween dies with the object.
inline eng::TweenHandle FadeAlpha(eng::TweenManager& tweens, eng::GameObject* object, float to, float seconds) {
  return tweens.Float(object, [object] { return AlphaOf(object); }, to, seconds,
                      [object](float a) { SetAlpha(object, a); });
}

// The CanvasGroup alpha of the object (a group fades everything below it).
inline eng::TweenHandle FadeGroup(eng::TweenManager& tweens, eng::GameObject* object, float to, float seconds) {
  eng::CanvasGroup* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
  if (!group) return FadeAlpha(tweens, object, to, seconds);
  return tweens.Float(object, [group] { return group->alpha; }, to, seconds, [group](float a) { group->alpha = a; });
}

// The CanvasGroup alpha when the object has a group (it fades its children too), else its
// graphics' alpha.
inline void SetGroupAlpha(eng::GameObject* object, float alpha) {
  eng::CanvasGroup* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
  if (group) group->alpha = alpha;
  else SetAlpha(object, alpha);
}

inline void SetActive(eng::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

inline bool ContainsText(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace game::ui
