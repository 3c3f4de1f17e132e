#pragma once
// Handles to tweens and sequences: what game code keeps and chains calls on.
//
//   tweens.MoveLocalY(panel, -1200, 0.35f).SetEase(Ease::InSine).SetId("inventory")
//       .OnComplete([this] { movingInventory = false; });
//   auto seq = tweens.NewSequence().SetId("item_sequence_pick");
//   seq.Append(fadeIn).Join(otherFadeIn).AppendInterval(2).AppendCallback([] { ... });
//
// A handle does not keep its tween alive. Once the tween finished or was killed, every call
// on the handle does nothing and IsActive() is false, so a handle kept in a field is always
// safe to use. Handles are cheap to copy.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {

class Sequence;

class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

  // Running: not finished, not killed, its target alive.
  bool IsActive() const;
  // Stops it; with `complete` it first jumps to the end and runs its completion. A step of a
  // sequence is stopped with its sequence (a warning is logged).
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

 protected:
  std::weak_ptr<Tween> tween_;
};

// The settings both kinds share; each returns the handle so calls chain.
template <class Self>
class TweenOptions : public TweenRef {
 public:
  using TweenRef::TweenRef;

  Self& SetId(std::string id) {
    if (auto t = Lock()) t->SetId(std::move(id));
    return self();
  }
  // Seconds before it starts (once, not per loop). Start values are read after the delay.
  Self& SetDelay(float seconds) {
    if (auto t = Lock()) t->SetDelay(seconds);
    return self();
  }
  // loops -1: endless.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    if (auto t = Lock()) t->SetLoops(loops, type);
    return self();
  }
  // On the unscaled clock: runs while the game is paused (time scale 0).
  Self& SetUnscaled(bool unscaled = true) {
    if (auto t = Lock()) t->SetUnscaled(unscaled);
    return self();
  }
  // Dies with this object (destroyed: killed without completing). nullptr: no target.
  Self& SetTarget(GameObject* target) {
    if (auto t = Lock()) t->SetTarget(target);
    return self();
  }
  // Runs once at the end (each cycle of the sequence it is a step of).
  Self& OnComplete(std::function<void()> fn) {
    if (auto t = Lock()) t->OnComplete(std::move(fn));
    return self();
  }
  // Runs after every step of the clock that moved it.
  Self& OnUpdate(std::function<void()> fn) {
    if (auto t = Lock()) t->OnUpdate(std::move(fn));
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class TweenHandle : public TweenOptions<TweenHandle> {
 public:
  using TweenOptions::TweenOptions;
  // Ignored by delayed calls.
  TweenHandle& SetEase(Ease ease);
};

class SequenceHandle : public TweenOptions<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence);

  // A step must be a fresh tween (made this frame, not yet run). It leaves the manager's
  // list and runs as part of the sequence; its id and clock are the sequence's.
  SequenceHandle& Append(const TweenRef& step);
  SequenceHandle& Join(const TweenRef& step);
  SequenceHandle& Insert(float at, const TweenRef& step);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> fn);
  SequenceHandle& InsertCallback(float at, std::function<void()> fn);
  // One cycle, in seconds (0 when gone).
  float Duration() const;

 private:
  std::shared_ptr<Sequence> LockSequence() const;
};

}  // namespace eng
