// The SkeletonAnimation component: loading from data, the game clock, time scale, alpha,
// attachments, callbacks, and missing or broken skeleton files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "anim_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

using eng::SkeletonAnimation;
using nlohmann::json;

namespace {

// Googletest builds a new fixture for each test, so clock, world and scene start afresh. The
// skeleton cache outlives the fixture, which is why SetUp empties it. The world takes a pointer to
// resources, so resources must stay declared before it.
class SkeletonAnimationTest : public ::testing::Test {
 protected:
  eng::Resources resources{animtest::FixtureRoot()};
  eng::World world{&resources};

  void SetUp() override { eng::ClearSkeletonCache(); }

  // One object "Figure" with a SkeletonAnimation made from `fields`.
  SkeletonAnimation& Make(json fields) {
    // The type is filled in on a by-value copy, so callers list just the fields they vary.
    fields["type"] = "SkeletonAnimation";
    world.LoadSceneFromData("S", json{{"objects", json::array({json{{"name", "Figure"}, {"components", json::array({fields})}}})}});
    // The object is found again by name after each load. Tests that call Make in a loop take the
    // new reference and drop the one from the previous scene.
    auto* c = world.Find("Figure")->GetComponent<SkeletonAnimation>();
    // This is an EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns a reference.
    EXPECT_NE(c, nullptr);
    return *c;
  }
  void Frames(int n, float dt = eng::kSimulatedFrame) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first so that Update sees the new time; EndFrame closes the step.
      world.time().Advance(dt);
      world.Update();
      world.EndFrame();
    }
  }
  static float BodyY(SkeletonAnimation& c) {
    eng::Skeleton* s = c.pose();
    // The -1 for a component without a pose lies far from the 100 to 110 the tests look for, so a
    // missing skeleton fails the comparison.
    return s ? s->bones[s->FindBone("body")].position.y : -1.f;
  }
};

TEST_F(SkeletonAnimationTest, SceneDataLoadsTheSkeletonAndStartsTheAnimation) {
  auto& c = Make({{"skeleton", "Figure"}, {"animation", "idle"}, {"sortingOrder", 4}, {"color", "#ffffff80"}});
  EXPECT_TRUE(c.valid());
  EXPECT_EQ(c.sortingOrder, 4);
  // The hex alpha 80 is 128, which gives 128/255 = 0.50196. The tolerance is tight enough to tell
  // that from a plain 0.5.
  EXPECT_NEAR(c.alpha(), 128 / 255.f, 1e-4f);
  EXPECT_FALSE(c.raycastTarget) << "figures let taps through unless asked";
  EXPECT_EQ(c.CurrentAnimationName(0), "idle");
  EXPECT_TRUE(c.state().GetCurrent(0)->loop);
  Frames(15);  // 0.5 s
  EXPECT_NEAR(BodyY(c), 110.f, 1e-3f);
  EXPECT_FLOAT_EQ(c.AnimationDuration("raise"), 0.5f);
  EXPECT_TRUE(c.HasAnimation("talk"));
  EXPECT_FALSE(c.HasAnimation("dance"));
}

TEST_F(SkeletonAnimationTest, AdvancesOnTheGameClockTimesItsTimeScale) {
  // The body starts at y 100 and climbs 20 units per second, so after one frame of 0.25 s
  // expectedY is 100 + 5 * clockScale * timeScale. The row {0.5, 2} gives 105 and {1, 2} gives
  // 110; a zero in either factor leaves the body at 100.
  struct Case {
    float clockScale, timeScale, expectedY;
  } cases[] = {{1, 1, 105}, {0, 1, 100}, {1, 2, 110}, {0.5f, 2, 105}, {1, 0, 100}};
  for (const Case& c : cases) {
    world.time().timeScale = c.clockScale;
    auto& figure = Make({{"skeleton", "Figure"}, {"animation", "idle"}, {"timeScale", c.timeScale}});
    Frames(1, 0.25f);
    EXPECT_NEAR(BodyY(figure), c.expectedY, 1e-3f) << "clock " << c.clockScale << ", timeScale " << c.timeScale;
  }
}

TEST_F(SkeletonAnimationTest, OneShotFromDataCompletesOnceAndEventsReachListeners) {
  auto& c = Make({{"skeleton", "Figure"}, {"animation", "signals"}, {"loop", false}});
  std::vector<std::string> seen;
  // Listeners are attached before the first frame, so events from the very start of the clip are
  // caught. The number after the @ is the track index, not a time.
  c.state().AddEventListener([&](eng::TrackEntry& e, const eng::AnimationEvent& ev) {
    seen.push_back(ev.name + "@" + std::to_string(e.trackIndex()));
  });
  c.state().AddCompleteListener([&](eng::TrackEntry& e) { seen.push_back("complete:" + e.animationName()); });
  // Sixty frames are 2 s. The comparison below is exact, so a second completion or a repeated
  // event within that time would fail it, and so would a completion that comes before the last
  // event.
  Frames(60);
  EXPECT_EQ(seen, (std::vector<std::string>{"start@0", "middle@0", "end@0", "complete:signals"}));
}

