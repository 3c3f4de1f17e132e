#pragma once
// Panels and marks are found by the names their objects carry ("PauseModal", "Pager", ...):
// the HUD and the controllers test, close, destroy and build them through these, so a panel
// that does not exist yet is simply absent.
#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game::NamedObjects {

// An active object of that name exists (nothing without an engine).
bool Exists(std::string_view name);
eng::GameObject* Find(std::string_view name);
// Destroys the active object of that name; false when there is none.
bool DestroyNamed(std::string_view name);
// Closes the panel of that name through the first of its components that registered "Close";
// a panel without one is destroyed. False when there is none.
bool Close(std::string_view name);
// Builds `prefab` and names its object `name`. A missing prefab is logged once per name and
// gives nullptr, so a panel nobody has made yet costs one line in the log.
eng::GameObject* Instantiate(std::string_view prefab, std::string_view name, eng::GameObject* parent = nullptr);
// Whether data/<prefab>.json exists.
bool PrefabExists(std::string_view prefab);

}  // namespace game::NamedObjects
