// The tutorial overlay's state as the HUD sees it. Which step shows, and how a step advances,
// is the overlay's own logic (installed as HudSeams::hooks().updateTutorial).
#include "engine/core/world.h"
#include "game/hud/hud.h"
#include "game/hud/hud_seams.h"
#include "game/hud/ui_alpha.h"
#include "game/state/cases.h"
#include "game/state/scenes.h"
#include "game/state/tools_state.h"

namespace game {

bool HUD::IsTutorial() const {
  const std::string& scene = world().activeSceneName();
  for (const CaseRecord* record : Cases::All()) {
    if (!record->hud.tutorialScene.empty() && record->hud.tutorialScene == scene) return !Tools::GetPrefBool("TutorialStop");
  }
  return false;
}

bool HUD::IsTutorialShowing() const { return tutorial && tutorial->activeSelf(); }

bool HUD::IsTutorialDragActivated() const {
  eng::GameObject* circle = circlesTutorial ? circlesTutorial->Find("UI/Circle5") : nullptr;
  return circle && circle->activeSelf();
}

void HUD::TurnOnTutorial() {
  if (!IsTutorial()) return;
  ui::SetActive(tutorial, true);
  ui::SetActive(circlesTutorial, true);
  ui::SetActive(textsTutorial, true);
}

void HUD::TurnOffTutorial() {
  initalizingTutorial = false;
  ui::SetActive(circlesTutorial, false);
  ui::SetActive(textsTutorial, false);
  ui::SetActive(tutorial, false);
}

void HUD::UpdateTutorial() { HudSeams::UpdateTutorial(*this); }

}  // namespace game
