/*
 * Drives the tappable choices of a menu and the catcher behind them. Both look up their
 * DialogController among their parents and hand taps to it. Hovering, tapping and Start all write
 * the same text colour, so a new fade or a direct set first kills the tween registered on the
 * text's object. Start uses that same target to tell whether a fade is already running.
 */
#include "game/dialogue/dialog_option.h"

#include "engine/core/object.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_colors.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_host.h"

namespace game {

CASEWORK_COMPONENT(DialogOption);
CASEWORK_COMPONENT(DialogCatcher);

void DialogOption::Describe(eng::TypeBuilder<DialogOption>& t) { t.Field("textPath", &DialogOption::textPath); }

void DialogOption::Awake() { FindParts(); }

void DialogOption::FindParts() {
  // Cleared first so that a repeated call cannot keep an old text. The slot's own Text is used
  // when nothing is found at textPath or the object there has none.
  text_ = nullptr;
  if (eng::GameObject* o = gameObject().Find(textPath)) text_ = o->GetComponent<eng::Text>();
  if (!text_) text_ = gameObject().GetComponent<eng::Text>();
  presenter_ = gameObject().GetComponentInParent<DialogController>();
}

void DialogOption::Start() {
  // A hover that began before this first frame keeps its fade.
  if (text_ && !engine().tweens().IsTweeningTarget(&text_->gameObject())) text_->color = kChoiceColor;
}

void DialogOption::Bind(OptionLinePtr choice) { choice_ = std::move(choice); }

void DialogOption::SetColor(eng::Color color) {
  if (!text_) return;
  // A fade left running would overwrite this colour on its next step.
  engine().tweens().KillTarget(&text_->gameObject());
  text_->color = color;
}

void DialogOption::FadeTo(eng::Color color) {
  if (!text_) return;
  eng::GameObject* target = &text_->gameObject();
  eng::Text* text = text_;
  auto& tweens = engine().tweens();
  tweens.KillTarget(target);
  tweens.ToColor(target, [text] { return text->color; }, color, kChoiceHoverSeconds,
                 [text](eng::Color c) { text->color = c; });
}

void DialogOption::OnPointerEnter(const eng::PointerEventData&) {
  FadeTo(kShoutColor);
  GetDialogHost().SetCursorOver();
}

void DialogOption::OnPointerExit(const eng::PointerEventData&) {
  FadeTo(kChoiceColor);
  GetDialogHost().SetCursorDefault();
}

void DialogOption::OnPointerClick(const eng::PointerEventData&) { Choose(); }

void DialogOption::Choose() {
  if (!choice_ || !choice_->dialogKey || !presenter_) return;
  // Copied: showing the dialog may open another menu, which binds this slot anew.
  const std::string key = *choice_->dialogKey;
  // Hiding comes first: in the other order, a menu opened by ShowDialog would be hidden at once.
  presenter_->HideOptions();
  presenter_->ShowDialog(key);
  // Drops the hover colour, so the slot is back at its resting colour for its next use.
  SetColor(kChoiceColor);
}

void DialogCatcher::Awake() { presenter_ = gameObject().GetComponentInParent<DialogController>(); }

void DialogCatcher::OnPointerClick(const eng::PointerEventData&) {
  if (presenter_) presenter_->ClickEmpty();
}

}  // namespace game
