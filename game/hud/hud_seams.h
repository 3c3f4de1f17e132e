#pragma once
// What the HUD and the game controller need from parts of the game that are not built yet: the
// hint pager, the tutorial overlay's steps and the pause panel. Each owner installs its hook
// (HudSeams::hooks()); a missing hook does nothing, so the HUD runs before they exist and in
// tests.
#include <functional>
#include <string_view>

namespace eng {
class GameObject;
}

namespace game {

class HUD;

struct HudSeamHooks {
  // Hints: the request of the pager icon, the key "H" and the "Pager" slot
  // (GameController.RequestHint); an item's own hint shown as literal text.
  std::function<void(bool clicked)> requestHint;
  std::function<void(std::string_view text)> showItemHint;
  // The tutorial overlay's next step (HUD.UpdateTutorial).
  std::function<void(HUD&)> updateTutorial;
  // Shows a freshly built pause panel with its close action (PauseModal.Show(closeCallback)).
  std::function<void(eng::GameObject& panel, std::function<void()> closeCallback)> showPauseModal;
};

namespace HudSeams {

HudSeamHooks& hooks();
void Reset();

void RequestHint(bool clicked);
void ShowItemHint(std::string_view text);
void UpdateTutorial(HUD& hud);
// False when no hook shows it: the panel then stands as built.
bool ShowPauseModal(eng::GameObject& panel, std::function<void()> closeCallback);

}  // namespace HudSeams
}  // namespace game
