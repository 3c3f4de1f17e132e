#include "game/hud/tutorial_overlay.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/hud/hud.h"
#include "game/hud/hud_seams.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/grid_manager.h"
#include "game/localization/string_tools.h"
#include "game/state/cases.h"
#include "game/state/tools_state.h"

namespace game {

CASEWORK_COMPONENT(TutorialOverlay);

namespace {

constexpr const char* kStepKey = "TutorialStep";
constexpr const char* kStopKey = "TutorialStop";

constexpr std::array kInventorySteps{5, 6, 10, 13, 16, 19};
constexpr int kBriefcaseStep = 4;  // the briefcase button itself, outside the briefcase
constexpr std::array kSmallPulseSteps{4, 9, 12, 15, 21};

bool Contains(const auto& list, int step) { return std::find(list.begin(), list.end(), step) != list.end(); }

// The four elements of a step, found below the HUD's two holders; nullptr where missing.
struct StepElements {
  eng::GameObject* circle = nullptr;
  eng::GameObject* background = nullptr;
  eng::GameObject* text = nullptr;
  eng::GameObject* arrow = nullptr;
  bool complete() const { return circle && background && text && arrow; }
};

StepElements ElementsOf(const HUD& hud, int step) {
  StepElements e;
  if (hud.circlesTutorial) {
    e.circle = hud.circlesTutorial->Find(TutorialOverlay::ElementPath("Circle", step));
    e.background = hud.circlesTutorial->Find(TutorialOverlay::ElementPath("Background", step));
  }
  if (hud.textsTutorial) {
    e.text = hud.textsTutorial->Find(TutorialOverlay::ElementPath("Text", step));
    e.arrow = hud.textsTutorial->Find(TutorialOverlay::ElementPath("Arrow", step));
  }
  return e;
}

void SetStepActive(const StepElements& e, bool on) {
  for (eng::GameObject* o : {e.circle, e.background, e.text, e.arrow}) ui::SetActive(o, on);
}

// Every step's elements off (the holders' "UI" children stay on), so a resumed step shows alone.
void HideAllSteps(const HUD& hud) {
  for (eng::GameObject* holder : {hud.circlesTutorial, hud.textsTutorial}) {
    if (!holder) continue;
    for (const auto& child : holder->children()) {
      if (child->name == "UI") {
        for (const auto& inner : child->children()) inner->SetActive(false);
      } else {
        child->SetActive(false);
      }
    }
  }
}

void Activate(HUD& hud) {
  ui::SetActive(hud.tutorial, true);
  ui::SetActive(hud.circlesTutorial, true);
  ui::SetActive(hud.textsTutorial, true);
}

}  // namespace

std::string TutorialOverlay::ElementPath(std::string_view kind, int step) {
  std::string name = std::string(kind) + std::to_string(step);
  return IsTutorialStepUI(step) ? "UI/" + name : name;
}

bool TutorialOverlay::OpensInventory(int step) { return Contains(kInventorySteps, step); }

std::string TutorialOverlay::ItemInHand(int step) {
  for (const CaseRecord* record : Cases::All()) {
    for (const auto& [at, item] : record->hud.tutorialItemsInHand) {
      if (at == step) return item;
    }
  }
  return "";
}

std::pair<float, float> TutorialOverlay::PulseScales(int step) {
  return Contains(kSmallPulseSteps, step) ? std::pair{1.0f, 0.9f} : std::pair{1.2f, 1.0f};
}

TutorialOverlay* TutorialOverlay::Of(const HUD& hud) {
  return hud.tutorial ? hud.tutorial->GetComponent<TutorialOverlay>() : nullptr;
}

void TutorialOverlay::CreateElasticCircle(HUD& hud, eng::GameObject* circle, int step) {
  hud.circleSequence.Kill();
  if (!circle) return;
  const auto [upper, lower] = PulseScales(step);
  circle->transform.scale = {lower, lower};
  auto& tweens = hud.engine().tweens();
  hud.circleSequence = tweens.NewSequence().SetTarget(circle).SetLoops(-1);
  hud.circleSequence.Append(tweens.Scale(circle, upper, kPulseHalf)).Append(tweens.Scale(circle, lower, kPulseHalf));
}

void TutorialOverlay::ResumeTutorial(HUD& hud, int step) {
  if (Tools::GetPrefBool(kStopKey)) {
    hud.TurnOffTutorial();
    return;
  }
  TutorialOverlay* overlay = Of(hud);
  if (overlay && step > overlay->lastStep) {
    // A saved step past the last one the overlay has: the tutorial is over.
    SkipTutorial(hud);
    return;
  }
  Activate(hud);
  hud.tutorialStep = step;
  HideAllSteps(hud);
  const StepElements e = ElementsOf(hud, step);
  if (!e.complete()) {
    Fail(hud, step, "no circle, background, text or arrow");
    return;
  }
  SetStepActive(e, true);
  CreateElasticCircle(hud, e.circle, step);

  if (OpensInventory(step)) {
    hud.initalizingTutorial = true;
    if (overlay) {
      overlay->OpenInventoryWhenFree();
    } else if (!hud.Showing) {
      hud.ShowInventory();
    }
  }
  const std::string item = ItemInHand(step);
  if (!item.empty()) {
    GridItem* slot = hud.gridManager ? hud.gridManager->GetGridItem(item) : nullptr;
    if (!slot) {
      Fail(hud, step, "no " + item + " in the inventory");
      return;
    }
    hud.gridManager->Select(slot);
    hud.ShowSelectedItem(item);
    hud.UpdateMouseText(StringTools::GetString("use_in", StringTools::GetString(item)));
  }
}

void TutorialOverlay::OpenInventoryWhenFree() {
  if (opening_) return;
  opening_ = true;
  HUD* hudPtr = HUD::Existing();
  const int step = hudPtr ? hudPtr->tutorialStep : 0;
  StartRoutine([](TutorialOverlay* self, int wanted) -> eng::Routine {
    // The room's curtain may still be opening on its first frame: the inventory refuses to move
    // until it is done.
    co_await eng::WaitUntil([] {
      HUD* h = HUD::Existing();
      return !h || (!HUD::FadingIn && !HUD::FadingOut && !h->movingInventory);
    });
    self->opening_ = false;
    HUD* h = HUD::Existing();
    if (h && h->tutorialStep == wanted && h->initalizingTutorial && !h->Showing && h->IsTutorialShowing()) {
      h->ShowInventory();
    }
  }(this, step));
}

void TutorialOverlay::UpdateTutorial(HUD& hud) {
  if (Tools::GetPrefBool(kStopKey)) return;
  TutorialOverlay* overlay = Of(hud);
  const int p = hud.tutorialStep;
  // The last step waits for its own action; nothing else moves the tutorial past it.
  if (overlay && p >= overlay->lastStep) return;
  hud.initalizingTutorial = false;
  const int n = p + 1;
  hud.tutorialStep = n;
  // The entrance shows step 1 again on every visit: going through the door must not undo the
  // steps already done in the room.
  if (n > Tools::GetPrefInt(kStepKey, 1)) Tools::SetPrefInt(kStepKey, n);
  SetStepActive(ElementsOf(hud, p), false);
  const StepElements next = ElementsOf(hud, n);
  if (!next.complete()) {
    Fail(hud, n, "no circle, background, text or arrow");
    return;
  }
  SetStepActive(next, true);
  CreateElasticCircle(hud, next.circle, n);
}

void TutorialOverlay::Fail(HUD& hud, int step, std::string_view why) {
  eng::log::Warning("Tutorial: step ", step, ": ", why, "; the overlay is switched off");
  TutorialOverlay* overlay = Of(hud);
  if (overlay) overlay->failing_ = true;
  hud.TurnOffTutorial();
  if (overlay) overlay->failing_ = false;
}

void TutorialOverlay::SkipTutorial(HUD& hud) {
  Tools::SetPrefBool(kStopKey, true);
  hud.TurnOffTutorial();
}

void TutorialOverlay::SkipTutorial() {
  if (HUD* hud = HUD::Existing()) {
    hud->PlaySound(SoundFx::ButtonClick);
    SkipTutorial(*hud);
  }
}

void TutorialOverlay::OnDisable() {
  // The room switches the overlay off when the last step's action is done (the trap is hung):
  // the tutorial is then over for good, so a later visit does not show it again.
  HUD* hud = HUD::Existing();
  if (failing_ || !hud || hud->tutorialStep < lastStep) return;
  if (!Tools::GetPrefBool(kStopKey)) Tools::SetPrefBool(kStopKey, true);
}

void TutorialOverlay::Update() {
  HUD* hud = HUD::Existing();
  if (!hud) return;
  const int step = hud->tutorialStep;
  // Steps 5 and 6 mark controls inside the briefcase: while it slides they would float over
  // the room, pointing at nothing.
  const bool inside = IsTutorialStepUI(step) && step != kBriefcaseStep;
  const float alpha = inside && (!hud->Showing || hud->movingInventory) ? 0.f : 1.f;
  for (eng::GameObject* holder : {hud->circlesTutorial, hud->textsTutorial}) {
    eng::GameObject* ui = holder ? holder->Child("UI") : nullptr;
    if (!ui) continue;
    auto* group = ui->GetComponent<eng::CanvasGroup>();
    if (!group) group = &ui->AddComponent<eng::CanvasGroup>();
    group->alpha = alpha;
  }
}

void TutorialOverlay::InstallTutorialOverlay() {
  HudSeams::hooks().updateTutorial = [](HUD& hud) { UpdateTutorial(hud); };
}

}  // namespace game
