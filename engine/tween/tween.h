#pragma once
// Tween: the timing every tween and sequence shares. A delay (once, before the first cycle),
// a cycle length, loops (restart or yoyo, -1 = endless), the clock it follows, an id, an
// optional target object it lives and dies with, and its update and completion callbacks.
// Subclasses say what a position in the cycle means: Tweener applies a value, Sequence
// drives its steps.
//
// Game code holds TweenHandle / SequenceHandle (tween_handle.h), never these objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace eng {

enum class LoopType {
  Restart,  // every cycle plays from the start again
  Yoyo,     // every other cycle plays backwards
};

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- configuration (before the tween starts; a sequence's steps take their timing from it)
  void SetId(std::string id) { id_ = std::move(id); }
  const std::string& id() const { return id_; }
  void SetDelay(float seconds);
  // loops < 0: endless; 0 and 1: once.
  void SetLoops(int loops, LoopType type = LoopType::Restart);
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  // Follow the unscaled clock (runs while the game's time scale is 0). Steps of a sequence
  // follow their sequence's clock.
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  bool unscaled() const { return unscaled_; }
  // Lives and dies with `target`: once it is destroyed the tween is killed without completing
  // (a step of a sequence turns inert and the sequence goes on). nullptr: no target.
  void SetTarget(GameObject* target);
  // A target that is gone from the start (a tween asked for on a missing object).
  void MarkTargetMissing();
  // The target, or nullptr when there is none or it is gone.
  GameObject* target() const;
  bool hasTarget() const { return hasTarget_; }
  bool TargetGone() const;
  void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
  void OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }

  double duration() const { return duration_; }  // one cycle, in seconds
  double FullDuration() const;                    // delay and every cycle; infinity when endless
  double position() const { return position_; }   // seconds since it began, delay included

  // --- state
  bool started() const { return started_; }     // past its delay: start values captured
  bool completed() const { return completed_; }
  bool nested() const { return parent_ != nullptr; }
  // Not killed, not completed, target alive, and the same holds for its sequence.
  bool IsActive() const;
  // A top-level tween that the manager drops: killed, or completed.
  bool finished() const { return killed_ || completed_; }

  // --- control of a top-level tween (a step of a sequence is controlled by its sequence)
  // Moves the clock on by `dt` seconds: applies values and runs callbacks on the way.
  void Advance(double dt);
  // Stops where it is; no completion.
  void Kill();
  // Jumps to the end and runs the completions on the way (a sequence's remaining steps and
  // callbacks in order). An endless loop ends at the end of its current cycle. A tween whose
  // target is gone is only killed.
  void Complete();

 protected:
  void SetDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
  // Killed, asked to complete, target gone, or the same for its sequence: stop what you do.
  bool Stopped() const;

  // Subclass hooks. Positions are on the cycle's timeline, 0..duration() (a yoyo's
  // backward cycle runs from duration() down to 0).
  virtual void Startup() {}                          // first reached: capture start values
  virtual void Play(double from, double to) = 0;     // moving, with callbacks when forward
  virtual void Place(double at) = 0;                 // jumping, silently
  virtual void PlaceStart() = 0;                     // back before the start, silently
  virtual void RestartCycle() {}                     // a restart loop begins its next cycle
  virtual bool HasInnerEvents() const { return false; }  // needs every cycle played through

 private:
  friend class Sequence;
  struct CycleState {
    int64_t cycle;
    double x;  // seconds into the cycle
    bool end;  // at the end of the last cycle
  };
  CycleState StateAt(double position) const;
  double TimelinePos(int64_t cycle, double x) const;
  // Forward: plays through, callbacks run. Backward: jumps silently.
  void Goto(double position);
  void SeekSilently(double position);
  void Rewind();
  void PlayTo(int64_t cycle, double x);
  void Begin();
  void Finish();

  std::string id_;
  double delay_ = 0;
  double duration_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool hasTarget_ = false;
  ObjectHandle target_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;

  Tween* parent_ = nullptr;  // the sequence that owns this step
  double position_ = 0;
  int64_t cycle_ = 0;
  double inCycle_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool busy_ = false;               // inside its own Advance or Complete
  bool completeRequested_ = false;  // Complete() called from its own callback
};

// A tween that animates nothing: a delayed call, or a callback step of a sequence.
class Timer final : public Tween {
 public:
  explicit Timer(double seconds) { SetDuration(seconds); }

 private:
  void Play(double, double) override {}
  void Place(double) override {}
  void PlaceStart() override {}
};

}  // namespace eng
