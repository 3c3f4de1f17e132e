// The dialogue keys the code asks for: reading them from sources, and checking them against the
// English scripts (a case's own script for code under missions/, any script for the framework).
#include <gtest/gtest.h>

#include "tools/datacheck/code_keys.h"
#include "tools/datacheck/test/check_support.h"

namespace datacheck {
namespace {

using testing::ExpectFindings;
using testing::Fixture;
constexpr auto E = Severity::Error;

// A piece of source text and the keys the scanner should find in it; an empty list means it must
// find none.
struct ScanCase {
  const char* source;
  std::vector<std::pair<KeyKind, std::string>> keys;
};

class ScanSourceTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanSourceTest, FindsTheLiteralKeys) {
  const auto& c = GetParam();
  std::vector<std::pair<KeyKind, std::string>> found;
  // Only kind and key are compared. The file name is a placeholder that no case depends on.
  for (const auto& k : ScanSource(c.source, "x.cpp")) found.emplace_back(k.kind, k.key);
  // Both lists are sorted, so the order in which keys are found does not matter, but a key found
  // twice would still fail the comparison.
  std::sort(found.begin(), found.end());
  auto expected = c.keys;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected) << c.source;
}

// One call can give two keys: TriggerCharacterConversation yields a dialog from its second
// argument and a menu from its third, while "Boy" yields nothing. A key held in a constant is
// followed to its literal, also through a qualified name such as Owner::kA.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanSourceTest,
    ::testing::Values(
        ScanCase{R"(Shout("does.not.work");)", {{KeyKind::Shout, "does.not.work"}}},
        ScanCase{R"(RoomLinks::GameShout( "a.b" );)", {{KeyKind::Shout, "a.b"}}},
        ScanCase{R"(hud->dialogController->ShowDialog("start.monster");)", {{KeyKind::Dialog, "start.monster"}}},
        ScanCase{R"(ShowOptions("menu", {"menu.3"});)", {{KeyKind::Menu, "menu"}}},
        ScanCase{R"(label->text = StringTools::GetString("use_in", {item});)", {{KeyKind::String, "use_in"}}},
        ScanCase{R"(TriggerCharacterConversation("Boy", "boy.d", "boy.o");)",
                 {{KeyKind::Dialog, "boy.d"}, {KeyKind::Menu, "boy.o"}}},
        ScanCase{"constexpr char kKey[] = \"k.v\";\nShout(kKey);", {{KeyKind::Shout, "k.v"}}},
        ScanCase{"static constexpr const char* kA = \"a.v\";\nShowDialog(Owner::kA);", {{KeyKind::Dialog, "a.v"}}},
        // built at run time, passed on, declared, or only written about: nothing to check
        ScanCase{R"(Shout("hit.emotion." + std::to_string(n));)", {}},
        ScanCase{R"(void Shout(std::string_view key) { Call(hooks().shout, key); })", {}},
        ScanCase{"// Shout(\"in.comment\");\n/* ShowDialog(\"in.block\"); */", {}},
        ScanCase{R"src(log("Shout(\"in.string\")");)src", {}}));

TEST(CodeKeyChecks, KeysTheScriptsLackAreNamedWithFileAndLine) {
  CheckOptions options;
  options.sourceRoot = Fixture("datacheck/game");
  std::vector<Finding> findings;
  for (const auto& f : CheckData(Fixture("datacheck/data"), options)) {
    // The data fixture has faults of its own, so only findings located in source files are kept
    // for the exact comparison. Their file field ends in the line number, as in
    // "fixture_flow.cpp:2", so moving lines in the fixture sources breaks the rows below.
    if (f.file.starts_with("game/")) findings.push_back(f);
  }
  ExpectFindings(findings,
                 {
                     {E, "game/missions/fixturecase/fixture_room.cpp:5", "no.such.case.shout",
                      "shout the code plays is not in en/fixturecase_dialogs.json"},
                     {E, "game/flow/fixture_flow.cpp:2", "flow.missing.dialog", "dialog the code plays is in no English"},
                     {E, "game/flow/fixture_flow.cpp:4", "no.such.menu", "option menu the code plays is in no English"},
                     // a shout of that name exists, but the code asks for a dialog
                     {E, "game/flow/fixture_flow.cpp:5", "lamp.on", "dialog the code plays is in no English"},
                     {E, "game/flow/fixture_flow.cpp:7", "NoSuchString", "string the code looks up is not in en/generic_values.json"},
                 },
                 true);
}

TEST(CodeKeyChecks, AMissingSourceFolderIsAnError) {
  CheckOptions options;
  options.sourceRoot = Fixture("no-such-folder");
  // One matching error among the others is enough here, as the data fixture still gives its usual
  // findings.
  bool found = false;
  for (const auto& f : CheckData(Fixture("datacheck/data"), options)) {
    found |= f.severity == E && f.message.find("source folder does not exist") != std::string::npos;
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace datacheck
