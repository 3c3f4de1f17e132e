// Switching scene objects through Tools (containers, markers, arrows, the back button, the
// buttons), the breadth-first deep search, and ParseColor.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/scene/tools_visual.h"
#include "tests/game/scene/scene_visual_fixture.h"

namespace scenetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

// Checks how scene objects are switched on and off by name, path, tag or pointer, and how colour
// text is parsed. The switching tests build a small tree with Scene(), call Tools, and read the
// result back through Find, which gives null for an inactive object, or through activeSelf. The
// order of the roots in Scene() matters, because one test reaches a root by its index. The search
// test builds its own tree, and the colour tests need no world.
class ToolsSwitchingTest : public SceneVisualFixture {
 protected:
  void Scene() {
    json arrow1 = {{"name", "ToKitchen"}, {"tag", "Arrow"}};
    json arrow2 = {{"name", "ToHall"}, {"tag", "Arrow"}};
    json button = UiImage("MapButton");
    button["components"].push_back({{"type", "Button"}});
    Build({Group("Items", {{{"name", "Key"}, {"active", false}}, Group("Box", {{{"name", "Lid"}, {"active", false}}})}),
           Group("Spotlights", {{{"name", "KeySpot"}, {"active", false}}}),
           Group("BackButton", {{{"name", "Back"}}}), arrow1, arrow2, CanvasWith(json::array({button}))});
    Frames(1);
  }
};

