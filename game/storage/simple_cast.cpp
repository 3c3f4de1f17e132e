/*
 * Converts between Value, JsonNode and JSON text. Reading goes from Parse, which has NodeBuilder
 * assemble a tree, to ToObject or one of the NodeAs functions; writing goes from ToNode to Write.
 * Numbers need the most care: whole ones become integers and are written without a point, so a
 * float 2.0 is stored as 2 and ToObject gives it back as an int32. The NodeAs functions don't fail
 * on a mismatched node but fall back to zero, false or some text, and out-of-range numbers are
 * clamped or become infinite.
 */
#include "game/storage/simple_cast.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/core/json_limits.h"

namespace game {
namespace {

// Largest magnitudes that convert to int64 without overflow.
constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63

// The limits are tested first because casting a double beyond float's range is undefined
// behaviour.
float NarrowToFloat(double d) {
  if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

// Saturates instead of overflowing: 1e30 gives the int64 maximum, NaN gives 0 and -2.9 gives -2.
int64_t TruncateToLong(double d) {
  if (std::isnan(d)) return 0;
  if (d >= kInt64Limit) return std::numeric_limits<int64_t>::max();
  if (d < -kInt64Limit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);  // truncates toward zero
}

// The double that prints like the float's shortest decimal form: 0.1f -> 0.1, not 0.100000001...
double WidenFloat(float f) {
  // Infinity and NaN pass through unchanged; NumberNode turns them into null afterwards.
  if (!std::isfinite(f)) return f;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  std::from_chars(buf, r.ptr, d);
  return d;
}

// Stores whole numbers as integers, so 3.0 becomes 3. The upper bound is strict because 2^63
// itself doesn't fit in int64, while -2^63 does.
JsonNode NumberNode(double d) {
  if (!std::isfinite(d)) return nullptr;  // JSON has no such numbers
  if (d == std::trunc(d) && d >= -kInt64Limit && d < kInt64Limit) return static_cast<int64_t>(d);
  return d;
}

void WriteNumber(double d, std::string& out) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  // Fixed notation never uses an exponent, so a fraction always shows its "." and an
  // integral value never does.
  char buf[400];
  // Without a precision argument this gives the shortest digits that read back as the same double.
  // The longest fixed forms, of tiny fractions, take well over 300 characters, hence the buffer
  // size.
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  out.append(buf, r.ptr);
}

// Walks containers itself instead of calling dump on the whole tree, so that floats at every level
// reach WriteNumber; the library's own dump would print 100000.0 for a whole double.
void WriteNode(const JsonNode& node, std::string& out) {
  switch (node.type()) {
    case JsonNode::value_t::number_float:
      WriteNumber(node.get<double>(), out);
      return;
    case JsonNode::value_t::array: {
      out += '[';
      bool first = true;
      for (const JsonNode& e : node) {
        if (!first) out += ',';
        first = false;
        WriteNode(e, out);
      }
      out += ']';
      return;
    }
    case JsonNode::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, member] : node.items()) {
        if (!first) out += ',';
        first = false;
        // With the replace handler, invalid UTF-8 in a name becomes the replacement character; the
        // default handler would throw.
        out += JsonNode(name).dump(-1, ' ', false, JsonNode::error_handler_t::replace);
        out += ':';
        WriteNode(member, out);
      }
      out += '}';
      return;
    }
    case JsonNode::value_t::discarded:
    case JsonNode::value_t::binary:
      out += "null";
      return;
    default:  // null, boolean, integers, string
      out += node.dump(-1, ' ', false, JsonNode::error_handler_t::replace);
      return;
  }
}

// Builds a node tree from parser events, deciding integer or float by the number's text.
class NodeBuilder {
 public:
  using number_integer_t = JsonNode::number_integer_t;
  using number_unsigned_t = JsonNode::number_unsigned_t;
  using number_float_t = JsonNode::number_float_t;
  using string_t = JsonNode::string_t;
  using binary_t = JsonNode::binary_t;

