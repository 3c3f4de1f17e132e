#pragma once
// A 64-bit FNV-1a digest of everything a frame would draw, so an unchanged frame can be told
// apart from a changed one without drawing it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace eng {

class FrameFingerprint {
 public:
  void AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ull;
    }
  }
  // Plain values only (numbers, pointers, structs of them without padding).
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Add(const T& value) {
    AddBytes(&value, sizeof value);
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace eng
