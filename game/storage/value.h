#pragma once
// A stored value: the kinds the game keeps in its save store. Untyped reads give arrays of
// values and dictionaries of values; typed reads give the concrete kinds.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/storage/ordered_dict.h"

namespace game {

class Value;

using Dictionary = OrderedDict<Value>;  // text -> value, in insertion order
using ValueArray = std::vector<Value>;
using StringList = std::vector<std::string>;
using IntList = std::vector<int32_t>;
using StringSet = std::set<std::string>;

class Value {
 public:
  using Null = std::monostate;
  using Storage = std::variant<Null, bool, int32_t, int64_t, float, double, std::string, StringList,
                               IntList, StringSet, ValueArray, Dictionary>;

  Value() = default;
  Value(bool b) : v_(b) {}
  Value(int32_t i) : v_(i) {}
  Value(int64_t i) : v_(i) {}
  Value(float f) : v_(f) {}
  Value(double d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(StringList l) : v_(std::move(l)) {}
  Value(IntList l) : v_(std::move(l)) {}
  Value(StringSet s) : v_(std::move(s)) {}
  Value(ValueArray a) : v_(std::move(a)) {}
  Value(Dictionary d) : v_(std::move(d)) {}
  // Unsigned and other integer widths would pick a constructor by accident.
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int32_t> &&
             !std::is_same_v<T, int64_t>)
  Value(T) = delete;

  bool IsNull() const { return std::holds_alternative<Null>(v_); }
  template <class T> bool Is() const { return std::holds_alternative<T>(v_); }
  template <class T> T* As() { return std::get_if<T>(&v_); }
  template <class T> const T* As() const { return std::get_if<T>(&v_); }
  // A number of any width as a double; 0 for anything else.
  bool IsNumber() const;
  double AsDouble() const;

  const Storage& storage() const { return v_; }
  Storage& storage() { return v_; }

  friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

 private:
  Storage v_;
};

}  // namespace game