  // The parser calls these handlers in text order, and a false return stops it and makes sax_parse
  // fail.
  bool null() { return Put(nullptr); }
  bool boolean(bool b) { return Put(b); }
  bool number_integer(number_integer_t i) { return Put(i); }
  bool number_unsigned(number_unsigned_t u) { return Put(u); }
  bool number_float(number_float_t d, const string_t& text) {
    // "1e5" has no "." and reads as an integer; "1e-5" keeps its fraction.
    if (text.find('.') == string_t::npos && d == std::trunc(d) && d >= -kInt64Limit && d < kInt64Limit) {
      // Whole but too large values, such as an integer with more digits than 64 bits hold, miss
      // the range test and stay doubles.
      return Put(static_cast<int64_t>(d));
    }
    return Put(d);
  }
  bool string(string_t& s) { return Put(std::move(s)); }
  bool binary(binary_t&) { return false; }
  bool start_object(std::size_t) { return Begin(JsonNode::object()); }
  // Kept until the next value is placed. A nested object may overwrite it, since Begin has already
  // stored that object under its own name.
  bool key(string_t& k) {
    key_ = std::move(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Begin(JsonNode::array()); }
  bool end_array() { return Close(); }
  // Returning false instead of throwing lets Parse report malformed text as nullopt.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  JsonNode& root() { return root_; }

 private:
  // Puts v at the root, at the end of the open array or under key_ in the open object, and returns
  // where it now lives so that Begin can go on filling it.
  JsonNode* Place(JsonNode&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Open& top = open_.back();
    if (top.node->is_array()) {
      top.node->push_back(std::move(v));
      return &top.node->back();
    }
    if (top.names.insert(key_).second) {
      // A new name: appended at once, where the node's own insert would search all members.
      auto& members = static_cast<JsonNode::object_t::Container&>(top.node->get_ref<JsonNode::object_t&>());
      members.emplace_back(key_, std::move(v));
      return &members.back().second;
    }
    // The member keeps its first position: {"a":1,"b":2,"a":3} gives a as 3, then b as 2.
    JsonNode& slot = (*top.node)[key_];  // a repeated name: the last one wins
    slot = std::move(v);
    return &slot;
  }
  bool Put(JsonNode v) {
    Place(std::move(v));
    return true;
  }
  bool Begin(JsonNode v) {
    // Refuses a container once kMaxDepth are open. This also bounds the recursion of WriteNode and
    // ToObject over parsed trees.
    if (static_cast<int>(open_.size()) >= SimpleCast::kMaxDepth) return false;
    // The parent is not touched again until this child closes, so the pointer stays valid.
    JsonNode* node = Place(std::move(v));
    open_.push_back(Open{node, {}});
    return true;
  }
  // The finished container already sits in the tree, so only its bookkeeping is dropped.
  bool Close() {
    open_.pop_back();
    return true;
  }

  struct Open {
    JsonNode* node;
    std::unordered_set<std::string> names;  // member names so far, for objects
  };
  JsonNode root_;
  std::vector<Open> open_;
  std::string key_;
};

// Only a is lowered, so b must be given in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == y; });
}

}  // namespace

JsonNode SimpleCast::ToNode(const Value& value) {
  return std::visit(
      [](const auto& v) -> JsonNode {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Value::Null>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, float>) {
          // Without the widening, 0.1f would be stored as 0.10000000149011612.
          return NumberNode(WidenFloat(v));
        } else if constexpr (std::is_same_v<V, double>) {
          return NumberNode(v);
        } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int32_t> ||
                             std::is_same_v<V, int64_t> || std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, Dictionary>) {
          // Member names are unique already: append without the node's linear duplicate check.
          JsonNode o = JsonNode::object();
          auto& members = static_cast<JsonNode::object_t::Container&>(o.get_ref<JsonNode::object_t&>());
          members.reserve(v.size());
          for (const auto& [name, member] : v) members.emplace_back(name, ToNode(member));
          return o;
        } else if constexpr (std::is_same_v<V, ValueArray>) {
          JsonNode a = JsonNode::array();
          for (const Value& e : v) a.push_back(ToNode(e));
          return a;
        } else {  // lists and sets of texts or integers
          JsonNode a = JsonNode::array();
          for (const auto& e : v) a.push_back(e);
          return a;
        }
      },
      value.storage());
}

std::string SimpleCast::Write(const JsonNode& node) {
  std::string out;
  WriteNode(node, out);
  return out;
}

