#pragma once
// Tweener: a tween that moves one value (a ValueTrack) along an ease.
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_track.h"

namespace eng {

class Tweener final : public Tween {
 public:
  Tweener(std::unique_ptr<ValueTrack> track, double duration, Ease ease);
  void SetEase(Ease ease) { ease_ = ease; }
  Ease ease() const { return ease_; }

 private:
  void Startup() override;
  void Play(double from, double to) override;
  void Place(double at) override;
  void PlaceStart() override;
  void ApplyAt(double at);
  void ApplyProgress(double progress);

  std::unique_ptr<ValueTrack> track_;
  Ease ease_;
};

}  // namespace eng
