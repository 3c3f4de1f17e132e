/*
 * Plays one spin-and-pulse, then loads the next scene in the background and holds it briefly
 * before letting it in. ClickPlay starts the tweens and the routine side by side; PlayThenLoad
 * keeps time by its own waits, not by the tweens' end.
 */
#include "game/sample/sample_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"

namespace game {

CASEWORK_COMPONENT(SampleManager);

void SampleManager::Awake() {
  spinner_ = world().Find("Spinner");
  if (eng::GameObject* s = world().Find("Status")) status_ = s->GetComponent<eng::Text>();
}

void SampleManager::SetStatus(const std::string& text) {
  if (status_) status_->text = text;
}

void SampleManager::ClickPlay() {
  // Nothing here resets playing_, so later taps cannot start a second routine and load.
  if (playing_) return;
  playing_ = true;
  SetStatus("Tween running");
  auto& tweens = engine().tweens();
  tweens.Rotate(spinner_, 360, 1.2f, eng::RotateMode::Full).SetEase(eng::Ease::InOutSine).SetId("sample_spin");
  // Two loops of 0.6 s, out and back, fill the 1.2 s of the spin.
  tweens.Scale(spinner_, 1.4f, 0.6f).SetEase(eng::Ease::OutSine).SetLoops(2, eng::LoopType::Yoyo);
  StartRoutine(PlayThenLoad());
}

eng::Routine SampleManager::PlayThenLoad() {
  // Outlasts the 1.2 s tweens by 0.3 s.
  co_await eng::WaitSeconds(1.5f);
  SetStatus("Routine fired");
  auto load = world().LoadSceneAsync("SampleRoom");
  if (!load) co_return;
  // Set before the first wait on the load, so the scene cannot switch early.
  load->allowSceneActivation = false;
  eng::SceneLoad* pending = load.get();  // the local keeps it alive; the wait only looks
  // A failed load also ends the wait; otherwise the routine would hang on progress that never
  // comes.
  co_await eng::WaitUntil([pending] { return pending->progress() >= 0.9f || pending->failed(); });
  SetStatus("Loaded 90%, holding");
  co_await eng::WaitSeconds(0.5f);
  load->allowSceneActivation = true;
}

void SampleManager::ClickBack() { world().LoadScene("Sample"); }

}  // namespace game
