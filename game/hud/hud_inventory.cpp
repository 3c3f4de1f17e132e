// The HUD's inventory panel: opening and closing it, the VIEW/USE mode, the item in hand, and
// the item list (which the grid keeps).
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hud/hud.h"
#include "game/hud/hud_seams.h"
#include "game/hud/named_objects.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/grid_manager.h"
#include "game/localization/string_tools.h"
#include "game/state/general.h"
#include "game/scene/sprite_helper.h"
#include "game/scene/tools_visual.h"

namespace game {
namespace {

// Only the backdrop of an open inventory catches taps (a tap on it closes the panel).
void SetBackdropCatchesTaps(eng::GameObject* backdrop, bool on) {
  if (!backdrop) return;
  for (eng::Graphic* g : backdrop->GetComponents<eng::Graphic>()) g->raycastTarget = on;
}

}  // namespace

// Callers here pair one plain name with one "_selected" name, such as "use" with "view_selected",
// so one button looks chosen at a time.
void HUD::SetInventoryButtons(std::string_view use, std::string_view view) {
  if (useButton) useButton->sprite = SpriteHelper::GetSpriteInAtlasFullURL(inventoryAtlas, use);
  if (viewButton) viewButton->sprite = SpriteHelper::GetSpriteInAtlasFullURL(inventoryAtlas, view);
}

// Works as a toggle: with the panel fully open (Showing) it hands over to HideInventory(false).
// The opening flags are set only after the last early return, so a refused call does not leave
// them half set.
void HUD::ShowInventory() {
  if (IsDialogConverstationShowing() || FadingOut || FadingIn || General::ActionsInactive) return;
  if (IsTutorial() && !initalizingTutorial) UpdateTutorial();
  for (const char* panel : {"ConfigurationModal", "ControlsUIModal", "PauseModal"}) {
    if (NamedObjects::Exists(panel)) return;
  }
  NamedObjects::DestroyNamed("MapModal");
  engine().input().SetMultiTouchEnabled(false);
  if (movingInventory) return;
  if (Showing) {
    HideInventory(false);
    return;
  }
  showingInventory = true;
  movingInventory = true;
  Tools::HideBackButton();
  if (Tools::showingSpotlights) Tools::ForceHideSpotlights();
  // Options and ShowingDialogOnly already returned at the top, so what is left here is a
  // ShowingDialog text not marked ShowingDialogOnly.
  if (IsDialogShowing()) ClickEmpty();
  SetInventoryButtons("use_selected", "view");
  ui::SetActive(blur, true);
  selectedAction = Action::USE;
  processing = true;

  // Runs when the opening ends. Until then movingInventory makes a second ShowInventory or
  // HideInventory return early, and showingInventory is already true while Showing is not.
  auto opened = [this] {
    movingInventory = false;
    Showing = true;
    processing = false;
  };
  if (inventory && inventoryPanel) {
    auto& tweens = engine().tweens();
    SetBackdropCatchesTaps(inventory, true);
    // The flags hang on the fade, not on the slide; both last kInventorySlide, so they change as
    // the panel arrives.
    ui::FadeAlpha(tweens, inventory, kInventoryDim, kInventorySlide).OnComplete(opened);
    tweens.MoveLocalY(inventoryPanel, kInventoryOpenY, kInventorySlide).SetEase(eng::Ease::InSine);
  } else {
    opened();  // no panel to slide: open at once rather than stay "moving" for ever
  }
  UnselectItem();
  ui::SetActive(briefcaseOpen, true);
}

void HUD::HideInventory(bool pSound) {
  if (FadingOut || FadingIn || movingInventory) return;
  Tools::ShowBackButton();
  engine().input().SetMultiTouchEnabled(true);
  const eng::Button* bannerButton = pickedItem ? pickedItem->GetComponent<eng::Button>() : nullptr;
  const bool bannerButtonOn = bannerButton && bannerButton->isActiveAndEnabled();
  // The open briefcase stays on only if pickedItem has an active, enabled button; no pickedItem or
  // no button counts as off.
  if (!bannerButtonOn) ui::SetActive(briefcaseOpen, false);
  if (gridManager) gridManager->ClearSelection();
  NamedObjects::DestroyNamed("CLONE");
  ui::SetActive(blur, false);
  processing = true;
  movingInventory = true;

  auto closed = [this] {
    movingInventory = false;
    showingInventory = false;
    // Closing has no fade of its own, so the backdrop keeps its dim and its taps until the panel
    // has reached y 0.
    ui::SetAlpha(inventory, 0);
    SetBackdropCatchesTaps(inventory, false);
    Showing = false;
    processing = false;
  };
  if (inventory && inventoryPanel) {
    engine().tweens().MoveLocalY(inventoryPanel, 0, kInventorySlide).SetEase(eng::Ease::InSine).OnComplete(closed);
  } else {
    closed();
  }
  if (pSound) PlaySound(SoundFx::BriefcaseClose);
  // The button sprites are not changed here; the next opening sets them to match USE.
  selectedAction = Action::USE;
}

// Does nothing without a selection, so the mouse text then stays. Unlike ClearSelectedItem, it
// also hides the item banner and empties that text.
void HUD::UnselectItem() {
  if (!gridManager || !gridManager->selectedItem) return;
  gridManager->ClearSelection();
  HideSelectedItem(kSelectedHide);
  UpdateMouseText("");
}

// Refused during a tutorial, so VIEW cannot be chosen there; UseItem has no such check.
void HUD::ViewItem() {
  if (selectedAction == Action::VIEW || IsTutorial()) return;
  selectedAction = Action::VIEW;
  SetInventoryButtons("use", "view_selected");
  UpdateMouseText(StringTools::GetString("view_alone"));
}

void HUD::UseItem() {
  if (selectedAction == Action::USE) return;
  SetInventoryButtons("use_selected", "view");
  selectedAction = Action::USE;
  UpdateMouseText(StringTools::GetString("use_alone"));
}

void HUD::ClearSelectedItem() {
  if (gridManager) gridManager->ClearSelection();
}

// Without a grid the answer is false; otherwise it is whatever the grid returns.
bool HUD::AddItem(std::string_view name, bool showItem, bool playSound, bool move, bool withPref) {
  if (!gridManager) return false;
  return gridManager->AddInventoryItem(name, showItem, playSound, move, withPref);
}

void HUD::RemoveItem(std::string_view name) {
  if (gridManager) gridManager->RemoveItem(name);
}

void HUD::RestoreState() {
  if (gridManager) gridManager->RestoreItems();
}

}  // namespace game
