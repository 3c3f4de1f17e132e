#pragma once
// Some cases' puzzle panels take an item used on a scene object before the room does. Each
// case lists its checks in its record; a check tests that its panel is up, where it needs one,
// and returns true when it handled the combination.
//
// The panels live with their cases, so they are reached by name: the object named after the
// panel, and the first of its components that registered the operation (Describe ... Method).
// A panel without that operation is logged and the combination counts as handled.
#include <string_view>

namespace eng {
class GameObject;
}

namespace game::PanelChecks {

// Calls every check of the current case in order (each one always) and tells whether any of
// them handled the combination.
bool AnyPanelHandled(std::string_view combination);

// The active object `name`, or nullptr.
eng::GameObject* ActivePanel(std::string_view name);
// Calls `method` on the active panel `name` when it is up; a panel gone meanwhile is logged.
void OnPanel(std::string_view name, std::string_view method);
// Calls the operation `method` on the panel object; false (logged) when none of its components
// has it.
bool InvokePanel(eng::GameObject& panel, std::string_view method);
// Instantiates `prefab` named `name` and calls its Show. nullptr, logged, when missing.
eng::GameObject* OpenPanel(std::string_view prefab, std::string_view name);

}  // namespace game::PanelChecks
