// Fades of a whole group of skeletons: every skeleton below the group at any depth, switched
// on and in, or out and left on; at once for speed 0; a fade the other way is cut short.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/scene/tools_visual.h"
#include "tests/game/scene/scene_visual_fixture.h"

namespace scenetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;

class SkeletonGroupFadesTest : public SceneVisualFixture {
 public:
  // "Layer" holds Cloud1 (on), Cloud2 (off) and, one level down, "Bank/Cloud3"; "Other" is a
  // skeleton outside the group.
  void Scene() {
    auto cloud = [](const char* name, bool active) {
      return json{{"name", name},
                  {"active", active},
                  {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Prop"}, {"animation", "sway"}}}}};
    };
    json bank = {{"name", "Bank"}, {"children", {cloud("Cloud3", true)}}};
    json layer = {{"name", "Layer"}, {"children", {cloud("Cloud1", true), cloud("Cloud2", false), bank}}};
    Build({layer, cloud("Other", true)});
    Frames(1);
  }
  eng::GameObject& Cloud(const char* path) { return *Get("Layer").Find(path); }
  eng::SkeletonAnimation& Skel(eng::GameObject& o) { return *o.GetComponent<eng::SkeletonAnimation>(); }
  void AllAlpha(float a) {
    for (const char* p : {"Cloud1", "Cloud2", "Bank/Cloud3"}) Skel(Cloud(p)).SetAlpha(a);
  }
};

TEST_F(SkeletonGroupFadesTest, InSwitchesEveryCloudOnAndFadesIt) {
  for (float speed : {0.1f, 0.f}) {
    SCOPED_TRACE(speed);
    Scene();
    AllAlpha(0);
    Skel(Get("Other")).SetAlpha(0);
    Tools::FadeInSkeletons(&Get("Layer"), speed);
    if (speed > 0) {
      Frames(FramesFor(0.35f) - 2);
      EXPECT_LT(Skel(Cloud("Cloud1")).alpha(), 1);
      Frames(3);
    }
    for (const char* p : {"Cloud1", "Cloud2", "Bank/Cloud3"}) {
      EXPECT_TRUE(Cloud(p).activeSelf()) << p;
      EXPECT_FLOAT_EQ(Skel(Cloud(p)).alpha(), 1) << p;
    }
    EXPECT_FLOAT_EQ(Skel(Get("Other")).alpha(), 0) << "outside the group";
  }
}

TEST_F(SkeletonGroupFadesTest, OutLeavesTheCloudsOnAndCutsAFadeIn) {
  Scene();
  AllAlpha(0);
  Tools::FadeInSkeletons(&Get("Layer"), 0.1f);
  Frames(3);
  Tools::FadeOutSkeletons(&Get("Layer"), 0.1f);
  Frames(FramesFor(0.35f) + 2);
  for (const char* p : {"Cloud1", "Cloud2", "Bank/Cloud3"}) {
    EXPECT_TRUE(Cloud(p).activeSelf()) << p;
    EXPECT_FLOAT_EQ(Skel(Cloud(p)).alpha(), 0) << p << ": the fade in does not win afterwards";
  }
  Tools::FadeInSkeletons(nullptr, 0);  // no group: nothing, no crash
  Tools::FadeOutSkeletons(nullptr, 0);
}

}  // namespace
}  // namespace scenetest
