/*
 * Forwards HUD requests to callbacks held in one shared table; a request whose callback is empty
 * is dropped, which ShowPauseModal reports as false.
 */
#include "game/hud/hud_seams.h"

namespace game::HudSeams {

HudSeamHooks& hooks() {
  // Built on first use, so hooks can be installed even during static initialisation.
  static HudSeamHooks installed;
  return installed;
}

void Reset() { hooks() = HudSeamHooks{}; }

void RequestHint(bool clicked) {
  if (hooks().requestHint) hooks().requestHint(clicked);
}
void ShowItemHint(std::string_view text) {
  if (hooks().showItemHint) hooks().showItemHint(text);
}
void UpdateTutorial(HUD& hud) {
  if (hooks().updateTutorial) hooks().updateTutorial(hud);
}
bool ShowPauseModal(eng::GameObject& panel, std::function<void()> closeCallback) {
  if (!hooks().showPauseModal) return false;
  hooks().showPauseModal(panel, std::move(closeCallback));
  return true;
}

}  // namespace game::HudSeams
