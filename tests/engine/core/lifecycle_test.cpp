// Component lifecycle order: Awake, OnEnable, Start before the first Update, OnDisable, OnDestroy.
#include <gtest/gtest.h>

#include "engine/core/binding.h"
#include "engine/core/world.h"
#include "test_components.h"

using coretest::Journal;
using eng::World;
using nlohmann::json;

namespace {

// Checks the order of component callbacks and the calling of methods by text. Recorder components
// write lines such as "A.Awake" into a journal shared by the tests in the program; this function
// returns the lines so far and empties it, so each check sees just the events since the last one.
// Lifecycle tests clear the journal first, since lines left by an earlier test would spoil the
// comparison. The binding tests do not read the journal but look at the fields of a Recorder.
std::vector<std::string> Take() {
  auto j = Journal();
  Journal().clear();
  return j;
}

TEST(Lifecycle, WholeTreeExistsBeforeAwakeAndStartPrecedesUpdate) {
  Journal().clear();
  World w;
  w.LoadSceneFromData("S", json::parse(R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder"}], "children": [{"name": "B", "components": [{"type": "Recorder"}]}]},
      {"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})"));
  // Every Awake comes before the first OnEnable, parents before children, so OnEnable may rely on
  // other objects having been set up. The inactive object gets neither.
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}));
  w.Update();
  // The first Update runs Start on both components before either gets its Update; the second
  // Update does not repeat Start.
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
  w.Update();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.Update", "B.Update"}));
}

TEST(Lifecycle, InactiveObjectsAwakeOnFirstActivation) {
  Journal().clear();
  World w;
  w.LoadSceneFromData("S", json::parse(R"({"objects": [{"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})"));
  EXPECT_TRUE(Take().empty());
  w.Update();
  EXPECT_TRUE(Take().empty());
  // Taken by index from the scene roots, because Find on the world skips inactive objects.
  eng::GameObject* off = w.sceneRoots()[0].get();
  off->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Off.Awake", "Off.OnEnable"}));
  off->SetActive(false);
  off->SetActive(true);
  // Awake ran at the first activation and is not repeated; later switches give just the OnDisable
  // and OnEnable pair.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Off.OnDisable", "Off.OnEnable"}));
}

TEST(Lifecycle, ParentDeactivationDisablesChildren) {
  Journal().clear();
  World w;
  w.LoadSceneFromData("S", json::parse(R"({"objects": [{"name": "P", "children": [{"name": "C", "components": [{"type": "Recorder"}]}]}]})"));
  // Drops the events of loading, so that the next check sees the deactivation alone.
  Take();
  w.Find("P")->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"C.OnDisable"}));
  w.Update();
  EXPECT_TRUE(Take().empty()) << "inactive objects do not update";
}

TEST(Lifecycle, SceneChangeDestroysSceneObjects) {
  Journal().clear();
  World w;
  w.LoadSceneFromData("S", json::parse(R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})"));
  Take();
  w.LoadSceneFromData("T", json::parse(R"({"objects": []})"));
  // The whole journal is compared, so a scene change gives OnDestroy without an OnDisable before
  // it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnDestroy"}));
}

TEST(Bindings, CallOnlyRegisteredMethods) {
  World w;
  w.LoadSceneFromData("S", json::parse(R"({"objects": [{"name": "Recorder", "components": [{"type": "Recorder"}]}]})"));
  auto* r = w.Find("Recorder")->GetComponent<coretest::Recorder>();
  // trigger picks the form: InvokeTrigger splits at a colon, InvokeBinding at a dot. Awake and
  // OnDestroy exist as callbacks but are refused, as are unknown targets and texts with an empty
  // or absent part.
  struct Case { const char* text; bool trigger; bool ok; } cases[] = {
      {"Recorder.Bump", false, true}, {"Recorder:Bump", true, true},
      {"Recorder.Awake", false, false}, {"Recorder:OnDestroy", true, false},
      {"Nobody.Bump", false, false}, {"Nobody:Bump", true, false},
      {"Bump", false, false}, {":Bump", true, false}, {"Recorder:", true, false}};
  int expected = 0;
  for (const auto& c : cases) {
    auto result = c.trigger ? eng::InvokeTrigger(w, c.text) : eng::InvokeBinding(w, c.text);
    EXPECT_EQ(result.ok, c.ok) << c.text << " " << result.error;
    if (c.ok) ++expected;
    // An error text is present exactly when the call failed.
    EXPECT_EQ(result.ok, result.error.empty()) << c.text;
  }
  // Two cases succeed, so count must be 2: a refused call must not have run Bump on the way.
  EXPECT_EQ(r->count, expected);
}

