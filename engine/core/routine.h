#pragma once
// Timed routines: C++20 coroutines stepped on the game clock, owned by a component.
//
//   eng::Routine Boy::Scare() {
//     co_await eng::WaitSeconds(1.5f);
//     co_await eng::WaitUntil([this] { return !talking; });
//     co_await OtherRoutine();   // nested routine, resumes this one when done
//   }
//   StartRoutine(Scare());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/time.h"

namespace eng {

class Routine;

// Constructors rather than aggregates: clang 14 has no parenthesised aggregate init.
struct WaitSeconds {
  explicit WaitSeconds(float s, bool onUnscaledClock = false) : seconds(s), unscaled(onUnscaledClock) {}
  float seconds;
  bool unscaled;  // wait on the unscaled clock (runs while paused)
};
struct WaitFrames {
  explicit WaitFrames(int n) : frames(n) {}
  int frames;
};
// Hazard: g++ 12 destroys some temporaries of a co_await expression twice. A condition that
// owns something (a lambda capturing a shared_ptr or a string by value) would be freed twice,
// so conditions may capture only references, pointers and plain values: enforced here.
struct WaitUntil {
  template <class F>
    requires std::is_trivially_destructible_v<F> && std::is_invocable_r_v<bool, F&>
  explicit WaitUntil(F f) : condition(std::move(f)) {}
  std::function<bool()> condition;
};

namespace detail {
struct RoutinePromise;
using RoutineCoro = std::coroutine_handle<RoutinePromise>;

// What a suspended routine waits for.
struct Wait {
  enum class Kind { None, Seconds, Frames, Until, Child } kind = Kind::None;
  double until = 0;  // absolute time on the chosen clock
  bool unscaled = false;
  int frames = 0;
  std::function<bool()> condition;
  RoutineCoro child;
};

struct RoutinePromise {
  Wait wait;
  RoutineCoro parent;  // resumed when this one finishes (nested co_await)
  bool done = false;
  const GameTime* clock = nullptr;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept {
    done = true;
    return {};
  }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }

  std::suspend_always await_transform(WaitSeconds w);
  std::suspend_always await_transform(WaitFrames w);
  std::suspend_always await_transform(WaitUntil w);
  std::suspend_always await_transform(Routine&& child);
};
}  // namespace detail

// A coroutine object. Moves only; destroying an unstarted Routine frees its frame.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine() = default;
  explicit Routine(detail::RoutineCoro h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  detail::RoutineCoro Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void Reset();
  detail::RoutineCoro handle_;
};

using RoutineId = uint64_t;

// Steps every running routine once per frame. Owned by the World.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait, now. `owner` is an opaque key for StopOwner.
  RoutineId Start(const void* owner, Routine routine);
  void Stop(RoutineId id);
  void StopOwner(const void* owner);
  bool IsRunning(RoutineId id) const;
  size_t Count() const;

  void Tick();

 private:
  struct Entry {
    RoutineId id;
    const void* owner;
    detail::RoutineCoro root;
    bool stopped = false;
  };
  // Resumes the innermost routine of the chain when its wait is over. True when root is done.
  bool Step(detail::RoutineCoro root);
  // After `h` was resumed: starts new children, resumes parents of finished ones.
  static bool Advance(detail::RoutineCoro h);
  static void DestroyChain(detail::RoutineCoro root);

  const GameTime& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace eng
