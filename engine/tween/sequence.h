#pragma once
// Sequence: tweens, intervals and callbacks laid on one timeline. Append puts a step after
// everything so far, Join starts it with the last appended step, Insert at a given time.
// A frame's time flows through the steps in time order: a step that ends mid-frame hands
// the rest of the frame to the steps after it, and callbacks and completions run in the
// order their times fall. A looping sequence replays its steps (restart) or plays them
// backwards (yoyo: values only, callbacks run going forward).
//
// Steps are built before the sequence starts; once it started, or was itself appended to
// another sequence, it cannot change. A step's own id and clock are its sequence's; an
// endless step plays once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace eng {

class Sequence final : public Tween {
 public:
  Sequence() = default;
  ~Sequence() override;

  // False (asserted) when the step cannot be taken: the sequence is locked, or the step is
  // running, finished, or already in a sequence.
  bool Append(const std::shared_ptr<Tween>& step);
  bool Join(const std::shared_ptr<Tween>& step);
  bool Insert(double at, const std::shared_ptr<Tween>& step);
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> fn);
  bool InsertCallback(double at, std::function<void()> fn);

  bool locked() const { return locked_; }
  size_t stepCount() const { return steps_.size(); }

 private:
  struct Step {
    double start;
    std::shared_ptr<Tween> tween;
  };
  bool CanTake(const std::shared_ptr<Tween>& step) const;
  bool Add(double at, const std::shared_ptr<Tween>& step);
  // Brings every step reached by `at` there, in start order.
  void Visit(double at);

  void Startup() override;
  void Play(double from, double to) override;
  void Place(double at) override;
  void PlaceStart() override;
  void RestartCycle() override { PlaceStart(); }
  bool HasInnerEvents() const override { return true; }

  std::vector<Step> steps_;
  double lastStart_ = 0;  // where Join starts a step
  bool locked_ = false;
};

}  // namespace eng
