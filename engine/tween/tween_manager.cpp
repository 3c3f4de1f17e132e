/*
 * Owns the top-level tweens in one list and moves them once per Update. Factory calls append to
 * that list, and kill calls only mark tweens as stopped. Entries leave it in one place, the sweep
 * at the end of Update, so callbacks can start and kill tweens while the loop is running.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweener.h"

namespace eng {
namespace {

// NaN, infinite and negative steps become 0, which Advance ignores.
float Step(float dt) { return std::isfinite(dt) && dt > 0 ? dt : 0.f; }

float Seconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  log::Warning("Tween ", what, ": a duration of ", seconds, " s is taken as 0");
  return 0;
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Update(const GameTime& time) {
  assert(!updating_ && "TweenManager::Update called from inside a tween callback");
  // Where assert is compiled out, a nested call returns here; its sweep would otherwise shrink the
  // list under the outer loop.
  if (updating_) return;
  updating_ = true;
  const float scaled = Step(time.deltaTime);
  const float unscaled = Step(time.unscaledDeltaTime);
  // Tweens made by callbacks land past `count` and first move on the next Update.
  const size_t count = tweens_.size();
  // Goes by index, since a callback's push_back may reallocate the list and invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];  // kept alive through its callbacks
    if (t->nested() || t->finished()) continue;
    if (t->TargetGone()) {
      t->Kill();
      continue;
    }
    t->Advance(t->unscaled() ? unscaled : scaled);
  }
  // Steps now live in their sequences; finished and killed tweens go.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->nested() || t->finished(); });
  updating_ = false;
}

TweenHandle TweenManager::AddTweener(GameObject* target, bool targetRequired, std::unique_ptr<ValueTrack> track,
                                     float duration, const char* what) {
  auto t = std::make_shared<Tweener>(std::move(track), Seconds(duration, what), defaultEase);
  if (target) {
    // An expired handle would make the target count as gone at once, and the tween would die
    // without moving.
    assert(!target->Handle().expired() && "tween targets are objects made by the World");
    t->SetTarget(target);
  } else if (targetRequired) {
    log::Warning("Tween ", what, " on a missing object: nothing moves");
    t->MarkTargetMissing();
  }
  tweens_.push_back(t);
  return TweenHandle(t);
}

TweenHandle TweenManager::Custom(GameObject* target, std::unique_ptr<ValueTrack> track, float duration) {
  return AddTweener(target, false, std::move(track), duration, "Custom");
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  // The wait is the timer's duration and fn its completion, so 0 seconds still waits for the next
  // Update with a positive step.
  auto t = std::make_shared<Timer>(Seconds(seconds, "DelayedCall"));
  t->OnComplete(std::move(fn));
  t->SetUnscaled(unscaled);
  tweens_.push_back(t);
  return TweenHandle(t);
}

SequenceHandle TweenManager::NewSequence() {
  auto s = std::make_shared<Sequence>();
  tweens_.push_back(s);
  return SequenceHandle(s);
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  // Collected first: completions may start or kill tweens while this runs.
  std::vector<std::shared_ptr<Tween>> hits;
  // Running leaves out steps of sequences, and tweens already stopped but not yet swept.
  for (const auto& t : tweens_) {
    if (Running(*t) && match(*t)) hits.push_back(t);
  }
  int stopped = 0;
  for (const auto& t : hits) {
    if (t->finished()) continue;  // a completion before it already stopped it
    // For a tween whose own callback is running, this only records the request, and Advance
    // completes it afterwards. It is counted all the same.
    if (complete) t->Complete();
    else t->Kill();
    ++stopped;
  }
  return stopped;
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.id() == id; }, complete);
}

int TweenManager::KillTarget(const GameObject* target, bool complete) {
  // target() is also null for tweens without a target, so a null argument would match all of
  // those.
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

// Tweens without an id are stopped too, unless the list names their empty id.
int TweenManager::KillAllExcept(std::initializer_list<std::string_view> keepIds, bool complete) {
  return KillWhere(
      [keepIds](const Tween& t) { return std::find(keepIds.begin(), keepIds.end(), t.id()) == keepIds.end(); },
      complete);
}

// Finish sets completed_ before its callback, so a tween's own OnComplete no longer finds it here.
bool TweenManager::IsTweening(std::string_view id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const std::shared_ptr<Tween>& t) { return Running(*t) && t->id() == id; });
}

bool TweenManager::IsTweeningTarget(const GameObject* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const std::shared_ptr<Tween>& t) { return Running(*t) && t->target() == target; });
}

// Tweens still waiting out their delay count as running.
int TweenManager::Count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) { return Running(*t); }));
}

}  // namespace eng
