// The HUD's side of the dialogue presenter it carries: what it shows, the taps it passes on,
// and what the presenter asks of the HUD (corner text, back button, cursor).
#include "engine/core/math.h"  // the presenter header uses eng::Color
#include "game/dialogue/dialog_controller.h"
#include "game/hud/hud.h"
#include "game/hud/menu_controller.h"
#include "game/scene/tools_visual.h"

namespace game {

bool HUD::IsDialogShowing() const {
  return dialogController && (dialogController->ShowingOptions || dialogController->ShowingDialog);
}

bool HUD::IsDialogShouting() const {
  return dialogController &&
         (dialogController->ShowingOptions || dialogController->ShowingDialog || dialogController->Shouting);
}

bool HUD::IsDialogConverstationShowing() const {
  return dialogController && (dialogController->ShowingOptions || dialogController->ShowingDialogOnly);
}

void HUD::ClickEmpty() {
  if (dialogController) dialogController->ClickEmpty();
}

void HUD::Shout(std::string_view key) { Shout(key, {}); }

void HUD::Shout(std::string_view key, const std::vector<std::string>& pars) {
  if (dialogController) dialogController->Shout(key, pars);
}

void HUD::KillDialog() {
  if (dialogController) dialogController->Kill();
}

void HUD::HideBackButton() { Tools::HideBackButton(); }
void HUD::ShowBackButton() { Tools::ShowBackButton(); }

void HUD::SetCursorDefault() {
  if (MenuController* menu = MenuController::Existing()) menu->SetDefaultCursor();
}

void HUD::SetCursorOver() {
  if (MenuController* menu = MenuController::Existing()) menu->SetOverCursor();
}

}  // namespace game
