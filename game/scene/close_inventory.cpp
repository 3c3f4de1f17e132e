#include "game/scene/close_inventory.h"

#include "game/scene/scene_hooks.h"

namespace game {

CASEWORK_COMPONENT(CloseInventory);

void CloseInventory::OnPointerClick(const eng::PointerEventData& e) {
  if (e.button == eng::PointerButton::Right || e.button == eng::PointerButton::Middle) return;
  if (SceneHooks::IsTutorial()) return;
  SceneHooks::UpdateMouseText("");
  SceneHooks::HideInventory(false);
}

}  // namespace game
