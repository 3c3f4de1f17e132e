// The HUD's message panels: the notification bar, the time-passed panel, the red panel of a lost
// case, and the guilt bar of the case whose record asks for it.
//
// The time-passed and red panels run as the HUD's own routines, not as tweens: rooms kill every
// tween but the banner's when they end, and these panels outlive the room that started them.
#include <string>

#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/ui_alpha.h"
#include "game/state/cases.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"
#include "game/scene/tools_visual.h"

namespace game {
namespace {

constexpr float kRedPanelContinueDelay = 3;
constexpr float kContinueFade = 0.5f;
constexpr float kRedPanelHideDelay = 0.25f;
constexpr int kGuiltBars = 6;

eng::Text* ChildText(eng::GameObject* object, const char* child) {
  eng::GameObject* c = object ? object->Child(child) : nullptr;
  return c ? c->GetComponent<eng::Text>() : nullptr;
}

float GroupAlphaOf(eng::GameObject* object) {
  if (!object) return 0;
  if (auto* group = object->GetComponent<eng::CanvasGroup>()) return group->alpha;
  return ui::AlphaOf(object);
}

void SetGroupAlpha(eng::GameObject* object, float alpha) {
  if (!object) return;
  if (auto* group = object->GetComponent<eng::CanvasGroup>()) {
    group->alpha = alpha;
  } else {
    ui::SetAlpha(object, alpha);
  }
}

// The object's group (or graphics) alpha from where it is to `to` over `seconds` of game time.
eng::Routine FadeOver(eng::GameObject* object, float to, float seconds, const eng::GameTime* clock) {
  const float from = GroupAlphaOf(object);
  float passed = 0;
  while (passed < seconds) {
    co_await eng::WaitFrames{1};
    passed += clock->deltaTime;
    const float t = passed >= seconds ? 1.f : passed / seconds;
    SetGroupAlpha(object, from + (to - from) * t);
  }
  SetGroupAlpha(object, to);
}

}  // namespace

// ---------------------------------------------------------------- notification bar

void HUD::ShowNotibar(std::string_view message, float seconds) {
  sequenceNotibar.Kill();
  eng::Text* text = ChildText(notibar, "Text");
  if (!notibar || !text) return;
  text->text = std::string(message);
  auto& tweens = engine().tweens();
  sequenceNotibar = tweens.NewSequence().SetTarget(notibar);
  sequenceNotibar.Append(tweens.MoveLocal(notibar, {0, 0}, kNotibarSlide))
      .AppendInterval(seconds)
      .Append(tweens.MoveLocal(notibar, {0, 200}, kNotibarSlide));
}

void HUD::HideNotibar(float speed) {
  sequenceNotibar.Kill();
  if (!notibar) return;
  engine().tweens().MoveLocal(notibar, {0, 200}, speed);
}

// ---------------------------------------------------------------- time passed

namespace {

// `callback`, run only while `owner` (when given) still exists and is not going.
std::function<void()> TiedTo(eng::GameObject* owner, std::function<void()> callback) {
  if (!owner || !callback) return callback;
  return [handle = owner->Handle(), callback = std::move(callback)] {
    const std::shared_ptr<eng::GameObject> alive = handle.lock();
    if (alive && !alive->IsDestroyed()) callback();
  };
}

}  // namespace

void HUD::ShowTimePassed(std::string_view value, std::function<void()> middleCallback,
                         std::function<void()> finalCallback, float time, eng::GameObject* owner) {
  StartRoutine(TimePassed(std::string(value), TiedTo(owner, std::move(middleCallback)),
                          TiedTo(owner, std::move(finalCallback)), time));
}

eng::Routine HUD::TimePassed(std::string value, std::function<void()> middle, std::function<void()> final, float time) {
  showingTimePassed = true;
  Tools::HideBackButton();
  eng::Text* message = ChildText(timePassedPanel, "Message");
  if (timePassedPanel) {
    timePassedPanel->SetActive(true);
    for (eng::Graphic* g : timePassedPanel->GetComponents<eng::Graphic>()) g->SetEnabled(true);
    co_await FadeOver(timePassedPanel, 1, kTimePassedFade, &this->time());
  }
  if (message) message->text = value;
  if (middle) middle();
  co_await eng::WaitSeconds{time};
  if (message) message->text.clear();
  if (timePassedPanel) co_await FadeOver(timePassedPanel, 0, kTimePassedFade, &this->time());
  showingTimePassed = false;
  if (timePassedPanel) {
    for (eng::Graphic* g : timePassedPanel->GetComponents<eng::Graphic>()) g->SetEnabled(false);
    timePassedPanel->SetActive(false);
  }
  if (final) final();
}

// ---------------------------------------------------------------- red panel

void HUD::ShowRedPanel() {
  if (!Tools::GetPrefBool(PrefsKeys::ProcessingPolice) || !redPanel) return;
  ui::SetAlpha(redPanel, 1);  // a hidden panel was left transparent
  redPanel->SetActive(true);
  StopRoutine(redPanelRoutine);
  redPanelRoutine = StartRoutine(RedPanelContinue());
}

eng::Routine HUD::RedPanelContinue() {
  co_await eng::WaitSeconds{kRedPanelContinueDelay};
  if (!continuePanel) co_return;
  continuePanel->SetActive(true);
  co_await FadeOver(continuePanel, 1, kContinueFade, &time());
}

void HUD::Hide() { StartRoutine(HideRoutine()); }

eng::Routine HUD::HideRoutine() {
  co_await eng::WaitSeconds{kRedPanelHideDelay};
  StopRoutine(redPanelRoutine);
  redPanelRoutine = 0;
  HideRedPanel();
}

void HUD::HideRedPanel() {
  ui::SetAlpha(redPanel, 0);
  ShowingLost = false;
  ui::SetActive(redPanel, false);
  // The continue text is switched off, so its fade to 0 has nothing to show: end it there.
  SetGroupAlpha(continuePanel, 0);
  ui::SetActive(continuePanel, false);
}

void HUD::ActivateRedPanel() {
  ShowingLost = true;
  if (!redPanel) return;
  ui::SetAlpha(redPanel, 1);
  redPanel->SetActive(true);
}

// ---------------------------------------------------------------- the guilt bar (a case's, by its record)

void HUD::UpdateGuiltUI() {
  if (!emotions) return;
  const int g = Tools::GetPrefInt("Guilt", 0);
  for (int i = 1; i <= kGuiltBars; ++i) {
    if (eng::GameObject* bar = emotions->Child("Bar" + std::to_string(i))) bar->SetActive(false);
  }
  if (g < 0 || g >= kGuiltBars) return;  // 6 proofs and more: no bar at all
  if (eng::GameObject* bar = emotions->Child("Bar" + std::to_string(kGuiltBars - g))) bar->SetActive(true);
}

void HUD::ClickEmotion(int val) {
  Shout("hit.emotion." + std::to_string(val));
  const CaseRecord* record = Cases::Find(Tools::GetCurrentMission());
  if (record && record->hud.emotionTapped) record->hud.emotionTapped();
}

}  // namespace game
