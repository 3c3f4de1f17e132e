#include "engine/tween/sequence.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/tween/tween_timing.h"

namespace eng {

Sequence::~Sequence() {
  // A handle may still hold a step for a moment; it must not reach back into this.
  for (auto& s : steps_) s.tween->parent_ = nullptr;
}

bool Sequence::CanTake(const std::shared_ptr<Tween>& step) const {
  if (locked_) {
    assert(!"a sequence cannot change once it started or is inside another sequence");
    log::Error("Tween sequence: a step was added after the sequence started; ignored");
    return false;
  }
  if (!step) {
    // The tween already finished or was killed before it was added.
    log::Warning("Tween sequence: a step that no longer exists was not added");
    return false;
  }
  if (step.get() == this || step->nested() || step->started() || step->position() > 0 || step->finished()) {
    assert(!"a sequence step must be a fresh tween that is in no other sequence");
    log::Error("Tween sequence: a running, finished or already nested tween cannot be a step; ignored");
    return false;
  }
  return true;
}

bool Sequence::Add(double at, const std::shared_ptr<Tween>& step) {
  if (!CanTake(step)) return false;
  if (step->loops_ < 0) {
    log::Warning("Tween sequence: an endless step plays once");
    step->loops_ = 1;
  }
  if (auto* inner = dynamic_cast<Sequence*>(step.get())) inner->locked_ = true;
  step->parent_ = this;
  at = std::max(at, 0.0);
  steps_.push_back({at, step});
  SetDuration(std::max(duration(), at + step->FullDuration()));
  return true;
}

bool Sequence::Append(const std::shared_ptr<Tween>& step) {
  const double at = duration();
  if (!Add(at, step)) return false;
  lastStart_ = at;
  return true;
}

bool Sequence::Join(const std::shared_ptr<Tween>& step) { return Add(lastStart_, step); }

bool Sequence::Insert(double at, const std::shared_ptr<Tween>& step) {
  if (!Add(at, step)) return false;
  lastStart_ = std::max(at, 0.0);
  return true;
}

bool Sequence::AppendInterval(double seconds) {
  if (locked_) return CanTake(nullptr);
  if (seconds > 0) SetDuration(duration() + seconds);
  return true;
}

bool Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(duration(), std::move(fn)); }

bool Sequence::InsertCallback(double at, std::function<void()> fn) {
  auto call = std::make_shared<Timer>(0);
  call->OnComplete(std::move(fn));
  return Add(at, call);
}

void Sequence::Startup() {
  locked_ = true;
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.start < b.start; });
}

void Sequence::Visit(double at) {
  for (const Step& s : steps_) {
    if (s.start > at + tween::kEpsilon) break;
    Tween& step = *s.tween;
    const double full = step.FullDuration();
    const double local = std::clamp(at - s.start, 0.0, full);
    if (step.completed() && local + tween::kEpsilon >= full) continue;  // done: leave it be
    step.Goto(local);
    if (Stopped()) return;
  }
}

void Sequence::Play(double from, double to) {
  if (to + tween::kEpsilon < from) {
    Place(to);  // backward half of a yoyo: values only
    return;
  }
  // Stop at every step end inside the frame, so completions run in time order and each
  // step's start values are read after the steps before it have finished.
  // The first stop may be `from` itself, for callbacks that fall right on it.
  double cur = from;
  double after = from - tween::kEpsilon;
  for (size_t pass = 0; pass <= steps_.size() + 1; ++pass) {
    double next = to;
    for (const Step& s : steps_) {
      if (s.tween->completed()) continue;
      const double end = s.start + s.tween->FullDuration();
      if (end > after && end < next - tween::kEpsilon) next = std::max(end, cur);
    }
    Visit(next);
    if (Stopped() || next >= to) return;
    cur = next;
    after = next + tween::kEpsilon;
  }
  Visit(to);
}

void Sequence::Place(double at) {
  // Steps ahead of `at` step back, the latest first, so earlier steps' values win ...
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    const double local = std::min(at - it->start, it->tween->FullDuration());
    if (local < it->tween->position() - tween::kEpsilon) it->tween->SeekSilently(local);
  }
  // ... and steps behind it catch up, the earliest first.
  for (const Step& s : steps_) {
    if (s.start > at + tween::kEpsilon) break;
    const double local = std::min(at - s.start, s.tween->FullDuration());
    if (local > s.tween->position() + tween::kEpsilon) s.tween->SeekSilently(local);
  }
}

void Sequence::PlaceStart() {
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) it->tween->Rewind();
}

}  // namespace eng
