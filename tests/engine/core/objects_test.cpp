// Object lookup, hierarchy, clone, deferred destroy and persistence across scenes.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "test_components.h"

using eng::GameObject;
using eng::World;
using nlohmann::json;

namespace {

// Builds worlds from JSON and checks how objects are found, copied, destroyed, moved and kept
// across scenes. This tree is the shared scene: a room with an active key, a hidden object that
// has a child, and a door whose Recorder has fields set from data. Tests load it into their own
// World and work on pointers that the world owns, which stay valid until the object is destroyed
// or its scene is replaced. Recorder also writes its callbacks to the common journal, which the
// destroy test reads.
json Tree() {
  return json::parse(R"({"objects": [
    {"name": "Room", "children": [
      {"name": "Items", "children": [
        {"name": "Key", "tag": "item"},
        {"name": "Hidden", "active": false, "tag": "item", "children": [{"name": "Inner"}]}
      ]},
      {"name": "Door", "tag": "exit", "components": [{"type": "Recorder", "label": "door", "speed": 2.5}]}
    ]}
  ]})");
}

TEST(Objects, LookupByNameFindsActiveOnlyButPathsReachInactive) {
  World w;
  w.LoadSceneFromData("Test", Tree());
  // Inner is not switched off itself but sits below Hidden, so it counts as inactive too. A full
  // path given to the world does not get round this.
  struct Case { const char* query; bool found; } cases[] = {
      {"Key", true}, {"Hidden", false}, {"Inner", false}, {"Room/Items/Key", true},
      {"Room/Items/Hidden", false}, {"Nope", false}};
  for (const auto& c : cases) EXPECT_EQ(w.Find(c.query) != nullptr, c.found) << c.query;
  GameObject* room = w.Find("Room");
  ASSERT_TRUE(room);
  // Searching from an object follows the path without looking at the active state.
  EXPECT_TRUE(room->Find("Items/Hidden"));
  EXPECT_TRUE(room->Find("Items/Hidden/Inner"));
  EXPECT_FALSE(room->Find("Items/Nope"));
  EXPECT_EQ(room->Find("Items/Hidden/Inner")->Path(), "Room/Items/Hidden/Inner");
}

TEST(Objects, TagsFindActiveObjects) {
  World w;
  w.LoadSceneFromData("Test", Tree());
  // Key and Hidden share the tag; Hidden is counted once it has been activated.
  EXPECT_EQ(w.FindWithTag("item").size(), 1u);
  w.Find("Room")->Find("Items/Hidden")->SetActive(true);
  EXPECT_EQ(w.FindWithTag("item").size(), 2u);
}

TEST(Objects, FieldsComeFromData) {
  World w;
  w.LoadSceneFromData("Test", Tree());
  auto* r = w.Find("Door")->GetComponent<coretest::Recorder>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->label, "door");
  EXPECT_FLOAT_EQ(r->speed, 2.5f);
  EXPECT_EQ(r->typeName(), "Recorder");
}

TEST(Objects, BadFieldsAndUnknownTypesAreLoggedAndSkipped) {
  eng::log::Capture logs;
  World w;
  w.LoadSceneFromData("Test", json::parse(R"({"objects": [{"name": "A", "components": [
      {"type": "NoSuchType"}, {"type": "Recorder", "speed": "fast", "colour": 1}]}]})"));
  ASSERT_TRUE(w.Find("A"));
  // One bad component or field does not cost the rest: the Recorder is still added and the unknown
  // type is passed over.
  EXPECT_TRUE(w.Find("A")->GetComponent<coretest::Recorder>());
  EXPECT_TRUE(logs.Contains("NoSuchType"));
  EXPECT_TRUE(logs.Contains("speed"));
  EXPECT_TRUE(logs.Contains("colour"));
}

TEST(Objects, CloneCopiesTreeAndFields) {
  World w;
  w.LoadSceneFromData("Test", Tree());
  GameObject* door = w.Find("Door");
  // Changed after loading, so the 7 in the copy shows that Clone takes the current values and not
  // those from the data.
  door->GetComponent<coretest::Recorder>()->count = 7;
  GameObject* copy = w.Clone(*door, nullptr);
  ASSERT_NE(copy, door);
  auto* r = copy->GetComponent<coretest::Recorder>();
  EXPECT_EQ(r->count, 7);
  EXPECT_EQ(r->label, "door");
  GameObject* items = w.Find("Items");
  GameObject* itemsCopy = w.Clone(*items, w.Find("Room"));
  EXPECT_TRUE(itemsCopy->Find("Hidden/Inner"));
  // The copy stays switched off like its source, although its parent is active.
  EXPECT_FALSE(itemsCopy->Find("Hidden")->activeSelf());
}

