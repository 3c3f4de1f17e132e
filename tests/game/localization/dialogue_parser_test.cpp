// Parsing dialogue script text into records: shapes of entries and lines, attributes, defaults
// and the files that are not scripts.
#include <gtest/gtest.h>

#include "game/localization/dialogue_parser.h"

namespace game {
namespace {

// Feeds script text to ParseAllDialogs and checks the three things it gives back: an optional
// script, an error text and a list of problems. Two grades of failure are kept apart: a flaw in
// one entry or line leaves a usable script and adds a problem, while unreadable JSON or a
// top-level list of the wrong type leaves no script and sets the error. Tests of good input go
// through this helper, which on failure records the error and hands back an empty Script.
// Variations of a single line and broken texts each have their own parameterized table.
Script Parse(std::string_view text) {
  auto r = ParseAllDialogs(text);
  // EXPECT and not ASSERT: the fatal gtest macros return without a value, so they only compile in
  // functions that return void.
  EXPECT_TRUE(r.script) << r.error;
  return r.script ? *r.script : Script{};
}

// "line" may be a single object or an array. The object form must end up as a list of one, so code
// that walks the lines needs no second path.
TEST(ParseAllDialogs, ALineObjectIsOneLineAndAnArrayKeepsItsOrder) {
  auto s = Parse(R"({"shout": [], "dialog": [
      {"@key": "one", "line": {"@actor": "You", "@value": "only"}},
      {"@key": "three", "line": [{"@value": "a"}, {"@value": "b"}, {"@value": "c"}]}]})");
  // The sizes are asserted before the indexing below, because a non-fatal check would carry on and
  // read past the end of a short vector.
  ASSERT_EQ(s.dialogs.size(), 2u);
  ASSERT_EQ(s.dialogs[0].lines.size(), 1u);
  EXPECT_EQ(s.dialogs[0].lines[0]->value, "only");
  ASSERT_EQ(s.dialogs[1].lines.size(), 3u);
  EXPECT_EQ(s.dialogs[1].lines[0]->value, "a");
  EXPECT_EQ(s.dialogs[1].lines[1]->value, "b");
  EXPECT_EQ(s.dialogs[1].lines[2]->value, "c");
}

// Unlike "shout" and "dialog", which must be arrays, "optionDialog" is also accepted as one bare
// object and then gives a list of one.
TEST(ParseAllDialogs, OptionDialogMayBeOneObjectOrAnArray) {
  auto one = Parse(R"({"shout": [], "optionDialog": {"@key": "m", "@parent": "p", "@byeKey": "b",
      "optionLine": [{"@value": "Go", "@dialogKey": "go"}, {"@value": "Stay", "@loop": "true"}]}})");
  ASSERT_EQ(one.optionDialogs.size(), 1u);
  const auto& m = one.optionDialogs[0];
  EXPECT_EQ(m.key, "m");
  EXPECT_EQ(m.parent, "p");
  EXPECT_EQ(m.byeKey, "b");
  ASSERT_EQ(m.optionLines.size(), 2u);
  EXPECT_EQ(m.optionLines[0]->dialogKey, "go");
  // A missing "@loop" reads as the text "false", whereas a missing "@dialogKey" stays an empty
  // optional, so callers can tell that no target was given.
  EXPECT_EQ(m.optionLines[0]->loop, "false");
  EXPECT_EQ(m.optionLines[1]->dialogKey, std::nullopt);
  EXPECT_EQ(m.optionLines[1]->loop, "true");
  auto two = Parse(R"({"shout": [], "optionDialog": [{"@key": "a", "optionLine": []}, {"@key": "b", "optionLine": []}]})");
  EXPECT_EQ(two.optionDialogs.size(), 2u);
}

