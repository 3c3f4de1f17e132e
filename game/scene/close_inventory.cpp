#include "game/scene/close_inventory.h"

#include "game/scene/scene_hooks.h"

namespace game {

CASEWORK_COMPONENT(CloseInventory);

void CloseInventory::OnPointerClick(const eng::PointerEventData& e) {
  if (e.button == eng::PointerButton::Right || e.button == eng::PointerButton::Middle) return;
  if (SceneHooks::IsTutorial()) return;
  // A tap while a comment or a line is up only moves the dialogue on: the briefcase stays open.
  if (SceneHooks::IsDialogShouting()) {
    SceneHooks::ClickEmpty();
    return;
  }
  SceneHooks::UpdateMouseText("");
  SceneHooks::HideInventory(false);
}

}  // namespace game
