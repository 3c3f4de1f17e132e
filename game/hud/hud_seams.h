#pragma once
// What the HUD and the controllers need from subsystems that sit beside them and are not part
// of this folder: the hotspot markers, the interactables' touch flags, the hint pager, the
// tutorial steps, the pause panel and the pointer cursor. Each owner installs its hook
// (HudSeams::hooks()); a missing hook does nothing and answers "no", so the HUD runs before
// they exist and in tests.
#include <functional>
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

class HUD;

struct HudSeamHooks {
  // Hotspot markers (Tools.showingSpotlights, ShowSpotlights, ForceHideSpotlights).
  std::function<bool()> spotlightsShowing;
  std::function<void(bool)> setSpotlightsShowing;
  std::function<void()> showSpotlights;
  std::function<void()> forceHideSpotlights;
  // The interactables' process-wide flags (Interactable.multitouch, Interactable.click).
  std::function<bool()> interactableMultitouch;
  std::function<void()> clearInteractableClick;
  // Hints: the request of the pager icon, the key "H" and the "Pager" slot; an item's own hint
  // shown as literal text.
  std::function<void(bool clicked)> requestHint;
  std::function<void(std::string_view text)> showItemHint;
  // The tutorial overlay's next step (HUD.UpdateTutorial).
  std::function<void(HUD&)> updateTutorial;
  // Shows a freshly built pause panel with its close action (PauseModal.Show(closeCallback)).
  std::function<void(eng::GameObject& panel, std::function<void()> closeCallback)> showPauseModal;
  // The menu controller's cursor back to its default look (UICursor.SetCursorDefault).
  std::function<void()> setDefaultCursor;
};

namespace HudSeams {

HudSeamHooks& hooks();
void Reset();

bool SpotlightsShowing();
void SetSpotlightsShowing(bool showing);
void ShowSpotlights();
void ForceHideSpotlights();
bool InteractableMultitouch();
void ClearInteractableClick();
void RequestHint(bool clicked);
void ShowItemHint(std::string_view text);
void UpdateTutorial(HUD& hud);
// False when no hook shows it: the panel then stands as built.
bool ShowPauseModal(eng::GameObject& panel, std::function<void()> closeCallback);
void SetDefaultCursor();

}  // namespace HudSeams
}  // namespace game
