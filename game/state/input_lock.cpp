/*
 * Tracks input locks as a list of ids, one per held lock; a token stores only its id. Input is
 * free when the list is empty, so overlapping sequences can end in any order.
 */
#include "game/state/input_lock.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

struct Locks {
  // Starts at 1 because 0 marks an empty token. ReleaseAll does not reset it, so a stale token
  // cannot release a newer lock.
  uint64_t next = 1;
  std::vector<uint64_t> held;
};

Locks& locks() {
  static Locks l;
  return l;
}

}  // namespace

InputLock& InputLock::operator=(InputLock&& other) noexcept {
  if (this != &other) {
    // Without this the old id would stay listed with no token left to remove it.
    Release();
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

InputLock InputLock::Take() {
  InputLock lock;
  lock.Hold();
  return lock;
}

void InputLock::Hold() {
  if (held()) return;
  id_ = locks().next++;
  locks().held.push_back(id_);
}

void InputLock::Release() {
  if (id_ == 0) return;
  auto& held = locks().held;
  held.erase(std::remove(held.begin(), held.end(), id_), held.end());
  id_ = 0;
}

bool InputLock::held() const {
  const auto& held = locks().held;
  return id_ != 0 && std::find(held.begin(), held.end(), id_) != held.end();
}

bool InputLock::AnyHeld() { return !locks().held.empty(); }
int InputLock::HeldCount() { return static_cast<int>(locks().held.size()); }
void InputLock::ReleaseAll() { locks().held.clear(); }

}  // namespace game
