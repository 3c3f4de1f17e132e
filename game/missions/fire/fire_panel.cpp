/*
 * Gives the Fire panels one way to close and helpers that tolerate missing parts: a null from Part
 * can go straight to SetVisible, which ignores it, or to Visible, which answers false.
 */
#include "game/missions/fire/fire_panel.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/core/object.h"
#include "game/hud/hud.h"

namespace game {

void FirePanel::Update() {
  if (engine().input().GetKeyUp(eng::keys::Escape)) ClosePanel();
}

void FirePanel::ClosePanel() {
  if (!CanClose()) return;
  if (HUD* hud = HUD::Existing(); hud && hud->IsDialogShowing()) hud->ClickEmpty();
  // Cleared before Close, so code reading the flag during the closing already sees the panel as
  // gone.
  showing_ = false;
  Close();
}

eng::GameObject* FirePanel::Part(const std::string& path) const {
  if (path.empty()) return nullptr;
  eng::GameObject* part = gameObject().Find(path);
  if (!part) eng::log::Warning(PanelName(), ": no part at ", path);
  return part;
}

void FirePanel::SetVisible(eng::GameObject* part, bool visible) {
  if (part) part->SetActive(visible);
}

bool FirePanel::Visible(const eng::GameObject* part) { return part && part->activeSelf(); }

}  // namespace game
