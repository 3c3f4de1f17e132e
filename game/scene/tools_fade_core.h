#pragma once
// The pieces every Tools fade is made of (inside game/scene only).
#include <functional>
#include <string_view>

#include "engine/tween/tween_handle.h"

namespace eng {
class GameObject;
class Graphic;
}  // namespace eng

namespace game::Tools::fade {

// Tweens the alpha of the graphic's colour to `to` over `seconds` (game clock), then `end`. The
// tween lives and dies with the graphic's object.
eng::TweenHandle Alpha(eng::Graphic& graphic, float to, float seconds, std::function<void()> end);
// `action`, then `object` switched off (when given and still there).
std::function<void()> ThenDeactivate(std::function<void()> action, eng::GameObject* object);
// A fade found nothing to fade: its end action (if any) runs now, logged, so that whatever it
// releases (a busy flag, the next step) is not held for ever.
void RunOrphaned(const std::function<void()>& action, std::string_view what, std::string_view name);

}  // namespace game::Tools::fade
