/*
 * Runs coroutines that suspend on time, frames, a condition or a nested routine. Each co_await
 * records its wait in the promise through await_transform. Tick has Step test the innermost wait
 * of an entry and resume that frame; Advance then moves down into new children or back up to
 * parents until it meets a wait that must last or the root ends. An entry owns its root frame, and
 * a parent's wait owns the child frame. While ticking_ is set, entries are only marked as stopped,
 * and Tick frees them at its end.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }

std::suspend_always RoutinePromise::await_transform(WaitSeconds w) {
  wait = {};
  wait.kind = Wait::Kind::Seconds;
  wait.unscaled = w.unscaled;
  // clock is set by Start or by the parent's co_await before the body first runs. At time 10, a
  // wait of 1.5 seconds gives until = 11.5.
  const double now = w.unscaled ? clock->unscaledTime : clock->time;
  wait.until = now + w.seconds;
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitFrames w) {
  wait = {};
  wait.kind = Wait::Kind::Frames;
  wait.frames = w.frames;
  return {};
}

std::suspend_always RoutinePromise::await_transform(WaitUntil w) {
  wait = {};
  wait.kind = Wait::Kind::Until;
  // First tested by a later Step, so even a condition that is already true suspends the routine.
  wait.condition = std::move(w.condition);
  return {};
}

std::suspend_always RoutinePromise::await_transform(Routine&& child) {
  wait = {};
  wait.kind = Wait::Kind::Child;
  // Ownership of the child frame moves into this wait; Advance or DestroyChain frees it from
  // there.
  wait.child = child.Release();
  if (wait.child) {
    wait.child.promise().clock = clock;
    wait.child.promise().parent = RoutineCoro::from_promise(*this);
  }
  return {};
}

}  // namespace detail

void Routine::Reset() {
  if (handle_) handle_.destroy();
  handle_ = {};
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) DestroyChain(e->root);
}

void RoutineScheduler::DestroyChain(detail::RoutineCoro root) {
  // Children are owned by their parent's wait; free innermost first.
  std::vector<detail::RoutineCoro> chain;
  for (auto h = root; h; h = h.promise().wait.kind == detail::Wait::Kind::Child ? h.promise().wait.child : nullptr) {
    chain.push_back(h);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
  auto h = routine.Release();
  // nextId_ begins at 1, so 0 can mean that nothing was started.
  if (!h) return 0;
  h.promise().clock = &clock_;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, owner, h});
  const RoutineId id = entry->id;
  // The routine may start others and make entries_ grow; the Entry sits behind a unique_ptr and
  // does not move.
  Entry* raw = entry.get();
  entries_.push_back(std::move(entry));
  // Runs synchronously up to the first wait, so a routine that never waits finishes here.
  h.resume();
  if (Advance(h)) raw->stopped = true;
  if (!ticking_) {
    std::erase_if(entries_, [](const auto& e) {
      if (!e->stopped) return false;
      DestroyChain(e->root);
      return true;
    });
  }
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id) e->stopped = true;
  }
  // During a tick the frame to free may be the one now running, and erasing would shift the
  // indices Tick walks.
  if (!ticking_) {
    std::erase_if(entries_, [](const auto& e) {
      if (!e->stopped) return false;
      DestroyChain(e->root);
      return true;
    });
  }
}

void RoutineScheduler::StopOwner(const void* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner) e->stopped = true;
  }
  if (!ticking_) {
    std::erase_if(entries_, [](const auto& e) {
      if (!e->stopped) return false;
      DestroyChain(e->root);
      return true;
    });
  }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id && !e->stopped; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::Advance(detail::RoutineCoro h) {
  using Kind = detail::Wait::Kind;
  for (;;) {
    auto& p = h.promise();
    if (p.done) {
      if (!p.parent) return true;  // the root finished; its Entry frees it
      // Copied out first, because p lives in the frame that destroy() frees.
      auto parent = p.parent;
      parent.promise().wait = {};
      h.destroy();
      h = parent;
      h.resume();
      continue;
    }
    if (p.wait.kind == Kind::Child) {
      if (!p.wait.child) {  // co_await of an empty Routine
        p.wait = {};
        h.resume();
        continue;
      }
      h = p.wait.child;  // a child runs at once up to its first wait
      h.resume();
      continue;
    }
    return false;
  }
}

bool RoutineScheduler::Step(detail::RoutineCoro root) {
  using Kind = detail::Wait::Kind;
  detail::RoutineCoro h = root;
  while (h.promise().wait.kind == Kind::Child && h.promise().wait.child) h = h.promise().wait.child;
  auto& p = h.promise();
  bool ready = false;
  switch (p.wait.kind) {
    case Kind::None: ready = true; break;
    case Kind::Seconds: {
      const double now = p.wait.unscaled ? clock_.unscaledTime : clock_.time;
      // The margin absorbs rounding in the summed clock: with until = 1.5, a time of 1.4999999995
      // is enough.
      ready = now >= p.wait.until - 1e-9;
      break;
    }
    // WaitFrames(2) goes to 1 on the first tick and to 0, ready, on the second. WaitFrames(0)
    // resumes on the first tick, like 1.
    case Kind::Frames: ready = --p.wait.frames <= 0; break;
    // A WaitUntil made from a null function pointer holds an empty std::function, which would
    // throw if called.
    case Kind::Until: ready = !p.wait.condition || p.wait.condition(); break;
    case Kind::Child: ready = true; break;
  }
  if (!ready) return false;
  p.wait = {};
  h.resume();
  return Advance(h);
}

void RoutineScheduler::Tick() {
  ticking_ = true;
  // Routines started during this tick wait for the next one (they already ran to a wait).
  const size_t n = entries_.size();
  // Walks by index because a routine that starts another may reallocate entries_.
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped) continue;
    if (Step(e->root)) e->stopped = true;
  }
  ticking_ = false;
  std::erase_if(entries_, [](const auto& e) {
    if (!e->stopped) return false;
    DestroyChain(e->root);
    return true;
  });
}

}  // namespace eng
