#pragma once
// The tutorial overlay of the case that has one (its record names the room): for the step shown, a pulsing circle where to tap, a
// dark background with a hole around it, and a text with an arrow. It lives in the HUD
// ("Prefabs/HUD/Tutorial"): the HUD's `circlesTutorial` holds "Circle" + n and "Background" + n
// for each step n, `textsTutorial` holds "Text" + n and "Arrow" + n; the elements of steps 4 to
// 6 mark inventory controls and sit under a child "UI" of each.
//
// The step reached is saved ("TutorialStep", never lowered), so a restart resumes it; skipping
// sets "TutorialStop" and the overlay never shows again.
//
// This component sits on the overlay's root (the HUD's `tutorial`) and carries what the
// resource decides: the last step it has elements for, and the skip button's action
// ("Tutorial.SkipTutorial").
#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace eng {
class GameObject;
}

namespace game {

class HUD;

class TutorialOverlay : public eng::Component {
 public:
  static constexpr float kPulseHalf = 0.3f;  // seconds up, then the same down

  // The last step the resource has elements for. That step ends only by its own action (the
  // room switches the overlay off): nothing advances past it.
  int lastStep = 7;

  // ---- the overlay's logic, on the one HUD
  // Shows `step` again (after a room change or a restart): its elements, the inventory opened
  // for the inventory steps, the item put back in hand for the steps that use it.
  static void ResumeTutorial(HUD& hud, int step);
  // The next step (the scripted events of the case, opening the inventory and taking an item for
  // use while the tutorial runs).
  static void UpdateTutorial(HUD& hud);
  // "TutorialStop" := true; the overlay goes off for good.
  static void SkipTutorial(HUD& hud);
  // The endless pulse of a step's circle.
  static void CreateElasticCircle(HUD& hud, eng::GameObject* circle, int step);
  static bool IsTutorialStepUI(int step) { return step >= 4 && step <= 6; }
  // Steps whose resume opens the inventory, and the item a resumed step puts in hand ("" none).
  static bool OpensInventory(int step);
  static std::string ItemInHand(int step);
  // The pulse's scale pair for a step: {upper, lower}.
  static std::pair<float, float> PulseScales(int step);
  // "Circle5" or "UI/Circle5".
  static std::string ElementPath(std::string_view kind, int step);

  // The overlay of the HUD, when its resource carries this component.
  static TutorialOverlay* Of(const HUD& hud);

  // Installs UpdateTutorial as the HUD's tutorial step. Call once at start-up.
  static void InstallTutorialOverlay();

  // The skip button.
  void SkipTutorial();

  void OnDisable() override;
  // The marks of the briefcase's inside show once it has slid open, not on the room before.
  void Update() override;

  static void Describe(eng::TypeBuilder<TutorialOverlay>& t) {
    t.Field("lastStep", &TutorialOverlay::lastStep).Method("SkipTutorial", &TutorialOverlay::SkipTutorial);
  }

 private:
  // The inventory opening of a resumed step waits for a room change to finish.
  void OpenInventoryWhenFree();
  // Off without ending the tutorial for good (a step could not show), with the reason logged.
  static void Fail(HUD& hud, int step, std::string_view why);
  bool failing_ = false;     // the overlay goes off because a step could not show
  bool opening_ = false;     // a deferred inventory opening is pending
};

}  // namespace game