// The first line carries the attributes, among them one the parser does not know, which must not
// stop the rest from being read. The second line is {} and shows what absence looks like.
TEST(ParseAllDialogs, ReadsEveryAttributeAndLeavesMissingOnesAbsent) {
  auto s = Parse(R"({"shout": [{"@key": "s", "line": {"@value": "v"}}], "dialog": [{"@key": "d", "@color": "#112233",
      "@method": "A:B", "@inputs": "i", "@onSubmit": "o", "@byeKey": "bye",
      "line": [{"@actor": "Mia", "@value": "Hi", "@voice": ["v1", "v2"], "@key": "k", "@trigger": "T:M",
                "@optionDialogKey": "menu", "@close": "true", "@forceTime": "false", "@time": "3",
                "@color": "0xAABBCC", "@animate": "yes", "@unknown": "ignored"}, {}]}]})");
  ASSERT_EQ(s.shouts.size(), 1u);
  EXPECT_EQ(s.shouts[0].key, "s");
  const auto& d = s.dialogs.at(0);
  EXPECT_EQ(d.color, "#112233");
  EXPECT_EQ(d.method, "A:B");
  EXPECT_EQ(d.inputs, "i");
  EXPECT_EQ(d.onSubmit, "o");
  EXPECT_EQ(d.byeKey, "bye");
  // A reference into s, so s has to stay alive and unchanged while l is used.
  const Line& l = *d.lines.at(0);
  EXPECT_EQ(l.actor, "Mia");
  EXPECT_EQ(l.value, "Hi");
  EXPECT_EQ(l.voices, (std::vector<std::string>{"v1", "v2"}));
  EXPECT_EQ(l.key, "k");
  EXPECT_EQ(l.trigger, "T:M");
  EXPECT_EQ(l.optionDialogKey, "menu");
  // "@close" is kept as written and IsCloseable interprets it, while "@forceTime" is turned into a
  // bool during parsing.
  EXPECT_EQ(l.close, "true");
  EXPECT_TRUE(l.IsCloseable());
  EXPECT_FALSE(l.forceTime);
  EXPECT_EQ(l.time, "3");
  EXPECT_EQ(l.color, "0xAABBCC");
  EXPECT_EQ(l.animate, "yes");
  // An object without attributes still counts as a line. Its texts are empty optionals, not empty
  // strings, and its flags are off.
  const Line& empty = *d.lines.at(1);
  EXPECT_EQ(empty.actor, std::nullopt);
  EXPECT_EQ(empty.value, std::nullopt);
  EXPECT_EQ(empty.close, std::nullopt);
  EXPECT_FALSE(empty.IsCloseable());
  EXPECT_FALSE(empty.forceTime);
  EXPECT_TRUE(empty.voices.empty());
}

struct LineCase {
  const char* line;  // the JSON of one line object
  bool forceTime;
  std::vector<std::string> voices;
  bool closeable;
  // The exact number of reported problems, so a value that is quietly ignored (0) differs from one
  // that is ignored and reported (1).
  size_t problems;
};

class LineAttributeTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineAttributeTest, Parses) {
  const auto& c = GetParam();
  // Puts the case into the smallest valid script, one shout with one line. The closing part ends
  // the entry, the shout list and the root object, in that order.
  auto r = ParseAllDialogs(std::string(R"({"shout": [{"@key": "s", "line": )") + c.line + "}]}");
  ASSERT_TRUE(r.script) << r.error;
  const Line& l = *r.script->shouts.at(0).lines.at(0);
  EXPECT_EQ(l.forceTime, c.forceTime) << c.line;
  EXPECT_EQ(l.voices, c.voices) << c.line;
  EXPECT_EQ(l.IsCloseable(), c.closeable) << c.line;
  EXPECT_EQ(r.problems.size(), c.problems) << c.line;
}

