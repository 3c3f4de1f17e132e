/*
 * Shows a question with two buttons, or a notice with one when no callback is given. Show fills in
 * the texts and keeps the callbacks; a click plays its sound, runs its callback and then closes
 * the panel. General::ShowingModal is up from Show until Close or until the object is destroyed
 * from outside, and closed_ tells those two ends apart.
 */
#include "game/hud/confirm_hint_modal.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory_host.h"
#include "game/localization/string_tools.h"
#include "game/localization/upper_case.h"
#include "game/state/general.h"

namespace game {

CASEWORK_COMPONENT(ConfirmHintModal);

namespace {
constexpr const char* kPositive = "Window/ButtonPositive";
constexpr const char* kNegative = "Window/ButtonNegative";
}  // namespace

void ConfirmHintModal::Describe(eng::TypeBuilder<ConfirmHintModal>& t) {
  t.Field("highlightColor", &ConfirmHintModal::highlightColor)
      .Method("OnClickPositive", &ConfirmHintModal::OnClickPositive)
      .Method("OnClickNegative", &ConfirmHintModal::OnClickNegative)
      .Method("Close", &ConfirmHintModal::Close);
}

eng::Text* ConfirmHintModal::TextOf(std::string_view path) const {
  eng::GameObject* part = gameObject().Find(path);
  return part ? part->GetComponent<eng::Text>() : nullptr;
}

void ConfirmHintModal::Awake() {
  gameObject().name = kName;
  for (const char* button : {kPositive, kNegative}) {
    if (eng::Text* caption = TextOf(std::string(button) + "/Text")) caption->color = highlightColor;
  }
}

// After a regular Close the flag is already down and another panel may have raised it since, so it
// is left alone then.
void ConfirmHintModal::OnDestroy() {
  // Destroyed from outside (Escape, a panel clean-up): the panel is no longer up.
  if (!closed_) General::ShowingModal = false;
}

// The no button gets no callback and just closes the panel. If posCallback is empty as well, this
// too becomes a notice with one button.
void ConfirmHintModal::Show(std::string_view pTitle, std::string_view pBody, Callback posCallback) {
  Show(pTitle, pBody, StringTools::GetString("yes"), StringTools::GetString("no"), std::move(posCallback), nullptr);
}

void ConfirmHintModal::Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                            std::string_view pButTextNegative, Callback posCallback, Callback negCallback) {
  // Taken before the moves below, because a std::function that has been moved from may be empty or
  // not, and testing it would tell nothing.
  const bool withoutCallbacks = !posCallback && !negCallback;
  positive_ = std::move(posCallback);
  negative_ = std::move(negCallback);
  General::ShowingModal = true;
  if (eng::Text* caption = TextOf(std::string(kPositive) + "/Text")) caption->text = ToUpperText(pButTextPositive);
  if (eng::Text* caption = TextOf(std::string(kNegative) + "/Text")) caption->text = ToUpperText(pButTextNegative);
  if (eng::Text* body = TextOf("Window/Body")) body->text = std::string(pBody);
  if (eng::Text* title = TextOf("Window/Title")) title->text = std::string(pTitle);
  if (withoutCallbacks) {
    // One callback is enough to keep both buttons. Nothing here brings the hidden one back, so a
    // panel shown as a notice cannot be used for a question afterwards.
    if (eng::GameObject* negative = gameObject().Find(kNegative)) negative->SetActive(false);
    if (eng::GameObject* positive = gameObject().Find(kPositive)) positive->transform.position.x = 0;
  }
}

void ConfirmHintModal::OnClickPositive() {
  if (closed_) return;
  GetInventoryHost().PlaySound(SoundFx::ButtonSwitch1);
  // A local copy, so the function stays whole while it runs. Should it close the panel itself,
  // closed_ makes the Close below do nothing.
  Callback callback = positive_;
  if (callback) callback();
  Close();
}

void ConfirmHintModal::OnClickNegative() {
  if (closed_) return;
  GetInventoryHost().PlaySound(SoundFx::ButtonSwitch2);
  Callback callback = negative_;
  if (callback) callback();
  Close();
}

void ConfirmHintModal::Close() {
  if (closed_) return;
  // Set before the object is destroyed, so that OnDestroy sees a regular close and a further click
  // is ignored.
  closed_ = true;
  General::ShowingModal = false;
  world().Destroy(&gameObject());
}

}  // namespace game
