// Value <-> JSON conversion: how numbers are written, the untyped and typed read rules,
// member order, and exact float round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "game/storage/simple_cast.h"

namespace {

using game::Dictionary;
using game::IntList;
using game::JsonNode;
using game::SimpleCast;
using game::StringList;
using game::StringSet;
using game::Value;
using game::ValueArray;

// EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value. Text
// that does not parse therefore marks the test failed and gives a null Value, and the empty
// optional is not read.
Value Untyped(std::string_view json) {
  std::optional<JsonNode> node = SimpleCast::Parse(json);
  EXPECT_TRUE(node) << json;
  return node ? SimpleCast::ToObject(*node) : Value();
}

TEST(SimpleCastWrite, NumbersAndScalars) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that 64-bit integers are
  // not written by way of one. 0.1f must come out as 0.1, not as the longer digits it has once
  // widened to double. NaN has no JSON form and becomes null.
  const std::pair<Value, const char*> cases[] = {
      {Value(true), "true"},
      {Value(false), "false"},
      {Value(int32_t{42}), "42"},
      {Value(int32_t{-7}), "-7"},
      {Value(int64_t{9007199254740993}), "9007199254740993"},
      {Value(1.0f), "1"},
      {Value(0.5f), "0.5"},
      {Value(0.1f), "0.1"},
      {Value(-2.25f), "-2.25"},
      {Value(24.5f), "24.5"},
      {Value(1e-7f), "0.0000001"},
      {Value(3.0), "3"},
      {Value(0.1), "0.1"},
      {Value(1e-300), nullptr},  // checked below: long, but plain decimal
      {Value(std::numeric_limits<float>::quiet_NaN()), "null"},
      {Value("text \"quoted\"\n"), "\"text \\\"quoted\\\"\\n\""},
      {Value(), "null"},
  };
  for (const auto& [value, json] : cases) {
    const std::string written = SimpleCast::ToJson(value);
    if (json) {
      EXPECT_EQ(written, json);
    } else {
      // Plain decimal means a point and no exponent: 1e-300 needs 299 zeros after the point before
      // its first other digit.
      EXPECT_EQ(written.find_first_of("eE"), std::string::npos) << written;
      EXPECT_NE(written.find('.'), std::string::npos) << written;
    }
  }
}

TEST(SimpleCastWrite, ContainersKeepTheirOrder) {
  Dictionary d;
  d["zeta"] = Value(1.0f);
  d["alpha"] = Value(StringList{"b", "a"});
  d["mid"] = Value(IntList{3, 1});
  // A set has no insertion order to keep: y, x is written sorted as x, y, while the list above
  // stays b, a.
  d["set"] = Value(StringSet{"y", "x"});
  Dictionary inner;
  inner["w"] = Value(0.5f);
  d["inner"] = Value(inner);
  d["zeta"] = Value(2.0f);  // replacing keeps the place
  EXPECT_EQ(SimpleCast::ToJson(Value(d)),
            R"({"zeta":2,"alpha":["b","a"],"mid":[3,1],"set":["x","y"],"inner":{"w":0.5}})");
}

TEST(SimpleCastRead, UntypedRules) {
  struct Case {
    const char* json;
    Value expected;
  };
  // The text decides the type: with a point it is a float, without one an int32, or an int64 when
  // too large, as 2^32 is. So the type of a whole float is lost in an untyped round trip:
  // Value(1.0f) is written as 1 and comes back as int32 1. Only a typed read restores it.
  const Case cases[] = {
      {"1", Value(int32_t{1})},
      {"-3", Value(int32_t{-3})},
      {"1.0", Value(1.0f)},
      {"2.5", Value(2.5f)},
      {"1e5", Value(int32_t{100000})},  // no "." in its text: an integer
      {"1.5e2", Value(150.0f)},
      {"1e-5", Value(1e-5f)},  // written by other tools; the fraction is kept
      {"4294967296", Value(int64_t{4294967296})},
      {"true", Value(true)},
      {"\"x\"", Value("x")},
      {"null", Value()},
      {"[1,\"a\"]", Value(ValueArray{Value(int32_t{1}), Value("a")})},
  };
  for (const Case& c : cases) EXPECT_EQ(Untyped(c.json), c.expected) << c.json;
}

TEST(SimpleCastRead, UntypedObjectsKeepMemberOrder) {
  Value v = Untyped(R"({"b":1,"a":1.0,"c":{"z":true,"y":[]}})");
  const Dictionary* d = v.As<Dictionary>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Keys(), (StringList{"b", "a", "c"}));
  EXPECT_EQ(*d->Find("a"), Value(1.0f));
  EXPECT_EQ(d->Find("c")->As<Dictionary>()->Keys(), (StringList{"z", "y"}));
  // A repeated member name: the last value wins, in the first one's place.
  Value repeated = Untyped(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(repeated.As<Dictionary>()->Keys(), (StringList{"a", "b"}));
  EXPECT_EQ(*repeated.As<Dictionary>()->Find("a"), Value(int32_t{3}));
}