TEST(Objects, DestroyIsDeferredToTheEndOfTheFrame) {
  coretest::Journal().clear();
  World w;
  w.LoadSceneFromData("Test", Tree());
  GameObject* door = w.Find("Door");
  // The handle does not keep the object alive, so it can tell when the object is gone; the door
  // pointer itself cannot.
  auto handle = door->Handle();
  w.Destroy(door);
  EXPECT_FALSE(w.Find("Door")) << "marked objects are no longer found";
  EXPECT_FALSE(handle.expired()) << "but still alive until the frame ends";
  // OnDestroy must wait as well: a component may still be in use in the frame that destroys its
  // object.
  EXPECT_EQ(std::count(coretest::Journal().begin(), coretest::Journal().end(), "Door.OnDestroy"), 0);
  w.EndFrame();
  EXPECT_TRUE(handle.expired());
  EXPECT_EQ(std::count(coretest::Journal().begin(), coretest::Journal().end(), "Door.OnDestroy"), 1);
}

TEST(Objects, PersistentObjectsSurviveSceneChanges) {
  World w;
  w.LoadSceneFromData("One", Tree());
  GameObject& hud = w.CreateObject("HUD");
  w.CreateObject("Panel", &hud);
  // Only the HUD root is marked; Panel is kept because it is below it.
  w.DontDestroyOnLoad(&hud);
  w.LoadSceneFromData("Two", json::parse(R"({"objects": [{"name": "Other"}]})"));
  EXPECT_EQ(w.activeSceneName(), "Two");
  EXPECT_FALSE(w.Find("Room"));
  EXPECT_TRUE(w.Find("Other"));
  EXPECT_TRUE(w.Find("HUD/Panel"));
}

TEST(Objects, ReparentKeepsWorldPositionWhenAsked) {
  World w;
  GameObject& a = w.CreateObject("A");
  a.transform.position = {10, 0};
  a.transform.scale = {2, 2};
  GameObject& b = w.CreateObject("B");
  b.transform.position = {4, 6};
  b.SetParent(&a, true);
  EXPECT_NEAR(b.WorldPosition().x, 4, 1e-4);
  EXPECT_NEAR(b.WorldPosition().y, 6, 1e-4);
  // The local position is worked out from the parent: (4 - 10) / 2 = -3, where 10 is A's position
  // and 2 its scale. With the local position left at 4, B would have jumped to 10 + 4 x 2 = 18.
  EXPECT_NEAR(b.transform.position.x, -3, 1e-4);
  EXPECT_EQ(a.children().size(), 1u);
}

TEST(Objects, SiblingOrderCanChange) {
  World w;
  GameObject& p = w.CreateObject("P");
  w.CreateObject("a", &p);
  w.CreateObject("b", &p);
  GameObject& c = w.CreateObject("c", &p);
  c.SetAsFirstSibling();
  EXPECT_EQ(p.children()[0]->name, "c");
  c.SetAsLastSibling();
  // Indices start at zero, so the last of three children is at 2.
  EXPECT_EQ(c.SiblingIndex(), 2);
}

}  // namespace

namespace {

TEST(Objects, IntegerFieldsRefuseFloatsOutOfRange) {
  eng::log::Capture logs;
  World w;
  w.LoadSceneFromData("Test", json::parse(R"({"objects": [
      {"name": "Big", "components": [{"type": "Recorder", "count": 1e300}]},
      {"name": "Fine", "components": [{"type": "Recorder", "count": 12.0}]}]})"));
  // 1e300 does not fit an int; the field keeps its default 0 and the log names it, where a plain
  // cast would be undefined behaviour.
  EXPECT_EQ(w.Find("Big")->GetComponent<coretest::Recorder>()->count, 0);
  EXPECT_TRUE(logs.Contains("count"));
  // A float in the data is accepted when its value is whole and in range, as 12.0 is.
  EXPECT_EQ(w.Find("Fine")->GetComponent<coretest::Recorder>()->count, 12);
}

}  // namespace
