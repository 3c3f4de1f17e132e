#pragma once
// The case panels that inventory views and item combinations open (a potato battery, an
// invitation, a cassette recorder, ...). They live with their cases, so they are reached by
// name: a panel is the UI resource instantiated at the scene's root and named after its class;
// its operations are the methods its components registered (Describe ... Method), "Show"
// among them. A panel that is shown with an argument (the alarm gets the combination, the
// recorder the cassette) implements ShowWithArgument as well.
//
// A missing prefab or operation is logged; the game goes on.
#include <initializer_list>
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

class ShowWithArgument {
 public:
  virtual ~ShowWithArgument() = default;
  virtual void Show(std::string_view argument) = 0;
};

namespace InventoryPanels {

// The open (active) panel of that name, or nullptr.
eng::GameObject* FindOpen(std::string_view name);
// Destroys every open panel of these names.
void DestroyOpen(std::initializer_list<std::string_view> names);
// Opening panel `name` from `resource`: the inventory hides, the resource is instantiated,
// named `name` and shown (its Show with no callbacks). nullptr when the resource is missing.
eng::GameObject* Open(std::string_view name, std::string_view resource);
// The same, shown with an argument.
eng::GameObject* OpenWith(std::string_view name, std::string_view resource, std::string_view argument);
// Instantiated and named only: a generic panel that shows itself and has no callbacks.
eng::GameObject* Instantiate(std::string_view name, std::string_view resource);
// Calls the panel's operation; false (logged) when none of its components has it.
bool Invoke(eng::GameObject& panel, std::string_view method);

}  // namespace InventoryPanels
}  // namespace game