TEST(SimpleCastRead, TypedRules) {
  // Integers drop the fraction toward zero, so -2.7 gives -2 and not -3, and a number out of range
  // stops at the limit: 1e12 fits an int64 but gives the largest int32. A float has no such stop,
  // and 1e39, above its maximum of about 3.4e38, becomes infinity.
  EXPECT_EQ(SimpleCast::To<int32_t>("2.7"), 2);
  EXPECT_EQ(SimpleCast::To<int32_t>("-2.7"), -2);
  EXPECT_EQ(SimpleCast::To<int32_t>("1e12"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SimpleCast::To<int64_t>("1e12"), 1000000000000);
  EXPECT_EQ(SimpleCast::To<float>("1"), 1.0f);
  EXPECT_EQ(SimpleCast::To<float>("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(SimpleCast::To<double>("0.1"), 0.1);
  EXPECT_EQ(SimpleCast::To<bool>("true"), true);
  EXPECT_EQ(SimpleCast::To<bool>("1"), true);
  EXPECT_EQ(SimpleCast::To<std::string>("\"t\""), "t");
  EXPECT_EQ(SimpleCast::To<std::string>("12"), "12");
  EXPECT_EQ(SimpleCast::To<StringList>(R"(["b","a"])"), (StringList{"b", "a"}));
  EXPECT_EQ(SimpleCast::To<IntList>("[1,2.9,-3]"), (IntList{1, 2, -3}));
  EXPECT_EQ(SimpleCast::To<StringSet>(R"(["b","a","b"])"), (StringSet{"a", "b"}));
  EXPECT_EQ(SimpleCast::To<StringList>("\"not a list\""), StringList{});
  // Null and unparsable text give the empty value, or nothing for an optional type.
  EXPECT_EQ(SimpleCast::To<int32_t>("null"), 0);
  EXPECT_EQ(SimpleCast::To<std::optional<bool>>("null"), std::nullopt);
  EXPECT_EQ(SimpleCast::To<std::optional<bool>>("false"), std::optional<bool>(false));
  EXPECT_EQ(SimpleCast::To<std::optional<float>>("{broken"), std::nullopt);
  EXPECT_EQ(SimpleCast::Default<int32_t>(5), 5);
  EXPECT_EQ(SimpleCast::Default<StringList>(std::nullopt), StringList{});
}

TEST(SimpleCastRead, RefusesDeepNestingAndTrailingText) {
  // The limit is inclusive: kMaxDepth nested arrays parse, one more is refused.
  std::string deep(SimpleCast::kMaxDepth + 1, '[');
  deep += std::string(SimpleCast::kMaxDepth + 1, ']');
  EXPECT_FALSE(SimpleCast::Parse(deep));
  std::string ok(SimpleCast::kMaxDepth, '[');
  ok += std::string(SimpleCast::kMaxDepth, ']');
  EXPECT_TRUE(SimpleCast::Parse(ok));
  EXPECT_FALSE(SimpleCast::Parse("{} {}"));
  EXPECT_FALSE(SimpleCast::Parse(""));
}

TEST(SimpleCastRoundTrip, EveryFloatComesBackExactly) {
  // A spread of bit patterns: tiny, subnormal, huge, fractional and integral values.
  uint32_t bits = 1;
  for (int i = 0; i < 20000; ++i) {
    // Unsigned arithmetic wraps at 2^32, and the start value is fixed, so every run tests the same
    // patterns and a failure can be repeated.
    bits = bits * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // NaN and the infinities are left out: NaN is written as null and is not even equal to itself.
    if (!std::isfinite(f)) continue;
    const std::string json = SimpleCast::ToJson(Value(f));
    ASSERT_EQ(SimpleCast::To<float>(json), f) << json;
    const bool integral = f == std::trunc(f);
    ASSERT_EQ(json.find('.') == std::string::npos, integral) << json;
  }
}

TEST(SimpleCastConvert, HeldTypeOrThroughJson) {
  // Where the held type is not the one asked for, the typed read rules apply to its JSON: 2.7f is
  // written as 2.7 and read as the integer 2. A null Value gives nothing here, unlike
  // To<int32_t>("null"), which gives 0.
  EXPECT_EQ(SimpleCast::Convert<float>(Value(int32_t{1})), 1.0f);
  EXPECT_EQ(SimpleCast::Convert<int32_t>(Value(2.7f)), 2);
  EXPECT_EQ(SimpleCast::Convert<StringList>(Value(ValueArray{Value("a"), Value("b")})), (StringList{"a", "b"}));
  EXPECT_EQ(SimpleCast::Convert<bool>(Value()), std::nullopt);
}

}  // namespace
