// What scenes, prefabs and dialogue bind to: bindings, triggers, component types, resources and
// the localization keys of texts, over a fixture with one fault of each kind.
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "tools/datacheck/bindings.h"
#include "tools/datacheck/test/check_support.h"

namespace datacheck {
namespace {

using testing::Expected;
using testing::ExpectFindings;
using testing::Fixture;
constexpr auto E = Severity::Error;

// A keypad whose keys pass their digit: its one method takes an argument.
class ArgumentPanel : public eng::Component {
 public:
  // The body is empty because the checks only look the method up; what matters is that Describe
  // registers it with its int parameter.
  void ClickNum(int) {}
  static void Describe(eng::TypeBuilder<ArgumentPanel>& t) { t.Method("ClickNum", &ArgumentPanel::ClickNum); }
};
CASEWORK_COMPONENT(ArgumentPanel);

// Runs the whole check over the shared fixture and compares one part of the result. The comparison
// is exact, so a new fault in the fixture's scenes, prefabs or this script needs a row here.
TEST(BindingChecks, EachFaultIsNamedWithItsFileAndObject) {
  CheckOptions options;
  options.checkLayout = false;  // the fixture's cramped slot belongs to the layout test
  const auto all = CheckData(Fixture("datacheck/data"), options);
  std::vector<Finding> findings;
  for (const auto& f : all) {
    // The fixture serves other tests as well, so findings about other files are dropped before the
    // exact comparison. No row names a prefab file, so a finding in one makes the test fail.
    if (f.file.starts_with("Scenes/") || f.file.starts_with("Prefabs/") || f.file == "en/monster_dialogs.json") {
      findings.push_back(f);
    }
  }
  // Expected holds plain char pointers, so these strings must live until the comparison is done.
  const std::string room = "Scenes/Room.json";
  const std::string script = "en/monster_dialogs.json";
  // File and key must match whole, the message only by the piece given. Lamp and talk have two
  // rows each because each carries two separate faults.
  ExpectFindings(findings,
                 {
                     {E, room.c_str(), "Lost", "prefab \"Prefabs/Missing\" does not exist"},
                     {E, room.c_str(), "NoMethod", "no object HUD in the data and no component type HUD with a method NoSuchMethod"},
                     {E, room.c_str(), "WrongObject", "no component of Holder has a registered method ClickPlay"},
                     // a method taking an argument is reached with one, not without
                     {E, room.c_str(), "KeyWithoutArgument", "no component of Keypad has a registered method ClickNum"},
                     {E, room.c_str(), "NotABinding", "is not Object.Method"},
                     {E, room.c_str(), "BadArgument", "is not Object.Method"},
                     {E, room.c_str(), "Lamp", "no component of SampleManager has a registered method Nope"},
                     {E, room.c_str(), "Lamp", "localization key \"Unknown2\" is not in the English string table"},
                     {E, room.c_str(), "Odd", "component type \"NoSuchComponent\" is not registered"},
                     // without a key, an object's corner text is its own name's string
                     {E, room.c_str(), "Nameless", "localization key \"Nameless\" is not in the English string table"},
                     {E, room.c_str(), "Missing", "sprite \"Sprites/missing\" does not exist"},
                     {E, room.c_str(), "Outside", "not a name inside the data folder"},
                     {E, room.c_str(), "Ghost", "skeleton \"Ghost\" does not exist"},
                     {E, room.c_str(), "Label", "font \"NoFont\" does not exist"},
                     {E, room.c_str(), "Title", "localization key \"Unknown\" is not in the English string table"},
                     {E, script.c_str(), "talk", "trigger \"NoSuchType:Go\": no component type NoSuchType"},
                     {E, script.c_str(), "talk", "DialogController has no registered method NoSuchMethod"},
                     {E, script.c_str(), "s", "trigger \"bad trigger\" is not Name:Method"},
                 },
                 true);
}

// One text and what ParseBinding should make of it. A null object means the text must be refused,
// and the other two fields are then not looked at.
struct BindingCase {
  const char* text;
  const char* object;  // nullptr: not a binding
  const char* method;
  const char* argument;  // nullptr: none
};

class ParseBindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(ParseBindingTest, Parses) {
  const auto& c = GetParam();
  auto b = ParseBinding(c.text);
  if (!c.object) {
    EXPECT_FALSE(b) << c.text;
    return;
  }
  // A failed ASSERT leaves the test here, which keeps the lines below from dereferencing an empty
  // result.
  ASSERT_TRUE(b) << c.text;
  EXPECT_EQ(b->object, c.object);
  EXPECT_EQ(b->method, c.method);
  // Whether there is an argument is tested apart from its text, so "HUD.ClickPause" must give no
  // argument at all rather than an empty one.
  EXPECT_EQ(b->argument.has_value(), c.argument != nullptr);
  if (c.argument) {
    EXPECT_EQ(*b->argument, c.argument);
  }
}

// An argument comes back as it was written: "Panel.Say("hi")" yields the text with its quotes, and
// "-2.5" stays text. Refused are empty brackets, a bare word, two arguments, an unclosed bracket,
// a missing or empty side of the dot, a second dot and a colon in place of the dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseBindingTest,
    ::testing::Values(BindingCase{"HUD.ClickPause", "HUD", "ClickPause", nullptr},
                      BindingCase{"Panel.ClickNum(3)", "Panel", "ClickNum", "3"},
                      BindingCase{"Panel.ClickNum(-2.5)", "Panel", "ClickNum", "-2.5"},
                      BindingCase{"Panel.Say(\"hi\")", "Panel", "Say", "\"hi\""},
                      BindingCase{"Panel.Set(true)", "Panel", "Set", "true"},
                      BindingCase{"Panel.ClickNum()", nullptr, nullptr, nullptr},
                      BindingCase{"Panel.ClickNum(a)", nullptr, nullptr, nullptr},
                      BindingCase{"Panel.ClickNum(1,2)", nullptr, nullptr, nullptr},
                      BindingCase{"Panel.ClickNum(3", nullptr, nullptr, nullptr},
                      BindingCase{"ClickPause", nullptr, nullptr, nullptr},
                      BindingCase{".ClickPause", nullptr, nullptr, nullptr},
                      BindingCase{"HUD.", nullptr, nullptr, nullptr},
                      BindingCase{"A.B.C", nullptr, nullptr, nullptr},
                      BindingCase{"HUD:ClickPause", nullptr, nullptr, nullptr},
                      BindingCase{"", nullptr, nullptr, nullptr}));

// The checker looks bindings up in these fields; a renamed field would silently go unchecked.
TEST(BindingChecks, EveryBindingFieldIsARegisteredField) {
  for (const auto& b : BindingFields()) {
    const eng::TypeInfo* info = eng::Registry::Instance().Find(b.type);
    // An unknown type ends the test at once, since the next line needs info. An unknown field only
    // fails its own line, so the remaining fields are still tested.
    ASSERT_TRUE(info) << b.type;
    EXPECT_TRUE(info->FindField(b.field)) << b.type << "." << b.field;
  }
}

}  // namespace
}  // namespace datacheck
