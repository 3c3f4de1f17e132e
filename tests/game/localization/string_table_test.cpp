// Parsing string table text: the items, duplicates, malformed items and malformed files.
#include <gtest/gtest.h>

#include "game/localization/string_table.h"

namespace game {
namespace {

// Checks ParseStringTable, which turns the "items" array of a JSON text into a map from key to
// value. A bad or repeated item costs only itself: the table is still returned and problems gains
// one message. Text that is not JSON, or has no "items" array, gives no table and sets the error;
// those inputs run through one parameterized test.
TEST(ParseStringTable, ReadsEveryItem) {
  // Inside the raw string \n is a JSON escape, which the parser has to turn into the real line
  // break expected below. Markup passes through unchanged.
  auto r = ParseStringTable(R"({"items": [{"key": "a", "value": "A <b>bold</b>"}, {"key": "b", "value": "line\nbreak"}]})");
  ASSERT_TRUE(r.table);
  EXPECT_EQ(*r.table, (StringTable{{"a", "A <b>bold</b>"}, {"b", "line\nbreak"}}));
  EXPECT_TRUE(r.problems.empty());
}

TEST(ParseStringTable, KeepsTheFirstOfDuplicateKeysAndSaysSo) {
  auto r = ParseStringTable(R"({"items": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})");
  ASSERT_TRUE(r.table);
  // The first value wins, so a later copy of a key cannot replace it.
  EXPECT_EQ(r.table->at("a"), "1");
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_NE(r.problems[0].find("duplicate key \"a\""), std::string::npos);
}

// Four of the five items fail, each with its own problem: a bare number, a missing key, a numeric
// value and a numeric key. Numbers are not converted to text.
TEST(ParseStringTable, LeavesOutItemsThatAreNotKeyAndValue) {
  auto r = ParseStringTable(
      R"({"items": [3, {"value": "no key"}, {"key": "n", "value": 5}, {"key": 1, "value": "x"}, {"key": "ok", "value": "yes"}]})");
  ASSERT_TRUE(r.table);
  EXPECT_EQ(*r.table, (StringTable{{"ok", "yes"}}));
  EXPECT_EQ(r.problems.size(), 4u);
}

struct BrokenCase {
  const char* text;
  const char* error;  // a piece of the error
};

class BrokenTableTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTableTest, GivesNoTable) {
  auto r = ParseStringTable(GetParam().text);
  EXPECT_FALSE(r.table);
  EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTableTest,
                         ::testing::Values(BrokenCase{"{\"items\": [\n{\"key\": \"a\" \"value\": \"b\"}]}", "line 2, column"},
                                           BrokenCase{"", "line 1, column 1"}, BrokenCase{"[]", "not a JSON object"},
                                           BrokenCase{"{}", "\"items\""}, BrokenCase{R"({"items": {}})", "\"items\""},
                                           BrokenCase{"{\"items\": [{\"key\": \"a\", \"value\": \"\xFF\"}]}",
                                                      "UTF-8"},
                                           // too large for a double: a different exception from the parser
                                           BrokenCase{R"({"items": [1e999]})", "number overflow"}));

}  // namespace
}  // namespace game
