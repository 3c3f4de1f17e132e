/*
 * Turns pointer events on a room object into taps, a name shown on a long press, and cursor
 * changes. A press records its state and starts a delayed routine, and the release cancels that
 * routine and clears the text. A click moves a dialogue on, runs the callback binding, or passes
 * the item in hand to the room. The multitouch flag is shared by all interactables: a press sets
 * it, and the click and the corner text read it later.
 */
#include "game/scene/interactable.h"

#include "engine/core/binding.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "game/localization/string_tools.h"
#include "game/scene/scene_hooks.h"
#include "game/scene/tools_visual.h"
#include "game/scene/ui_cursor.h"
#include "game/state/cases.h"
#include "game/state/general.h"

namespace game {

CASEWORK_COMPONENT(Interactable);
CASEWORK_COMPONENT(Hotspot);
CASEWORK_COMPONENT(BackButton);

namespace {
// Some cases' panels take taps that a showing dialogue would otherwise eat.
bool PanelOverDialogueOpen(eng::World& w) {
  // Goes through the panels of every record, not just the current case's; one open panel is
  // enough.
  for (const CaseRecord* record : Cases::All()) {
    for (const std::string& panel : record->hud.panelsOverDialogue) {
      if (w.Find(panel)) return true;
    }
  }
  return false;
}
}  // namespace

const std::string& Interactable::objectName() const { return gameObject().name; }

GridManager* Interactable::RefreshGrid() {
  // The HUD (and its grid) may go before the room does: never keep a stale pointer.
  gridManager = SceneHooks::Grid();
  return gridManager;
}

void Interactable::Start() { RefreshGrid(); }

void Interactable::OnDestroy() { CancelCornerText(); }

void Interactable::OnPointerDown(const eng::PointerEventData&) {
  if (SceneHooks::IsDialogShouting()) SceneHooks::ClickEmpty();
  // The release leaves this flag alone, so the click belonging to the press can still read it; the
  // next press sets it afresh.
  if (engine().input().touchCount() > 1) {
    multitouch = true;
    CleanCornerText();
  } else {
    multitouch = false;
  }
  SceneHooks::SetEnteredKey(objectName());
  time = world().time().time;
  // Only one routine id is kept, so a wait left from an earlier press must be stopped before its
  // id is overwritten.
  CancelCornerText();
  cornerText_ = StartRoutine(ShowCornerTextLater());
}

void Interactable::OnPointerUp(const eng::PointerEventData&) {
  if (SceneHooks::IsDialogShouting()) SceneHooks::ClickEmpty();
  SceneHooks::SetEnteredKey(std::nullopt);
  CleanCornerText();
  // Always cancelled, not only before kLongPress: a release on the very frame the delay ends
  // would otherwise show the name after the finger has gone, and leave it there.
  CancelCornerText();
}

void Interactable::OnPointerEnter(const eng::PointerEventData& e) {
  // A touch has no hover, so it never changes the cursor here.
  if (e.touch || SceneHooks::FadingOut() || General::ActionsInactive) return;
  if (gameObject().GetComponent<MouseEvents>()) return;
  if (UICursor* cursor = UICursor::Active()) cursor->SetCursorOver();
}

void Interactable::OnPointerExit(const eng::PointerEventData&) {
  if (gameObject().GetComponent<MouseEvents>()) return;
  UICursor::ResetToDefault();
}

void Interactable::OnPointerClick(const eng::PointerEventData& e) {
  if (multitouch || SceneHooks::FadingOut() || General::ActionsInactive) return;
  if (Tools::showingSpotlights) Tools::HideSpotlights();
  eng::Engine& en = engine();
  // Looks again at what lies under the pointer; if nothing does, the tap ends before it is counted
  // in click.
  if (en.events().ObjectsUnder(world(), e.position, en.viewport(), en.camera()).empty()) return;
  click = true;
  // A showing dialogue takes the tap, so neither the callback nor the item is used, unless one of
  // the listed panels is open.
  if (SceneHooks::IsDialogShowing() && !PanelOverDialogueOpen(world())) {
    SceneHooks::ClickEmpty();  // the tap only moves the dialogue on
    return;
  }
  // Every button counts (a touch is the left one).
  if (!SceneHooks::SelectedItem(RefreshGrid())) {
    // An object without a callback is allowed: a tap with empty hands then only resets the cursor.
    // A binding that fails is logged and the tap still finishes normally.
    if (!callback.empty()) {
      const eng::BindingResult r = eng::InvokeBinding(world(), callback);
      if (!r.ok) eng::log::Warning("Interactable \"", objectName(), "\": ", r.error);
    }
  } else {
    DoCombination();
  }
  UICursor::ResetToDefault();
}

eng::Routine Interactable::ShowCornerTextLater() {
  co_await eng::WaitSeconds(kLongPress);
  // The wait is over, so the id is cleared first and a later cancel does not try to stop a routine
  // that has already run.
  cornerText_ = 0;
  ShowCornerText();
}

void Interactable::CancelCornerText() {
  if (cornerText_ != 0) StopRoutine(cornerText_);
  cornerText_ = 0;
}

void Interactable::ShowCornerText() {
  if (SceneHooks::IsDialogShouting() || multitouch) return;
  const std::string n = GetStringName(objectName());
  GridItem* item = SceneHooks::SelectedItem(RefreshGrid());
  if (!item) {
    SceneHooks::UpdateMouseText(n);
    return;
  }
  const std::string id = SceneHooks::ItemIdOf(*item);
  const std::string itemName = StringTools::GetString(id);
  // An item whose id equals this object's name gets the prompt that names only the item; otherwise
  // the prompt takes the item's name first and the object's second.
  if (id != objectName()) {
    SceneHooks::UpdateMouseText(StringTools::GetString("use_in_other", std::vector<std::string>{itemName, n}));
  } else {
    SceneHooks::UpdateMouseText(StringTools::GetString("use_in", std::vector<std::string>{itemName}));
  }
}

void Interactable::CleanCornerText() {
  // Without a HUD grid the text is left untouched.
  if (RefreshGrid()) SceneHooks::UpdateMouseText("");
}

std::string Interactable::GetStringName(const std::string& pName) const {
  return StringTools::GetString(key.empty() ? pName : key);
}

// Fetches the item afresh and does nothing if the hand is empty by now. When CombineItems returns
// false, the tap has no effect beyond the warning.
void Interactable::DoCombination() {
  GridItem* item = SceneHooks::SelectedItem(RefreshGrid());
  if (!item) return;
  if (!SceneHooks::CombineItems(item, *this)) {
    eng::log::Warning("Interactable \"", objectName(), "\": no scene script takes the item used on it");
  }
}

}  // namespace game
