#include "game/hud/hud_seams.h"

namespace game::HudSeams {

HudSeamHooks& hooks() {
  static HudSeamHooks installed;
  return installed;
}

void Reset() { hooks() = HudSeamHooks{}; }

bool SpotlightsShowing() { return hooks().spotlightsShowing ? hooks().spotlightsShowing() : false; }
void SetSpotlightsShowing(bool showing) {
  if (hooks().setSpotlightsShowing) hooks().setSpotlightsShowing(showing);
}
void ShowSpotlights() {
  if (hooks().showSpotlights) hooks().showSpotlights();
}
void ForceHideSpotlights() {
  if (hooks().forceHideSpotlights) hooks().forceHideSpotlights();
}
bool InteractableMultitouch() { return hooks().interactableMultitouch ? hooks().interactableMultitouch() : false; }
void ClearInteractableClick() {
  if (hooks().clearInteractableClick) hooks().clearInteractableClick();
}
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
void SetDefaultCursor() {
  if (hooks().setDefaultCursor) hooks().setDefaultCursor();
}

}  // namespace game::HudSeams
