/*
 * Runs the two-button panels and the hover colours of their buttons. Create builds a panel from
 * its resource, Awake finds its texts and buttons, and Show stores the two actions and raises the
 * flags. A click then moves its action out, closes the panel and only afterwards runs the action,
 * while the back key closes without running either. The base class does nearly all the work; the
 * derived classes supply the object name, their own Showing flag and the captions.
 */
#include "game/flow/confirm_modal.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "game/flow/flow_links.h"
#include "game/hud/named_objects.h"
#include "game/localization/string_tools.h"
#include "game/state/general.h"

namespace game {

CASEWORK_COMPONENT(GenericUIModal);
CASEWORK_COMPONENT(MissionModal);
CASEWORK_COMPONENT(PanelButtonHover);

namespace {

// Returns nullptr when the resource cannot be built or lacks the component. In the second case the
// new object is destroyed, so no panel without behaviour is left on screen.
template <class T>
T* CreatePanel(const char* prefab, const char* name) {
  eng::GameObject* object = NamedObjects::Instantiate(prefab, name);
  if (!object) return nullptr;
  T* panel = object->GetComponent<T>();
  if (!panel) {
    eng::log::Error(prefab, " has no ", name, " component");
    object->world().Destroy(object);
  }
  return panel;
}

template <class T>
void DescribeConfirm(eng::TypeBuilder<T>& t) {
  t.Method("OnClickPositive", &T::OnClickPositive)
      .Method("OnClickNegative", &T::OnClickNegative)
      .Method("HideNegButton", &T::HideNegButton)
      .Method("CenterPosbutton", &T::CenterPosbutton)
      .Method("Close", &T::Close)
      .Method("Destroy", &T::Destroy)
      .Method("ClickMoreSeasonsLink", &T::ClickMoreSeasonsLink);
}

}  // namespace

// ---------------------------------------------------------------- both panels

void ConfirmModal::Awake() {
  eng::ParseHexColor(kHighlight, redcolor);
  gameObject().name = ObjectName();
  eng::GameObject& root = gameObject();
  title = FlowLinks::TextOf(&root, "Title");
  body = FlowLinks::TextOf(&root, "Body");
  // A button may stand in a frame (its outline): the frame is what moves and hides.
  buttonPos = root.FindDeep("ButtonPosFrame");
  if (!buttonPos) buttonPos = root.FindDeep("ButtonPos");
  buttonNeg = root.FindDeep("ButtonNegFrame");
  if (!buttonNeg) buttonNeg = root.FindDeep("ButtonNeg");
}

void ConfirmModal::ShowTexts(std::string_view pTitle, std::string_view pBody) {
  if (title) title->text = StringTools::GetString(pTitle);
  if (body) body->text = StringTools::GetString(pBody);
}

// Either action may be empty; its button then only closes the panel.
void ConfirmModal::Show(std::function<void()> posCallback, std::function<void()> negCallback) {
  possitiveCallback = std::move(posCallback);
  negativeCallback = std::move(negCallback);
  General::ShowingModal = true;
  ShowingFlag() = true;
}

void ConfirmModal::OnClickPositive() {
  if (closed_) return;
  FlowLinks::PlayClick(SoundFx::ButtonSwitch1);
  // The action may open the next panel or leave the scene: close this one first.
  std::function<void()> action = std::move(possitiveCallback);
  Close();
  if (action) action();
}

void ConfirmModal::OnClickNegative() {
  if (closed_) return;
  FlowLinks::PlayClick(SoundFx::ButtonSwitch2);
  // Moved into a local so that it does not depend on the panel, which Close is about to destroy.
  std::function<void()> action = std::move(negativeCallback);
  Close();
  if (action) action();
}

void ConfirmModal::ButtonPointerEnter(eng::Text* text) {
  if (!text) return;
  FlowLinks::PlayClick(SoundFx::MouseOver);
  if (eng::GameObject* button = text->gameObject().parent()) {
    if (eng::Image* image = button->GetComponent<eng::Image>()) image->color = redcolor;
  }
  text->color = eng::Color::Black();
}

void ConfirmModal::ButtonPointerExit(eng::Text* text) {
  if (!text) return;
  if (eng::GameObject* button = text->gameObject().parent()) {
    // At rest the button's image has zero alpha, so only the red caption shows; hovering swaps
    // this for a red plate with black text.
    if (eng::Image* image = button->GetComponent<eng::Image>()) image->color = {1, 1, 1, 0};
  }
  text->color = redcolor;
}

void ConfirmModal::HideNegButton() {
  if (buttonNeg) buttonNeg->SetActive(false);
}

void ConfirmModal::CenterPosbutton() {
  if (buttonPos) buttonPos->transform.position.x = 0;
}

void ConfirmModal::Close() {
  Destroy();
  // ShowingFlag is virtual and reaches the static flag of the actual panel class, so closing one
  // kind leaves the other's flag alone. It is cleared even when Destroy has already run and
  // returns early.
  ShowingFlag() = false;
}

void ConfirmModal::Destroy() {
  if (closed_) return;
  // Guards the steps below against a second call, which could otherwise reset the clock or the
  // modal flag after another panel has set them.
  closed_ = true;
  General::ShowingModal = false;
  engine().SetTimeScale(1);
  world().Destroy(&gameObject());
}

void ConfirmModal::ClickMoreSeasonsLink() { FlowLinks::Open(WebPage::OtherGames); }

void ConfirmModal::Update() {
  if (closed_ || !FlowLinks::BackKeyReleased()) return;
  // Unscaled time is used because it keeps running while a panel is up with game time stopped.
  backKeyClosedAt = time().unscaledTime;
  Close();  // no action: the back key only dismisses
}

// ---------------------------------------------------------------- GenericUIModal

GenericUIModal* GenericUIModal::Create() { return CreatePanel<GenericUIModal>(kPrefab, kName); }

void GenericUIModal::Awake() {
  // Has to run first: it finds the buttons under which the captions are looked up.
  ConfirmModal::Awake();
  if (buttonPos) butPositiveText = FlowLinks::TextOf(buttonPos, "Text");
  if (buttonNeg) butNegativeText = FlowLinks::TextOf(buttonNeg, "Text");
}

void GenericUIModal::Show(std::string_view pTitle, std::string_view pBody, std::function<void()> posCallback) {
  Show(pTitle, pBody, "yes", "no", std::move(posCallback), nullptr);
  // Both buttons stay: "no" simply closes.
  if (buttonNeg) buttonNeg->SetActive(true);
}

void GenericUIModal::Show(std::string_view pTitle, std::string_view pBody, std::string_view pButTextPositive,
                          std::string_view pButTextNegative, std::function<void()> posCallback,
                          std::function<void()> negCallback) {
  // Tested before the callbacks are moved away, since a moved-from std::function can no longer be
  // relied on to tell whether it held an action.
  const bool noAction = !posCallback && !negCallback;
  ConfirmModal::Show(std::move(posCallback), std::move(negCallback));
  ShowTexts(pTitle, pBody);
  if (butPositiveText) butPositiveText->text = StringTools::GetString(pButTextPositive);
  if (butNegativeText) butNegativeText->text = StringTools::GetString(pButTextNegative);
  if (noAction) {
    HideNegButton();
    CenterPosbutton();
  }
}

void GenericUIModal::Describe(eng::TypeBuilder<GenericUIModal>& t) { DescribeConfirm(t); }

// ---------------------------------------------------------------- MissionModal

MissionModal* MissionModal::Create() { return CreatePanel<MissionModal>(kPrefab, kName); }

void MissionModal::Show(std::string_view pTitle, std::string_view pBody, std::function<void()> posCallback,
                        std::function<void()> negCallback) {
  ConfirmModal::Show(std::move(posCallback), std::move(negCallback));
  ShowTexts(pTitle, pBody);
}

void MissionModal::Describe(eng::TypeBuilder<MissionModal>& t) { DescribeConfirm(t); }

// ---------------------------------------------------------------- hover

ConfirmModal* PanelButtonHover::Panel() const {
  // Climbs from the parent to the nearest panel, so a button may sit at any depth, in a frame or
  // not. Asking for the base type serves both kinds of panel; with none above, hovering does
  // nothing.
  for (eng::GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (auto* panel = o->GetComponent<ConfirmModal>()) return panel;
  }
  return nullptr;
}

void PanelButtonHover::OnPointerEnter(const eng::PointerEventData&) {
  if (ConfirmModal* panel = Panel()) panel->ButtonPointerEnter(FlowLinks::TextOf(&gameObject(), "Text"));
}

void PanelButtonHover::OnPointerExit(const eng::PointerEventData&) {
  if (ConfirmModal* panel = Panel()) panel->ButtonPointerExit(FlowLinks::TextOf(&gameObject(), "Text"));
}

}  // namespace game
