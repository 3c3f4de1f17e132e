#pragma once
// Conversion between stored values and their JSON form. The stored format depends on it:
//  - writing: a float is widened to double through its shortest decimal form; a number without a
//    fractional part is written without a point (1.0 -> 1); any other number is written in plain
//    decimal notation with a point and enough digits to read back the same float (0.5 -> 0.5);
//  - untyped reads: a number whose text has a "." is a float, any other number an integer
//    (32 bits, or 64 when it does not fit); objects become dictionaries in member order;
//  - typed reads convert the node to the asked type (fractions truncated for integers).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/storage/value.h"

namespace game {

using JsonNode = nlohmann::ordered_json;

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct Unwrap { using type = T; };
template <class T> struct Unwrap<std::optional<T>> { using type = T; };
template <class> inline constexpr bool kUnsupported = false;
}  // namespace detail

class SimpleCast {
 public:
  // Deeper documents are refused: the game nests three levels at most.
  static constexpr int kMaxDepth = 64;

  static JsonNode ToNode(const Value& value);
  // JSON text of a node: compact, numbers as described above.
  static std::string Write(const JsonNode& node);
  static std::string ToJson(const Value& value) { return Write(ToNode(value)); }

  // Nullopt when `text` is not one JSON document or nests deeper than kMaxDepth.
  static std::optional<JsonNode> Parse(std::string_view text);

  // Untyped conversion.
  static Value ToObject(const JsonNode& node);

  // Typed conversion. T is bool, int32_t, int64_t, float, double, std::string, StringList,
  // IntList, StringSet, ValueArray, Dictionary, Value, or std::optional of one of them.
  // A null node gives the empty value of T (nullopt for an optional T).
  template <class T> static T ToObject(const JsonNode& node);
  // The same, but nullopt exactly when the node is null.
  template <class T> static std::optional<T> TryToObject(const JsonNode& node);
  // Parses and converts; the empty value of T when `json` does not parse.
  template <class T> static T To(std::string_view json);
  // A value as T: the held T itself, else converted through its JSON form. Nullopt for null.
  template <class T> static std::optional<T> Convert(const Value& value);
  // The default for a missing value: `def` if given, else the empty value of T.
  template <class T> static T Default(std::optional<T> def) { return def ? std::move(*def) : T{}; }

  // Node scalars as the typed reads take them.
  static bool NodeAsBool(const JsonNode& node);
  static double NodeAsDouble(const JsonNode& node);
  static int64_t NodeAsLong(const JsonNode& node);
  static int32_t NodeAsInt(const JsonNode& node);
  static float NodeAsFloat(const JsonNode& node);
  static std::string NodeAsText(const JsonNode& node);
};

template <class T>
std::optional<T> SimpleCast::TryToObject(const JsonNode& node) {
  if (node.is_null() || node.is_discarded()) return std::nullopt;
  if constexpr (std::is_same_v<T, Value>) {
    return ToObject(node);
  } else if constexpr (std::is_same_v<T, bool>) {
    return NodeAsBool(node);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return NodeAsInt(node);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return NodeAsLong(node);
  } else if constexpr (std::is_same_v<T, float>) {
    return NodeAsFloat(node);
  } else if constexpr (std::is_same_v<T, double>) {
    return NodeAsDouble(node);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return NodeAsText(node);
  } else if constexpr (std::is_same_v<T, StringList> || std::is_same_v<T, IntList> ||
                       std::is_same_v<T, ValueArray>) {
    T out;
    if (node.is_array()) {
      out.reserve(node.size());
      for (const JsonNode& e : node) out.push_back(ToObject<typename T::value_type>(e));
    }
    return out;
  } else if constexpr (std::is_same_v<T, StringSet>) {
    T out;
    if (node.is_array()) {
      for (const JsonNode& e : node) out.insert(ToObject<std::string>(e));
    }
    return out;
  } else if constexpr (std::is_same_v<T, Dictionary>) {
    T out;
    if (node.is_object()) {
      for (const auto& [name, member] : node.items()) out[name] = ToObject(member);
    }
    return out;
  } else {
    static_assert(detail::kUnsupported<T>, "no stored form for this type");
  }
}

template <class T>
T SimpleCast::ToObject(const JsonNode& node) {
  if constexpr (detail::IsOptional<T>::value) {
    return TryToObject<typename T::value_type>(node);
  } else if constexpr (std::is_same_v<T, Value>) {
    return ToObject(node);
  } else {
    std::optional<T> r = TryToObject<T>(node);
    return r ? std::move(*r) : T{};
  }
}

template <class T>
T SimpleCast::To(std::string_view json) {
  std::optional<JsonNode> node = Parse(json);
  if (!node) return T{};
  return ToObject<T>(*node);
}

template <class T>
std::optional<T> SimpleCast::Convert(const Value& value) {
  if (value.IsNull()) return std::nullopt;
  if constexpr (std::is_same_v<T, Value>) {
    return value;
  } else {
    if (const T* same = value.As<T>()) return *same;
    return TryToObject<T>(ToNode(value));
  }
}

}  // namespace game