TEST_F(ToolsSwitchingTest, SetObjectActiveThroughItsContainer) {
  Scene();
  EXPECT_EQ(Find("Key"), nullptr) << "an inactive object is not found by name";
  eng::GameObject* key = Tools::SetObjectActive("Key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(Find("Key"), key);
  EXPECT_NE(Tools::SetObjectActive("Box/Lid", "Items"), nullptr) << "a path below the container";
  // The spotlight call takes the item's name: "Key" switches on "KeySpot" below "Spotlights".
  EXPECT_NE(Tools::SetSpotlightActive("Key"), nullptr);
  EXPECT_NE(Find("KeySpot"), nullptr);
  EXPECT_EQ(Tools::SetObjectActive("", "Items"), nullptr);
  EXPECT_EQ(Tools::SetObjectActive("Key", "Nowhere"), nullptr);
  // With "Items" off, the lookup that worked at the start of the test now gives null, so a
  // container has to be on before its children can be switched.
  Find("Items")->SetActive(false);
  EXPECT_EQ(Tools::SetObjectActive("Key"), nullptr) << "the container itself must be on";
}

TEST_F(ToolsSwitchingTest, SwitchingOff) {
  Scene();
  Tools::SetObjectInactive("ToKitchen");
  EXPECT_EQ(Find("ToKitchen"), nullptr);
  Tools::SetObjectInactive("Nothing");
  Tools::TurnOffArrows();
  EXPECT_EQ(Find("ToHall"), nullptr);
  Tools::DisableObject(nullptr);
  int ran = 0;
  eng::GameObject* backs = Find("BackButton");
  // The action adds 1 if the object is still on and 10 if it is already off, so the sum shows the
  // order of the two steps.
  Tools::DisableObjectAndExecuteAction(backs, [&ran, backs] { ran += backs->activeSelf() ? 1 : 10; });
  EXPECT_EQ(ran, 1) << "the action runs first";
  EXPECT_FALSE(backs->activeSelf());
  // A null object skips the switching but not the action, which takes ran from 1 to 2.
  Tools::DisableObjectAndExecuteAction(nullptr, [&ran] { ++ran; });
  EXPECT_EQ(ran, 2);
}

TEST_F(ToolsSwitchingTest, TheBackButton) {
  Scene();
  Tools::HideBackButton();
  EXPECT_EQ(Find("Back"), nullptr);
  Tools::ShowBackButton();
  EXPECT_NE(Find("Back"), nullptr);
  Tools::EndBackHide();
  EXPECT_EQ(Find("Back"), nullptr);
  Find("BackButton")->SetActive(false);
  Tools::ShowBackButton();  // no "BackButton": nothing
  // Find cannot see "Back" while it is off, so it is reached through the roots. Index 2 is the
  // place of "BackButton" in Scene(), and adding a root before it breaks this line.
  EXPECT_FALSE(world().sceneRoots()[2]->Child("Back")->activeSelf());
}

TEST_F(ToolsSwitchingTest, HideAndShowButton) {
  Scene();
  // The reference is taken before hiding and kept for all the checks. Hiding works on the
  // components: the Button is disabled and the Image's alpha goes to 0.
  eng::GameObject& map = Get("MapButton");
  Tools::HideButton("MapButton");
  EXPECT_FALSE(map.GetComponent<eng::Button>()->enabled());
  EXPECT_FLOAT_EQ(map.GetComponent<eng::Image>()->color.a, 0);
  Tools::ShowButton("MapButton");
  EXPECT_TRUE(map.GetComponent<eng::Button>()->enabled());
  EXPECT_FLOAT_EQ(map.GetComponent<eng::Image>()->color.a, 1);
  Tools::HideButton("NoSuchButton");
}

TEST_F(ToolsSwitchingTest, FindDeepChildIsBreadthFirstFromTheParentItself) {
  // root > a > x(deep) ; root > x(shallow): the shallow one is found although it comes later.
  eng::GameObject& root = world().CreateObject("Root");
  eng::GameObject& a = world().CreateObject("A", &root);
  // This deep "X" is created first, so a depth-first walk through "A" would return it instead of
  // the one directly below the root.
  world().CreateObject("X", &a);
  eng::GameObject& shallow = world().CreateObject("X", &root);
  shallow.SetActive(false);
  EXPECT_EQ(Tools::FindDeepChild(&root, "X"), &shallow) << "inactive objects count";
  EXPECT_EQ(Tools::FindDeepChild(&root, "Root"), &root);
  EXPECT_EQ(Tools::FindDeepChild(&root, "Y"), nullptr);
  EXPECT_EQ(Tools::FindDeepChild(nullptr, "X"), nullptr);
  EXPECT_TRUE(Tools::IsMobile());
}

TEST(ToolsParseColor, Table) {
  struct Case {
    const char* text;
    float r, g, b;
  };
  const Case cases[] = {
      {"#AE0103", 174, 1, 3},   {"AE0103", 174, 1, 3},   {"0xAE0103", 174, 1, 3},
      {"#ae0103", 174, 1, 3},   {"#FFFFFF", 255, 255, 255}, {"#000000", 0, 0, 0},
      {"#F2B40980", 242, 180, 9},  // bytes after the third are not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const eng::Color col = Tools::ParseColor(c.text);
    // Channels are written as bytes in the table and compared as fractions, so 174 becomes 174 /
    // 255, about 0.682.
    EXPECT_FLOAT_EQ(col.r, c.r / 255.f);
    EXPECT_FLOAT_EQ(col.g, c.g / 255.f);
    EXPECT_FLOAT_EQ(col.b, c.b / 255.f);
    // Alpha stays 1 even for "#F2B40980", where a fourth byte 0x80 would have given about 0.502.
    EXPECT_FLOAT_EQ(col.a, 1.f);
  }
}

TEST(ToolsParseColor, MalformedIsLoggedAndWhite) {
  for (const char* bad : {"", "#", "#12345", "#GG0000", "0x", "red"}) {
    SCOPED_TRACE(bad);
    eng::log::Capture log;
    // White is also the proper result for "#FFFFFF", so the log entry is what tells bad text from
    // good.
    EXPECT_EQ(Tools::ParseColor(bad), eng::Color::White());
    EXPECT_TRUE(log.Contains("ParseColor"));
  }
}

}  // namespace
}  // namespace scenetest
