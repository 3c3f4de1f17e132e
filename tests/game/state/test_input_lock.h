#pragma once
// A lock a test holds in place of a scripted sequence (tests only).
#include "game/state/input_lock.h"

namespace testsupport {
inline game::InputLock& TestInputLock() {
  static game::InputLock lock;
  return lock;
}
}  // namespace testsupport
