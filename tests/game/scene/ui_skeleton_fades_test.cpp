// The UI image and skeleton fades of Tools: duration, end alpha, switching and end action of
// each form, and the skeleton's "at once" speed 0.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/scene/tools_visual.h"
#include "tests/game/scene/scene_visual_fixture.h"

namespace scenetest {
namespace {

namespace Tools = game::Tools;
using nlohmann::json;
using Action = std::function<void()>;

// Runs each form of the image and skeleton fades through a table and checks when it ends and what
// it leaves behind. For each row a fresh Scene() is built, the start alpha is set, the call is
// made and frames are stepped. Timed forms are checked one frame before the expected end and again
// one frame after it. The counter ran, captured by the end action, shows that the action runs at
// the end, and as often as the row says. Two further tests cover the object switched on by a
// fade-in and calls without a skeleton.
class UiSkeletonFadesTest : public SceneVisualFixture {
 public:
  // UI: "Panel" (on, image), "Hidden" (off) under "Popups"; world: "Ghost" with a skeleton and
  // "GhostShadow" (on).
  void Scene() {
    json hidden = UiImage("Hidden");
    // Starts switched off so that the form taking a father's name has to find an inactive child
    // and switch it on.
    hidden["active"] = false;
    json popups = {{"name", "Popups"}, {"children", {UiImage("Panel"), hidden}}};
    json ghost = {{"name", "Ghost"},
                  {"components", {{{"type", "SkeletonAnimation"}, {"skeleton", "Prop"}, {"animation", "sway"}}}}};
    Build({CanvasWith(json::array({popups})), ghost, {{"name", "GhostShadow"}}});
    Frames(1);
  }
  // Goes through "Popups" because the child search also returns inactive objects, which the world
  // lookup by name does not. "Hidden" before its fade and "Panel" after InitUIImageFadedOut are
  // both off when read. "Popups" itself must stay on, and the name must exist, since the result is
  // dereferenced.
  eng::GameObject& Ui(const std::string& name) { return *Find("Popups")->Find(name); }
  eng::Image& Image(const std::string& name) { return *Ui(name).GetComponent<eng::Image>(); }
  eng::SkeletonAnimation* Skeleton() { return Get("Ghost").GetComponent<eng::SkeletonAnimation>(); }
};

TEST_F(UiSkeletonFadesTest, UiImageForms) {
  struct Case {
    const char* form;
    const char* target;
    float startAlpha;
    // Receives the target object and the end action. Forms that look the object up by name ignore
    // the first argument, and forms without an end action ignore the second, so their rows expect
    // 0 actions.
    std::function<void(eng::GameObject*, Action)> call;
    float seconds;
    float endAlpha;
    bool activeAfter;
    int actions;
  };
  using O = eng::GameObject*;
  // For images the speed argument is the length of the fade in seconds: 0.6 ends after 0.6 s.
  // InitUIImageFadedOut acts at once and switches the object off unless its second argument is
  // true, while the timed fade-outs leave it on at alpha 0. The intensity form stops at the given
  // 0.5 instead of 1.
  const Case cases[] = {
      {"InitUIImageFadedOut(name)", "Panel", 1, [](O, Action) { Tools::InitUIImageFadedOut("Panel"); }, 0, 0, false, 0},
      {"InitUIImageFadedOut(obj)", "Panel", 1, [](O o, Action) { Tools::InitUIImageFadedOut(o); }, 0, 0, false, 0},
      {"InitUIImageFadedOut(obj, true)", "Panel", 1, [](O o, Action) { Tools::InitUIImageFadedOut(o, true); }, 0, 0, true, 0},
      {"FadeOutUIImage(obj, speed, action)", "Panel", 1, [](O o, Action a) { Tools::FadeOutUIImage(o, 0.6f, a); }, 0.6f, 0, true, 1},
      {"FadeOutUIImage(obj, speed)", "Panel", 1, [](O o, Action) { Tools::FadeOutUIImage(o, 0.6f); }, 0.6f, 0, true, 0},
      {"FadeOutUIImage(name, speed, action)", "Panel", 1, [](O, Action a) { Tools::FadeOutUIImage("Panel", 0.6f, a); }, 0.6f, 0, true, 1},
      {"FadeInUIImage(obj, speed, action)", "Panel", 0, [](O o, Action a) { Tools::FadeInUIImage(o, 0.6f, a); }, 0.6f, 1, true, 1},
      {"FadeInUIImage(obj, intensity, speed, action)", "Panel", 0, [](O o, Action a) { Tools::FadeInUIImage(o, 0.5f, 0.6f, a); }, 0.6f, 0.5f, true, 1},
      {"FadeInUIImage(name, speed, action)", "Panel", 0, [](O, Action a) { Tools::FadeInUIImage("Panel", 0.6f, a); }, 0.6f, 1, true, 1},
      {"FadeInUIImage(name, father, speed, action)", "Hidden", 0, [](O, Action a) { Tools::FadeInUIImage("Hidden", "Popups", 0.6f, a); }, 0.6f, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Scene();
    int ran = 0;
    Image(c.target).color.a = c.startAlpha;
    c.call(&Ui(c.target), [&ran] { ++ran; });
    if (c.seconds > 0) {
      // Stops one frame short of the end, where the alpha must still differ from its goal and the
      // action must not have run. The two frames below then pass the end by one, so a fade that is
      // too short or too long by more than that fails.
      Frames(FramesFor(c.seconds) - 1);
      EXPECT_NE(Image(c.target).color.a, c.endAlpha);
      EXPECT_EQ(ran, 0);
    }
    Frames(2);
    EXPECT_FLOAT_EQ(Image(c.target).color.a, c.endAlpha);
    EXPECT_EQ(Ui(c.target).activeSelf(), c.activeAfter);
    EXPECT_EQ(ran, c.actions);
  }
}

TEST_F(UiSkeletonFadesTest, SkeletonForms) {
  struct Case {
    const char* form;
    float startAlpha;
    // Takes the fixture as an argument so that the skeleton is looked up when the row runs, after
    // Scene() has built it. The lambdas use Skeleton() through a reference to the base class of
    // the test, which C++ allows only because that member is public.
    std::function<void(UiSkeletonFadesTest&, Action)> call;
    float seconds;  // 0: at once, end action included
    float endAlpha;
    bool shadowOnAfter;  // "GhostShadow" is the object the fade-outs switch off
    int actions;
  };
  using T = UiSkeletonFadesTest;
  // For skeletons the speed does not scale the time: 3, 2 and the forms without a speed take the
  // same 0.35 s, and 0 means at once. The exception is FadeInSkeleton with the skeleton alone,
  // which takes 0.5 s. An int speed is tried beside the float ones, as it selects among the
  // overloads.
  const Case cases[] = {
      {"FadeOutSkeleton(skeleton, 3, name, callback)", 1,
       [](T& t, Action a) { Tools::FadeOutSkeleton(t.Skeleton(), 3.f, "GhostShadow", a); }, 0.35f, 0, false, 1},
      {"FadeOutSkeleton(skeleton, 0, name, callback)", 1,
       [](T& t, Action a) { Tools::FadeOutSkeleton(t.Skeleton(), 0.f, "GhostShadow", a); }, 0, 0, false, 1},
      {"FadeOutSkeleton(skeleton)", 1, [](T& t, Action) { Tools::FadeOutSkeleton(t.Skeleton()); }, 0.35f, 0, true, 0},
      {"FadeOutSkeleton(skeleton, name)", 1, [](T& t, Action) { Tools::FadeOutSkeleton(t.Skeleton(), "GhostShadow"); }, 0.35f, 0, false, 0},
      {"FadeOutSkeleton(skeleton, name, callback)", 1,
       [](T& t, Action a) { Tools::FadeOutSkeleton(t.Skeleton(), "GhostShadow", a); }, 0.35f, 0, false, 1},
      {"FadeOutSkeleton(skeleton, 3)", 1, [](T& t, Action) { Tools::FadeOutSkeleton(t.Skeleton(), 3); }, 0.35f, 0, true, 0},
      {"FadeOutSkeleton(skeleton, 0)", 1, [](T& t, Action) { Tools::FadeOutSkeleton(t.Skeleton(), 0); }, 0, 0, true, 0},
      {"FadeInSkeleton(skeleton, pSpeed, obj, callback)", 0,
       [](T& t, Action a) { Tools::FadeInSkeleton(t.Skeleton(), 2.f, &t.Get("GhostShadow"), a); }, 0.35f, 1, true, 1},
      {"FadeInSkeleton(skeleton, 0, obj, callback)", 0,
       [](T& t, Action a) { Tools::FadeInSkeleton(t.Skeleton(), 0.f, &t.Get("GhostShadow"), a); }, 0, 1, true, 1},
      {"FadeInSkeleton(skeleton, obj, callback, speed)", 0,
       [](T& t, Action a) { Tools::FadeInSkeleton(t.Skeleton(), &t.Get("GhostShadow"), a, 0.f); }, 0, 1, true, 1},
      {"FadeInSkeleton(skeleton, obj, callback)", 0,
       [](T& t, Action a) { Tools::FadeInSkeleton(t.Skeleton(), &t.Get("GhostShadow"), a); }, 0.35f, 1, true, 1},
      {"FadeInSkeleton(skeleton)", 0, [](T& t, Action) { Tools::FadeInSkeleton(t.Skeleton()); }, 0.5f, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Scene();
    int ran = 0;
    Skeleton()->SetAlpha(c.startAlpha);
    // Kept as a pointer because the fade-outs switch this object off, and a lookup by name through
    // Find would then miss it.
    eng::GameObject* shadow = &Get("GhostShadow");
    c.call(*this, [&ran] { ++ran; });
    if (c.seconds > 0) {
      Frames(FramesFor(c.seconds) - 1);
      EXPECT_NE(Skeleton()->alpha(), c.endAlpha);
      EXPECT_EQ(ran, 0);
      // A fade-out switches the object off at its end, not at its start, so it is still on here.
      EXPECT_TRUE(shadow->activeSelf());
      Frames(2);
    } else {
      // No frame is stepped in this branch, so the alpha and the object below are also checked
      // straight after the call.
      EXPECT_EQ(ran, c.actions) << "at once, within the call";
    }
    EXPECT_FLOAT_EQ(Skeleton()->alpha(), c.endAlpha);
    EXPECT_EQ(shadow->activeSelf(), c.shadowOnAfter);
    EXPECT_EQ(ran, c.actions);
  }
}

TEST_F(UiSkeletonFadesTest, FadeInSkeletonSwitchesItsObjectOnFirst) {
  Scene();
  Get("GhostShadow").SetActive(false);
  // The switched-off object is taken from the end of the root list, where Scene() puts it. The
  // name check below stops the test if that order changes.
  eng::GameObject* shadow = world().sceneRoots().back().get();
  ASSERT_EQ(shadow->name, "GhostShadow");
  // An empty callback is accepted. No frame follows, so the object must go on within the call
  // itself.
  Tools::FadeInSkeleton(Skeleton(), shadow, nullptr);
  EXPECT_TRUE(shadow->activeSelf());
}

TEST_F(UiSkeletonFadesTest, WithoutASkeletonTheCallbackStillRuns) {
  Scene();
  int ran = 0;
  // With no skeleton there is nothing to wait for: the callback runs within the call although the
  // speed is 0.1 and not 0.
  Tools::FadeOutSkeleton(nullptr, 0.1f, "GhostShadow", [&ran] { ++ran; });
  Tools::FadeInSkeleton(nullptr, nullptr, [&ran] { ++ran; });
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(Find("GhostShadow"), nullptr) << "the named object still goes off";
}

}  // namespace
}  // namespace scenetest
