#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/tween/tween_timing.h"

namespace eng {

Tweener::Tweener(std::unique_ptr<ValueTrack> track, double duration, Ease ease)
    : track_(std::move(track)), ease_(ease) {
  SetDuration(duration);
}

void Tweener::Startup() {
  if (track_ && !TargetGone()) track_->Capture();
}

void Tweener::Play(double /*from*/, double to) { ApplyAt(to); }

void Tweener::Place(double at) { ApplyAt(at); }

void Tweener::PlaceStart() { ApplyProgress(0); }

void Tweener::ApplyAt(double at) {
  ApplyProgress(duration() > tween::kEpsilon ? at / duration() : 1.0);
}

void Tweener::ApplyProgress(double progress) {
  // The target may have gone since the step began; its track must not touch it.
  if (!track_ || TargetGone()) return;
  track_->Apply(EaseValue(ease_, static_cast<float>(std::clamp(progress, 0.0, 1.0))));
}

}  // namespace eng
