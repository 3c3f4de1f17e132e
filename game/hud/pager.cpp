/*
 * Shows a hint panel and takes it down by one of several routes: a tap, a direct close, a flight
 * to the briefcase or the more-hints button. Each route ends in Destroy, which clears the shared
 * "modal is up" flags at once and removes the object. Two flags guard the order: one marks a close
 * under way, the other makes teardown happen once.
 */
#include "game/hud/pager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/inventory_host.h"
#include "game/localization/string_tools.h"
#include "game/localization/upper_case.h"
#include "game/state/general.h"

namespace game {

CASEWORK_COMPONENT(Pager);

void Pager::Describe(eng::TypeBuilder<Pager>& t) {
  // Outside code reaches these by string; NamedObjects::Close, for one, looks for "Close" on a
  // panel's components.
  t.Method("Click", &Pager::Click)
      .Method("Close", &Pager::Close)
      .Method("CloseButton", &Pager::CloseButton)
      .Method("CloseToBriefcase", &Pager::CloseToBriefcase)
      .Method("OnClickMoreHints", &Pager::OnClickMoreHints)
      .Method("DisableMoreHints", &Pager::DisableMoreHints);
}

eng::GameObject* Pager::Backdrop() const { return gameObject().Find("Panel"); }

void Pager::Awake() {
  gameObject().name = kName;
  contentRectTransform = gameObject().Find("Content");
  moreHints = gameObject().Find("Content/MoreHints");
  if (eng::GameObject* text = gameObject().Find("Content/Body")) body = text->GetComponent<eng::Text>();
  if (body) body->text.clear();
}

void Pager::OnDestroy() {
  // A pager that goes with its scene must not leave the game thinking a panel is up.
  if (!destroyed_ && showing) {
    showing = false;
    General::ShowingModal = false;
  }
}

void Pager::Show(bool pLogic, bool isKey, std::string_view pContentKey, Callback callback) {
  mCallback = std::move(callback);
  General::ShowingModal = true;
  currentKey = std::string(pContentKey);
  logic = pLogic;
  showing = true;
  const std::string text = isKey ? StringTools::GetString(pContentKey) : std::string(pContentKey);
  if (body) body->text = ToUpperText(text);
  ui::SetAlpha(Backdrop(), kBackdropAlpha);
}

void Pager::Show(bool pLogic, std::string_view pContentKey, bool pCloseInit, Callback callback) {
  // This overload treats its text as a localization key.
  closeInit = pCloseInit;
  Show(pLogic, true, pContentKey, std::move(callback));
}

void Pager::Click() {
  if (closing || destroyed_) return;
  // The callback may close or replace this pager: keep what is needed before running it.
  Callback callback = mCallback;
  // With logic false a tap only runs the callback and the pager stays open.
  const bool closeAfter = logic;
  if (callback) callback();
  if (closeAfter && !destroyed_) Close();
}

void Pager::Close() {
  // Only a finished teardown blocks this, not a flight under way: closing during the flight ends
  // it early.
  if (destroyed_) return;
  closing = true;
  engine().SetTimeScale(1);
  ui::SetAlpha(Backdrop(), 0);
  Destroy();
}

void Pager::CloseToBriefcase() {
  if (destroyed_ || closing) return;
  closing = true;
  auto& tweens = engine().tweens();
  eng::GameObject* self = &gameObject();
  if (contentRectTransform) {
    // Towards the panel's top-right corner, where the briefcase is.
    const eng::Vec2 size = gameObject().transform.size;
    // Half the panel's size from its centre: an 800 by 600 panel gives (400, 300).
    const eng::Vec2 corner{size.x * 0.5f, size.y * 0.5f};
    tweens.MoveLocal(contentRectTransform, corner, kToBriefcase).SetId(kEffectId);
    tweens.Scale(contentRectTransform, 0.f, kToBriefcase).SetId(kEffectId);
  }
  // The callback runs as the flight starts, while the object and the modal flags last until the
  // delayed Destroy 0.6 seconds later.
  if (mCallback) mCallback();
  ui::FadeAlpha(tweens, Backdrop(), 0, kToBriefcase).SetId(kEffectId);
  tweens.DelayedCall(kToBriefcase, [this] { Destroy(); }).SetTarget(self).SetId(kEffectId);
}

void Pager::Destroy() {
  // A delayed call arriving after another route has closed the pager ends here.
  if (destroyed_) return;
  destroyed_ = true;
  closing = false;
  General::ShowingModal = false;
  showing = false;
  world().Destroy(&gameObject());
}

void Pager::OnClickMoreHints() {
  if (destroyed_ || closing) return;
  GetInventoryHost().PlaySound(SoundFx::ButtonClick);
  Callback more = moreHintsCallback;
  // Teardown comes before the callback, so a panel the callback opens can raise ShowingModal
  // without this pager lowering it again.
  Destroy();
  if (more) more();
}

void Pager::DisableMoreHints() { ui::SetActive(moreHints, false); }

}  // namespace game
