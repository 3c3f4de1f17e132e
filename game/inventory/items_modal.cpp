/*
 * Shows one item in a panel, reports the player's answer through callbacks and takes the panel
 * down again. Show stores the callbacks, fills in the picture and texts and raises the two modal
 * flags. The positive button, Escape, or the negative button without a callback leads to Close,
 * which lowers the flags and destroys the object. Parts are looked up by path at each use, and one
 * that is not found is skipped. The button component passes hovering up to the panel, which does
 * the recolouring.
 */
#include "game/inventory/items_modal.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/item_pictures.h"
#include "game/localization/string_tools.h"
#include "game/localization/upper_case.h"
#include "game/state/general.h"

namespace game {

CASEWORK_COMPONENT(ItemsModal);
CASEWORK_COMPONENT(ItemsModalButton);

namespace {

constexpr const char* kPositive = "Window/ButtonPositive";
constexpr const char* kNegative = "Window/ButtonNegative";
// White with alpha 0: the button's image is invisible until the pointer enters.
constexpr eng::Color kIdleButton{1, 1, 1, 0};

// Only the alpha changes, so the backdrop keeps the colour set in the resource.
void SetBackdrop(eng::GameObject* panel, float alpha) {
  if (!panel) return;
  if (auto* image = panel->GetComponent<eng::Image>()) image->color.a = alpha;
}

}  // namespace

eng::GameObject* ItemsModal::Part(std::string_view path) const { return gameObject().Find(path); }

eng::Text* ItemsModal::TextOf(std::string_view path) const {
  eng::GameObject* part = Part(path);
  return part ? part->GetComponent<eng::Text>() : nullptr;
}

void ItemsModal::Awake() {
  gameObject().name = kName;
  for (const char* button : {kPositive, kNegative}) {
    // Both buttons start in the look they have after the pointer leaves, so no separate initial
    // colours are needed.
    if (eng::Text* caption = TextOf(std::string(button) + "/Text")) ButtonPointerExit(caption);
  }
}

void ItemsModal::Show(std::string_view item, std::string_view pTitle, std::string_view pBody,
                      std::string_view pButTextPositive, std::string_view pButTextNegative, Callback posCallback,
                      Callback negCallback) {
  // Must be worked out before the moves below, because a moved-from std::function no longer tells
  // whether a callback was given.
  const bool withoutCallbacks = !posCallback && !negCallback;
  positive_ = std::move(posCallback);
  negative_ = std::move(negCallback);
  if (eng::GameObject* icon = Part("Window/Icon")) {
    if (auto* image = icon->GetComponent<eng::Image>()) image->sprite = ItemPictures::ItemSprite(item);
  }
  if (eng::Text* title = TextOf("Window/Title")) title->text = ToUpperText(pTitle);
  if (eng::Text* body = TextOf("Window/Body")) body->text = std::string(pBody);
  if (eng::Text* caption = TextOf(std::string(kPositive) + "/Text")) caption->text = std::string(pButTextPositive);
  if (eng::Text* caption = TextOf(std::string(kNegative) + "/Text")) caption->text = std::string(pButTextNegative);
  SetBackdrop(Part("Panel"), kBackdropAlpha);
  General::ShowingModal = true;
  Showing = true;
  if (withoutCallbacks) {
    if (eng::GameObject* negative = Part(kNegative)) negative->SetActive(false);
    // With the other button hidden, x = 0 puts the remaining one in the middle.
    if (eng::GameObject* positive = Part(kPositive)) positive->transform.position.x = 0;
  }
}

// A null posCallback leaves both callbacks empty, so the full Show then hides "No" and centres
// "Yes".
void ItemsModal::Show(std::string_view item, std::string_view pTitle, std::string_view pBody, Callback posCallback) {
  Show(item, pTitle, pBody, StringTools::GetString("Yes"), StringTools::GetString("No"), std::move(posCallback),
       nullptr);
}

void ItemsModal::OnClickPositive() {
  if (closed_) return;
  GetInventoryHost().PlaySound(SoundFx::ButtonSwitch1);
  // The callback runs while the panel is still up. If it calls Close itself, the Close below
  // returns at its closed_ check.
  if (positive_) positive_();
  Close();
}

void ItemsModal::OnClickNegative() {
  if (closed_) return;
  GetInventoryHost().PlaySound(SoundFx::ButtonClick);
  // A negative callback takes over the decision: the panel stays open, and the button can be
  // clicked again, until something calls Close.
  if (negative_) {
    negative_();
  } else {
    Close();
  }
}

void ItemsModal::Close() {
  if (closed_) return;
  // Set before anything else, so a second call, even one made from within the steps below, does
  // not repeat the teardown.
  closed_ = true;
  SetBackdrop(Part("Panel"), 0);
  world().Destroy(&gameObject());
  General::ShowingModal = false;
  Showing = false;
  // Closing a panel also dismisses a shout or line that is showing.
  InventoryHost& hud = GetInventoryHost();
  if (hud.IsDialogShowing()) hud.ClickEmpty();
}

void ItemsModal::ButtonPointerEnter(eng::Text* text) {
  if (!text) return;
  GetInventoryHost().PlaySound(SoundFx::MouseOver);
  if (eng::GameObject* button = text->gameObject().parent()) {
    if (auto* image = button->GetComponent<eng::Image>()) image->color = highlightColor;
  }
  text->color = eng::Color::Black();
}

// Undoes ButtonPointerEnter: the image goes back to transparent and the caption to the highlight
// colour. Awake also uses it for the first look.
void ItemsModal::ButtonPointerExit(eng::Text* text) {
  if (!text) return;
  if (eng::GameObject* button = text->gameObject().parent()) {
    if (auto* image = button->GetComponent<eng::Image>()) image->color = kIdleButton;
  }
  text->color = highlightColor;
}

void ItemsModal::Update() {
  // Escape goes straight to Close, so neither callback runs and no click sound is played.
  if (engine().input().GetKeyUp(eng::keys::Escape)) Close();
}

namespace {

// May return null when the button has no "Text" child or the child has no text component; both
// hover methods of the panel accept that and do nothing.
eng::Text* CaptionOf(const eng::GameObject& button) {
  const eng::GameObject* text = button.Child("Text");
  return text ? text->GetComponent<eng::Text>() : nullptr;
}

}  // namespace

void ItemsModalButton::OnPointerEnter(const eng::PointerEventData&) {
  // The panel is searched for among the parents at each event, so the button needs no stored link
  // to it.
  if (auto* modal = gameObject().GetComponentInParent<ItemsModal>()) modal->ButtonPointerEnter(CaptionOf(gameObject()));
}

void ItemsModalButton::OnPointerExit(const eng::PointerEventData&) {
  if (auto* modal = gameObject().GetComponentInParent<ItemsModal>()) modal->ButtonPointerExit(CaptionOf(gameObject()));
}

}  // namespace game