TEST_F(SkeletonAnimationTest, AlphaIsTheColourAlphaAndTintsEverySlot) {
  auto& c = Make({{"skeleton", "Figure"}});
  c.SetAlpha(0.5f);
  // The expected value is the component's alpha alone because the fixture's drawn slots are opaque
  // themselves. A slot at 0.5 would come out at 0.25.
  for (const auto& d : c.pose()->DrawList(c.color)) EXPECT_FLOAT_EQ(d.color.a, 0.5f);
  // Values outside 0 to 1 are clamped, not refused: 3 becomes 1 and -1 becomes 0.
  c.SetAlpha(3.f);
  EXPECT_FLOAT_EQ(c.alpha(), 1.f);
  c.SetAlpha(-1.f);
  EXPECT_FLOAT_EQ(c.alpha(), 0.f);
}

TEST_F(SkeletonAnimationTest, AttachmentsAndSkinsFromCode) {
  auto& c = Make({{"skeleton", "Figure"}, {"skin", "dark"}});
  EXPECT_EQ(c.pose()->skin(), "dark");
  EXPECT_TRUE(c.SetAttachment("badge", "1_lock"));
  EXPECT_EQ(c.pose()->slots[c.pose()->FindSlot("badge")].attachment, "1_lock");
  eng::log::Capture log;
  EXPECT_FALSE(c.SetAttachment("badge", "9"));
  EXPECT_TRUE(log.Contains("\"9\""));
}

TEST_F(SkeletonAnimationTest, AddedFromCodeLoadsWhenFirstUsed) {
  auto& obj = world.CreateObject("Late");
  auto& c = obj.AddComponent<SkeletonAnimation>();
  c.skeleton = "Figure";
  c.animation = "raise";
  c.loop = false;
  // No frame has run yet. Asking for the current animation is enough to load the skeleton and
  // start what the fields name, so the fields must be set before this first use.
  EXPECT_EQ(c.CurrentAnimationName(0), "raise");
  // Changing the name after loading takes effect at the next access, which also starts the
  // configured animation again.
  c.skeleton = "Skeletons/Figure";  // a full resource name works too, and reloads
  EXPECT_TRUE(c.valid());
  EXPECT_EQ(c.CurrentAnimationName(0), "raise");
}

TEST_F(SkeletonAnimationTest, BadDataIsLoggedByNameAndDrawsAPlaceholder) {
  // The text in logged must appear in the captured log. The flag valid speaks of the skeleton
  // alone, so a good skeleton with an unknown animation still counts as valid.
  struct Case {
    const char* skeleton;
    const char* animation;
    const char* logged;
    bool valid;
  } cases[] = {
      {"Nope", "idle", "Skeletons/Nope", false},
      {"Broken", "idle", "malformed JSON", false},
      {"Figure", "dance", "no animation \"dance\"", true},
      {"../Figure", "idle", "../Figure", false},
  };
  for (const Case& k : cases) {
    // The capture is new for each case, so a message from one cannot satisfy the next. It has to
    // exist before Make, because the load that logs happens during that call.
    eng::log::Capture log;
    auto& c = Make({{"skeleton", k.skeleton}, {"animation", k.animation}});
    EXPECT_TRUE(log.Contains(k.logged)) << k.skeleton << ":\n" << log.text();
    EXPECT_EQ(c.valid(), k.valid) << k.skeleton;
    const std::string label = c.PlaceholderLabel();
    EXPECT_NE(label.find(k.skeleton), std::string::npos) << label;
    EXPECT_NE(label.find(k.animation), std::string::npos) << label;
    // Everything still works on a figure without art.
    c.SetAnimation(1, "talk", true);
    c.AddAnimation(1, "raise", false, 0.1f);
    c.SetAttachment("badge", "1");
    Frames(10);
    // Track 0 still reports the requested name, even where the skeleton or the animation does not
    // exist, and the calls on track 1 leave it alone.
    EXPECT_EQ(c.CurrentAnimationName(0), k.animation);
    // A figure that failed to load keeps a rectangle with some width.
    EXPECT_GT(c.LocalRect().w, 0.f);
  }
}

TEST_F(SkeletonAnimationTest, SkeletonUnitsArePixelsOnUiAndHundredthsInTheWorld) {
  auto& c = Make({{"skeleton", "Figure"}});
  EXPECT_FLOAT_EQ(c.PixelScale(), 0.01f);
  EXPECT_FLOAT_EQ(c.LocalRect().h, 2.f) << "the 200 px body";
  // The layer changes after the skeleton is loaded, so the scale has to be worked out when the
  // rectangle is asked for. The same 200 units give 2 at a scale of 0.01 and 200 on the UI layer.
  c.gameObject().layer = eng::Layer::UI;
  EXPECT_FLOAT_EQ(c.LocalRect().h, 200.f);
}

}  // namespace
