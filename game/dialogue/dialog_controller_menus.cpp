// The presenter's option menus: opening one, filling and laying out its choice slots, and the
// trigger methods that go back to a menu.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_colors.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_host.h"
#include "game/dialogue/dialog_option.h"
#include "game/localization/localization_manager.h"

namespace game {

// The lookup goes into a local first, so an unknown key leaves the current menu, and what
// ReturnToOptions would reopen, untouched.
void DialogController::ShowOptions(std::string_view key, const std::vector<std::string>& keysToRemove) {
  GetDialogHost().CleanCornerText();
  std::optional<OptionDialog> menu = LocalizationManager::GetInstance().GetOptionDialog(key);
  if (!menu) {
    eng::log::Warning("ShowOptions: the dialogue script has no option menu \"", key, "\"");
    return;
  }
  currentOptionDialog = std::move(menu);
  GetDialogHost().SetCursorDefault();
  // Choices are erased from currentOptionDialog itself, which is why they stay out when
  // ReturnToOptions shows the menu again. Each listed key removes at most the first match, and a
  // key that matches nothing is ignored.
  for (const std::string& remove : keysToRemove) {
    auto& choices = currentOptionDialog->optionLines;
    auto it = std::find_if(choices.begin(), choices.end(),
                           [&](const OptionLinePtr& c) { return c->dialogKey == remove; });
    if (it != choices.end()) choices.erase(it);
  }
  ShowMenu();
}

void DialogController::ReturnToOptions() {
  if (!currentOptionDialog) {
    eng::log::Warning("ReturnToOptions: no option menu has been opened");
    return;
  }
  GetDialogHost().SetCursorDefault();
  ShowMenu();
}

void DialogController::GoBackToParentOptions() {
  if (!currentOptionDialog || !currentOptionDialog->parent) {
    eng::log::Warning("GoBackToParentOptions: the option menu \"",
                      currentOptionDialog ? currentOptionDialog->key.value_or("") : std::string(),
                      "\" has no parent menu");
    return;
  }
  // Copied because ShowOptions takes a view and replaces currentOptionDialog, which owns this
  // string; a view into it would dangle after that assignment.
  const std::string parent = *currentOptionDialog->parent;
  ShowOptions(parent);
}

void DialogController::ShowMenu() {
  // Set before HideDialog is called, because hiding depends on knowing that a menu is up.
  ShowingOptions = true;
  // With the menu up, hiding only fades the text out: the box's state stays for the menu.
  if (ShowingDialog || Shouting) HideDialog();
  GetDialogHost().HideBackButton();
  if (panelOptions) panelOptions->SetActive(true);
  FillSlots();
  SetCatcher(true);
}

// Needs currentOptionDialog to hold a menu, as it is dereferenced unchecked; ShowOptions and
// ReturnToOptions both make sure of that before ShowMenu.
void DialogController::FillSlots() {
  const auto& choices = currentOptionDialog->optionLines;
  if (choices.size() > options.size()) {
    eng::log::Warning("Option menu \"", currentOptionDialog->key.value_or(""), "\" has ", choices.size(),
                      " choices; only ", options.size(), " fit");
  }
  // Surplus choices are dropped from the end: with 5 choices and 4 slots, the first 4 show.
  const size_t shown = std::min(choices.size(), options.size());
  for (size_t i = 0; i < options.size(); ++i) {
    DialogOption* slot = options[i];
    if (i < shown) {
      slot->gameObject().SetActive(true);
      if (eng::Text* t = slot->text()) t->text = choices[i]->value.value_or("");
      slot->Bind(choices[i]);
      slot->SetColor(kChoiceColor);
    } else {
      // Hidden and inactive, so no earlier menu's choice shows or takes a tap.
      slot->Bind(nullptr);
      if (eng::Text* t = slot->text()) t->text.clear();
      slot->gameObject().SetActive(false);
    }
  }
  // The slots stack upwards from the panel's origin, the first choice on top.
  float y = 0;
  // Runs from the last shown slot down to 0; testing before the decrement keeps the unsigned index
  // from wrapping, also when nothing is shown.
  for (size_t i = shown; i-- > 0;) {
    eng::Transform& t = options[i]->gameObject().transform;
    // Puts the slot's bottom edge at y whatever its pivot. Two slots 40 high with pivot 0.5 and
    // spacing 12 land at 20 (last choice) and 72 (first), leaving y at 104.
    t.position.y = y + t.size.y * t.pivot.y;
    y += t.size.y + optionSpacing;
  }
  if (optionsBackdrop) {
    // Takes off the spacing added after the top slot: 104 - 12 = 92. With no slots there is none
    // to take off.
    const float stack = shown ? y - optionSpacing : 0;
    eng::Transform& band = optionsBackdrop->transform;
    band.size.y = stack + 2 * optionsPadding;
    // Centres the band on the stack for any pivot. For a stack of 92 and padding 28 the height is
    // 148; pivot 0.5 gives 46, pivot 0 gives -28.
    band.position.y = stack / 2 + (band.pivot.y - 0.5f) * band.size.y;
    if (eng::GameObject* rule = optionsBackdrop->Child("Rule")) {
      // The distance from the band's pivot up to its top edge, 74 for height 148 and pivot 0.5.
      rule->transform.position.y = band.size.y * (1 - band.pivot.y);
    }
  }
}

std::vector<DialogOption*> DialogController::VisibleOptions() const {
  std::vector<DialogOption*> out;
  if (!ShowingOptions || !panelOptions || !panelOptions->activeInHierarchy()) return out;
  for (DialogOption* slot : options) {
    if (slot->gameObject().activeInHierarchy()) out.push_back(slot);
  }
  return out;
}

}  // namespace game