std::optional<JsonNode> SimpleCast::Parse(std::string_view text) {
  // Checked on the raw text before any node is built.
  if (!eng::JsonNestingWithinLimit(text)) return std::nullopt;
  NodeBuilder builder;
  // The last argument makes parsing strict: anything but blanks after the first complete value is
  // an error, and so is empty text.
  if (!JsonNode::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true)) {
    return std::nullopt;
  }
  return std::move(builder.root());
}

// Picks the narrowest integer that holds the number: 2147483647 becomes an int32 and 2147483648 an
// int64.
Value SimpleCast::ToObject(const JsonNode& node) {
  switch (node.type()) {
    case JsonNode::value_t::string:
      return Value(node.get_ref<const std::string&>());
    case JsonNode::value_t::boolean:
      return Value(node.get<bool>());
    case JsonNode::value_t::number_integer: {
      const int64_t i = node.get<int64_t>();
      if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
        return Value(static_cast<int32_t>(i));
      }
      return Value(i);
    }
    // The parser reports integers without a minus sign as unsigned, so plain counts such as 5 come
    // this way. Above the int64 maximum the value goes on as a double.
    case JsonNode::value_t::number_unsigned: {
      const uint64_t u = node.get<uint64_t>();
      if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return Value(static_cast<int32_t>(u));
      if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Value(static_cast<int64_t>(u));
      return Value(static_cast<double>(u));
    }
    case JsonNode::value_t::number_float:
      // Fractions are held as float; WidenFloat is the counterpart on writing, so 0.1 comes back
      // as 0.1.
      return Value(NarrowToFloat(node.get<double>()));
    case JsonNode::value_t::object: {
      Dictionary d;
      for (const auto& [name, member] : node.items()) d[name] = ToObject(member);
      return Value(std::move(d));
    }
    case JsonNode::value_t::array: {
      ValueArray a;
      a.reserve(node.size());
      for (const JsonNode& e : node) a.push_back(ToObject(e));
      return Value(std::move(a));
    }
    default:
      return Value();
  }
}

bool SimpleCast::NodeAsBool(const JsonNode& node) {
  if (node.is_boolean()) return node.get<bool>();
  if (node.is_number()) return NodeAsDouble(node) != 0;
  if (node.is_string()) {
    const std::string& s = node.get_ref<const std::string&>();
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
    // Other text counts as a number: "2" is true, while "0" and "yes" are false.
    return NodeAsDouble(node) != 0;
  }
  return false;
}

double SimpleCast::NodeAsDouble(const JsonNode& node) {
  if (node.is_number()) return node.get<double>();
  if (node.is_boolean()) return node.get<bool>() ? 1 : 0;
  if (node.is_string()) {
    const std::string& s = node.get_ref<const std::string&>();
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be a number: "12abc", " 5" and an empty string all give 0.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? d : 0;
  }
  return 0;
}

int64_t SimpleCast::NodeAsLong(const JsonNode& node) {
  // is_number_integer is true for unsigned nodes as well, so they are excluded here and get their
  // own upper limit below.
  if (node.is_number_integer() && !node.is_number_unsigned()) return node.get<int64_t>();
  if (node.is_number_unsigned()) {
    const uint64_t u = node.get<uint64_t>();
    return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                         : static_cast<int64_t>(u);
  }
  if (node.is_string()) {
    const std::string& s = node.get_ref<const std::string&>();
    int64_t i = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), i);
    // Tried before the double route to keep all digits: "9007199254740993" would come out one
    // lower through a double. "12.7" isn't consumed whole and falls through, giving 12.
    if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return i;
  }
  return TruncateToLong(NodeAsDouble(node));
}

int32_t SimpleCast::NodeAsInt(const JsonNode& node) {
  // Clamps instead of wrapping, so 3000000000 gives 2147483647.
  return static_cast<int32_t>(std::clamp<int64_t>(NodeAsLong(node), std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

float SimpleCast::NodeAsFloat(const JsonNode& node) { return NarrowToFloat(NodeAsDouble(node)); }

std::string SimpleCast::NodeAsText(const JsonNode& node) {
  if (node.is_string()) return node.get<std::string>();
  if (node.is_null()) return {};
  // Numbers, booleans and containers come out as their JSON text, whereas a string node is
  // returned above without quotes or escapes.
  return Write(node);
}

}  // namespace game
