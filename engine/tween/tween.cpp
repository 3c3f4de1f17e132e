#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_timing.h"

namespace eng {

void Tween::SetDelay(float seconds) { delay_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

void Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
}

void Tween::SetTarget(GameObject* target) {
  hasTarget_ = target != nullptr;
  target_ = target ? target->Handle() : ObjectHandle{};
}

void Tween::MarkTargetMissing() {
  hasTarget_ = true;
  target_.reset();
}

GameObject* Tween::target() const {
  if (!hasTarget_) return nullptr;
  auto t = target_.lock();
  return t && !t->IsDestroyed() ? t.get() : nullptr;
}

bool Tween::TargetGone() const { return hasTarget_ && target() == nullptr; }

double Tween::FullDuration() const {
  if (loops_ < 0 && duration_ > tween::kEpsilon) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * std::max(loops_, 1);
}

bool Tween::Stopped() const {
  if (killed_ || completeRequested_ || TargetGone()) return true;
  return parent_ && parent_->Stopped();
}

bool Tween::IsActive() const { return !completed_ && !Stopped(); }

Tween::CycleState Tween::StateAt(double position) const {
  const double t = std::max(0.0, position - delay_);
  // A zero-length tween ends at once, whatever its loops.
  if (duration_ <= tween::kEpsilon) return {0, duration_, true};
  if (loops_ > 0 && t + tween::kEpsilon >= duration_ * loops_) return {loops_ - 1, duration_, true};
  double c = std::floor(t / duration_);
  double x = t - c * duration_;
  if (x + tween::kEpsilon >= duration_) {  // float steps summed a hair short of a cycle's end
    c += 1;
    x = 0;
  }
  return {static_cast<int64_t>(c), std::max(0.0, x), false};
}

double Tween::TimelinePos(int64_t cycle, double x) const {
  return loopType_ == LoopType::Yoyo && cycle % 2 != 0 ? duration_ - x : x;
}

void Tween::Begin() {
  started_ = true;
  cycle_ = 0;
  inCycle_ = 0;
  Startup();
}

void Tween::Finish() {
  completed_ = true;
  if (onComplete_) {
    auto fn = onComplete_;  // the callback may replace it
    fn();
  }
}

void Tween::Goto(double position) {
  if (position < position_) {
    SeekSilently(position);
    return;
  }
  position_ = position;
  if (Stopped() || position + tween::kEpsilon < delay_) return;
  if (!started_) {
    Begin();
    if (Stopped()) return;
  }
  const CycleState to = StateAt(position);
  PlayTo(to.cycle, to.x);
  if (Stopped()) return;
  if (onUpdate_) {
    auto fn = onUpdate_;
    fn();
    if (Stopped()) return;
  }
  if (to.end && !completed_) Finish();
}

void Tween::PlayTo(int64_t cycle, double x) {
  if (cycle == cycle_ || !HasInnerEvents()) {
    // A plain value needs only where it ends up, however many cycles it crossed.
    Play(TimelinePos(cycle_, inCycle_), TimelinePos(cycle, x));
    cycle_ = cycle;
    inCycle_ = x;
    return;
  }
  // Steps and callbacks: finish this cycle, then play every cycle crossed, carrying the rest.
  Play(TimelinePos(cycle_, inCycle_), TimelinePos(cycle_, duration_));
  inCycle_ = duration_;
  if (Stopped()) return;
  int64_t next = cycle_ + 1;
  if (cycle - next > tween::kMaxCyclesPerStep) {
    // A huge step over a short cycle: skip whole cycles, keeping a yoyo's direction.
    next = cycle - tween::kMaxCyclesPerStep;
    if ((next - cycle_) % 2 == 0) ++next;
  }
  for (; next <= cycle; ++next) {
    if (loopType_ == LoopType::Restart) RestartCycle();
    cycle_ = next;
    inCycle_ = 0;
    const double end = next == cycle ? x : duration_;
    Play(TimelinePos(next, 0), TimelinePos(next, end));
    inCycle_ = end;
    if (Stopped()) return;
  }
}

void Tween::SeekSilently(double position) {
  position_ = position;
  if (position + tween::kEpsilon < FullDuration()) completed_ = false;
  if (position + tween::kEpsilon < delay_) {
    if (started_) {
      cycle_ = 0;
      inCycle_ = 0;
      PlaceStart();
    }
    return;
  }
  if (!started_) Begin();
  const CycleState at = StateAt(position);
  cycle_ = at.cycle;
  inCycle_ = at.x;
  Place(TimelinePos(at.cycle, at.x));
}

void Tween::Rewind() {
  position_ = 0;
  completed_ = false;
  if (!started_) return;
  cycle_ = 0;
  inCycle_ = 0;
  PlaceStart();
}

void Tween::Advance(double dt) {
  if (finished() || nested() || busy_) return;
  if (!(dt > 0)) return;
  busy_ = true;
  Goto(position_ + std::min(dt, tween::kMaxStep));
  busy_ = false;
  if (completeRequested_) {
    completeRequested_ = false;
    Complete();
    return;
  }
  if (TargetGone()) {
    killed_ = true;
    return;
  }
  if (!finished() && loops_ < 0 && started_ && cycle_ >= 2) {
    // Endless: keep the clock small, an even number of cycles keeps a yoyo's direction.
    const int64_t shift = cycle_ - cycle_ % 2;
    cycle_ -= shift;
    position_ -= static_cast<double>(shift) * duration_;
  }
}

void Tween::Kill() {
  if (nested()) return;
  killed_ = true;
}

void Tween::Complete() {
  if (nested() || finished()) return;
  if (busy_) {
    completeRequested_ = true;  // finished once the running callback returns
    return;
  }
  busy_ = true;
  // A callback on the way may ask to complete again; each pass only goes further.
  for (int pass = 0; pass < 8; ++pass) {
    completeRequested_ = false;
    if (FullDuration() < std::numeric_limits<double>::infinity()) {
      Goto(FullDuration());
    } else {
      Goto(std::max(position_, delay_));
      if (!Stopped()) PlayTo(cycle_, duration_);
      if (!Stopped() && !completed_) Finish();
    }
    if (!completeRequested_ || killed_ || completed_) break;
  }
  busy_ = false;
  completeRequested_ = false;
  if (!completed_) killed_ = true;  // its target is gone, or a callback killed it
}

}  // namespace eng