// "@forceTime" ignores case, so "TRUE" and "fAlSe" pass, but "yes" or a JSON true is reported and
// reads as false. "@close" is stricter about case: "True" is no problem, yet only "true" makes the
// line closeable. A lone "@voice" string yields no voices, and in an array the non-strings drop
// out: ["a", 3, "b"] gives a and b with one problem.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineAttributeTest,
    ::testing::Values(LineCase{R"({"@forceTime": "True", "@time": "4"})", true, {}, false, 0},
                      LineCase{R"({"@forceTime": "TRUE"})", true, {}, false, 0},
                      LineCase{R"({"@forceTime": "fAlSe"})", false, {}, false, 0},
                      LineCase{R"({"@forceTime": "yes"})", false, {}, false, 1},
                      LineCase{R"({"@forceTime": true})", false, {}, false, 1},
                      LineCase{R"({"@voice": "single"})", false, {}, false, 0},
                      LineCase{R"({"@voice": []})", false, {}, false, 0},
                      LineCase{R"({"@voice": ["a", 3, "b"]})", false, {"a", "b"}, false, 1},
                      LineCase{R"({"@close": "True"})", false, {}, false, 0},
                      LineCase{R"({"@close": "true"})", false, {}, true, 0},
                      LineCase{R"({"@close": true})", false, {}, false, 1},
                      LineCase{R"({"@value": 12})", false, {}, false, 1}));

TEST(ParseAllDialogs, EntriesWithoutLinesAreKeptEmptyAndReported) {
  auto r = ParseAllDialogs(R"({"shout": [{"@key": "no.lines"}, 5, {"@key": "bad", "line": [1, {"@value": "ok"}]}],
      "dialog": [{"@key": "d"}], "optionDialog": {"@key": "m"}})");
  ASSERT_TRUE(r.script) << r.error;
  ASSERT_EQ(r.script->shouts.size(), 2u);
  EXPECT_TRUE(r.script->shouts[0].lines.empty());
  EXPECT_EQ(r.script->shouts[1].lines.size(), 1u);
  EXPECT_TRUE(r.script->dialogs.at(0).lines.empty());
  EXPECT_TRUE(r.script->optionDialogs.at(0).optionLines.empty());
  EXPECT_EQ(r.problems.size(), 5u);
  // Searches all the messages, so their order is free, but one has to quote the entry's key to
  // lead a writer to it.
  bool named = false;
  for (const auto& p : r.problems) named |= p.find("\"no.lines\"") != std::string::npos;
  EXPECT_TRUE(named);
}

// "shout" is the one required list. Leaving out "dialog" and "optionDialog" is not even reported
// as a problem.
TEST(ParseAllDialogs, AnEmptyShoutListIsAValidScript) {
  auto r = ParseAllDialogs(R"({"shout": []})");
  ASSERT_TRUE(r.script);
  EXPECT_TRUE(r.script->shouts.empty());
  EXPECT_TRUE(r.script->dialogs.empty());
  EXPECT_TRUE(r.problems.empty());
}

struct BrokenCase {
  const char* text;
  // A piece that the error must contain, which leaves the rest of the wording free.
  const char* error;
};

class BrokenScriptTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScriptTest, GivesNoScript) {
  auto r = ParseAllDialogs(GetParam().text);
  EXPECT_FALSE(r.script);
  EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenScriptTest,
                         ::testing::Values(BrokenCase{"{\"shout\": [\n  {\"@key\": \"a\" \"line\": []}]}", "line 2, column"},
                                           BrokenCase{"", "line 1, column 1"}, BrokenCase{"[]", "not a JSON object"},
                                           BrokenCase{R"({"dialog": []})", "\"shout\" is missing"},
                                           BrokenCase{R"({"shout": {}})", "\"shout\" is not"},
                                           BrokenCase{R"({"shout": [], "dialog": {}})", "\"dialog\" is not"},
                                           BrokenCase{R"({"shout": [], "optionDialog": "x"})", "\"optionDialog\" is not"},
                                           BrokenCase{R"({"shout": [{"@time": 1e999}]})", "number overflow"}));

}  // namespace
}  // namespace game