TEST(Bindings, CarryOneLiteralArgumentOfTheMethodsType) {
  World w;
  w.LoadSceneFromData("S", json::parse(R"({"objects": [{"name": "Recorder", "components": [{"type": "Recorder"}]}]})"));
  auto* r = w.Find("Recorder")->GetComponent<coretest::Recorder>();
  // The cases share one Recorder and their order matters, since count carries over: 3, then 3 - 1
  // = 2, then unchanged through the refusals until Toggle(true) leaves 1. Arguments are not
  // converted: 2.5, the text "3" and a number too big for an int are refused, as is a missing,
  // unclosed or unwanted argument.
  struct Case { const char* text; bool trigger; bool ok; int count; } cases[] = {
      {"Recorder.BumpBy(3)", false, true, 3},         {"Recorder:BumpBy(-1)", true, true, 2},
      {"Recorder.BumpBy(2.5)", false, false, 2},      {"Recorder.BumpBy(\"3\")", false, false, 2},
      {"Recorder.BumpBy(99999999999)", false, false, 2}, {"Recorder.BumpBy()", false, false, 2},
      {"Recorder.BumpBy(3", false, false, 2},         {"Recorder.BumpBy([3])", false, false, 2},
      {"Recorder.BumpBy", false, false, 2},           {"Recorder.Bump(1)", false, false, 2},
      {"Recorder.Toggle(true)", false, true, 1},      {"Recorder.Toggle(1)", false, false, 1},
      {"Recorder.Nothing(1)", false, false, 1},       {"Nobody.BumpBy(1)", false, false, 1},
  };
  for (const auto& c : cases) {
    auto result = c.trigger ? eng::InvokeTrigger(w, c.text) : eng::InvokeBinding(w, c.text);
    EXPECT_EQ(result.ok, c.ok) << c.text << " " << result.error;
    EXPECT_EQ(result.ok, result.error.empty()) << c.text;
    EXPECT_EQ(r->count, c.count) << c.text;
  }
  EXPECT_TRUE(eng::InvokeBinding(w, "Recorder.Relabel(\"a.b(c)\")").ok);
  EXPECT_EQ(r->label, "a.b(c)") << "dots and brackets inside the text belong to it";
  EXPECT_TRUE(eng::InvokeBinding(w, "Recorder.SetSpeed(2)").ok) << "an integer literal fits a float";
  EXPECT_FLOAT_EQ(r->speed, 2);
}

TEST(Bindings, ParseNamesTheTargetTheMethodAndTheArgument) {
  // Parsing needs no world: it splits the text and does not ask whether the target or method
  // exists.
  const auto b = eng::ParseBinding("Panel.ClickNum(3)", '.');
  ASSERT_TRUE(b);
  EXPECT_EQ(b->target, "Panel");
  EXPECT_EQ(b->method, "ClickNum");
  ASSERT_TRUE(b->argument);
  EXPECT_EQ(*b->argument, 3);
  // With a colon as the separator the dot stays in the target, and without brackets the argument
  // stays empty.
  const auto t = eng::ParseBinding("A.B:Method", ':');
  ASSERT_TRUE(t);
  EXPECT_EQ(t->target, "A.B");
  EXPECT_FALSE(t->argument);
  std::string error;
  // A bare x is not a JSON value, so the result is empty and the reason goes into the optional
  // error string.
  EXPECT_FALSE(eng::ParseBinding("Panel.ClickNum(x)", '.', &error));
  EXPECT_NE(error.find("literal"), std::string::npos) << error;
}

}  // namespace
