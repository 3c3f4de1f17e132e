#pragma once
// Input locks owned by their holders. A scripted sequence takes an InputLock; taps are ignored
// while any lock is held (General::ActionsInactive reads that). The lock goes when its token is
// released or destroyed, so a room or panel that holds one as a member frees input when it
// goes, whether or not the callback that would have released it ever runs.
#include <cstdint>

namespace game {

class InputLock {
 public:
  InputLock() = default;  // holds nothing
  InputLock(InputLock&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  InputLock& operator=(InputLock&& other) noexcept;
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
  ~InputLock() { Release(); }

  // A new lock; the token holds it until released.
  static InputLock Take();
  // Takes a lock into this token unless it holds one already.
  void Hold();
  void Release();
  bool held() const;

  static bool AnyHeld();
  static int HeldCount();
  // Frees input whatever holds it: a new game context (a fresh scene chain) starts unlocked.
  // Tokens released this way stay harmless: their own release is then a no-op.
  static void ReleaseAll();

 private:
  uint64_t id_ = 0;
};

// What General::ActionsInactive is: "some lock is held", read like the flag it replaces.
struct ActionsInactiveState {
  operator bool() const { return InputLock::AnyHeld(); }  // NOLINT: reads as the flag
};

}  // namespace game
