#pragma once
// What a Tweener animates: a value read once when the tween starts and written as it runs.
#include <functional>
#include <utility>

#include "engine/core/math.h"

namespace eng {

class ValueTrack {
 public:
  virtual ~ValueTrack() = default;
  // The tween starts (after its delay, or when its sequence reaches it): read start values.
  virtual void Capture() {}
  // Eased progress: 0 at the start, 1 at the end; Back and Elastic eases go beyond.
  virtual void Apply(float eased) = 0;
};

// From a fixed value, or from what `get` reads when the tween starts, to `to`.
template <class T>
class LerpTrack final : public ValueTrack {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  LerpTrack(T from, T to, Setter set) : from_(from), to_(to), set_(std::move(set)) {}
  LerpTrack(Getter get, T to, Setter set) : get_(std::move(get)), to_(to), set_(std::move(set)) {}

  void Capture() override {
    if (get_) from_ = get_();
  }
  void Apply(float eased) override {
    if (!set_) return;
    // The ends exactly, not within a rounding error of them.
    if (eased == 0.f) set_(from_);
    else if (eased == 1.f) set_(to_);
    else set_(Lerp(from_, to_, eased));
  }

 private:
  Getter get_;
  T from_{};
  T to_{};
  Setter set_;
};

}  // namespace eng
