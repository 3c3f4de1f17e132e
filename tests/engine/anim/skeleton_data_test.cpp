// Skeleton files: what the parser accepts, rejects and reports; key sampling.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "anim_fixture.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"

using eng::ParseSkeletonText;
using eng::SkeletonData;

namespace {

TEST(SkeletonData, FixtureHasItsPartsInOrder) {
  auto d = animtest::Figure();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->bones.size(), 4u);
  // Parents are stored as indices into bones, hence the comparison with FindBone and not with a
  // name.
  EXPECT_EQ(d->bones[d->FindBone("arm")].parent, d->FindBone("body"));
  ASSERT_EQ(d->slots.size(), 4u);
  // "badge" has order -1: drawn first.
  EXPECT_EQ(d->drawOrder, (std::vector<int>{3, 0, 1, 2}));
  ASSERT_TRUE(d->FindAnimation("raise"));
  EXPECT_FLOAT_EQ(d->FindAnimation("raise")->duration, 0.5f);
  // Mix times belong to a direction. Going from left to right takes 1 s, which says nothing about
  // the way back.
  EXPECT_FLOAT_EQ(d->MixDuration("left", "right"), 1.f);
  EXPECT_FLOAT_EQ(d->MixDuration("right", "left"), 0.f);
  // The same slot and attachment name lead to different art by skin: with "dark" its own fill is
  // found, and without a skin the shared entry in attachments.
  EXPECT_EQ(d->FindAttachment(0, "body", "dark")->fill, (eng::Color{16 / 255.f, 16 / 255.f, 16 / 255.f, 1}));
  EXPECT_EQ(d->FindAttachment(0, "body")->fill, d->attachments.at("body").fill);
}

TEST(SkeletonData, StructuralFaultsRejectTheFile) {
  // Each row holds a file with one fault that must reject it, and a fragment of the message that
  // should explain why.
  struct Case {
    const char* what;
    const char* json;
    const char* problem;
  } cases[] = {
      {"not JSON", R"({"bones": [)", "malformed"},
      {"not an object", R"([1, 2])", "not a JSON object"},
      {"no bones", R"({"slots": []})", "bones"},
      {"bone without name", R"({"bones": [{"parent": "x"}]})", "name"},
      {"parent listed later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent"},
      {"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "duplicate bone"},
      {"slot on unknown bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "zz"}]})", "unknown bone"},
      {"duplicate slot", R"({"bones": [{"name": "a"}], "slots": [{"name": "s"}, {"name": "s"}]})", "duplicate slot"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_FALSE(ParseSkeletonText(c.json, "T", problems)) << c.what;
    ASSERT_FALSE(problems.empty()) << c.what;
    // The last message is the one examined, because the fault that ends the parse is reported
    // after any lesser ones.
    EXPECT_NE(problems.back().find(c.problem), std::string::npos) << c.what << ": " << problems.back();
  }
}

TEST(SkeletonData, LesserFaultsAreReportedAndSkipped) {
  std::vector<std::string> problems;
  // One file gathers many small faults, so the test also shows that none of them stops the parser
  // from reaching the next. Of the four rotation keys on root, the one timed "x" and the one at -1
  // are dropped, leaving those at 0 and 0.5.
  auto d = ParseSkeletonText(R"({
    "defaultMix": "soon",
    "bones": [{"name": "root", "rotation": "x"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "nothing"}],
    "animations": {
      "a": {
        "bones": {"ghost": {"rotation": [[0, 1]]}, "root": {"rotation": [[0, 1], ["x", 2], [-1, 3], [0.5, 4]]}},
        "slots": {"s": {"attachment": [[0.1, "alsoNothing"]]}},
        "events": [{"name": "e", "time": 3}, {"time": 1}]
      },
      "b": {"duration": 0.2, "events": [{"name": "late", "time": 0.9}]}
    }
  })", "T", problems);
  ASSERT_TRUE(d);
  // Searches the whole list, so the order in which problems are reported is left open.
  auto has = [&](std::string_view needle) {
    for (const auto& p : problems) {
      if (p.find(needle) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("defaultMix"));
  EXPECT_TRUE(has("bone \"root\": bad \"rotation\""));
  EXPECT_TRUE(has("unknown attachment \"nothing\""));
  EXPECT_TRUE(has("bone \"ghost\""));
  EXPECT_TRUE(has("bad key skipped"));
  EXPECT_TRUE(has("unknown attachment \"alsoNothing\""));
  EXPECT_TRUE(has("an event needs"));
  EXPECT_TRUE(has("moved to the end"));
  const auto& a = *d->FindAnimation("a");
  // The timeline for the unknown bone "ghost" is dropped whole, and the one for root remains.
  ASSERT_EQ(a.bones.size(), 1u);
  EXPECT_EQ(a.bones[0].rotation.size(), 2u) << "two good keys of four";
  // The length is derived, as "a" states none: its last rotation key is at 0.5, its attachment key
  // at 0.1 and its event at 3, so 3 wins.
  EXPECT_FLOAT_EQ(a.duration, 3.f) << "the last key or event";
  // Here the length is stated as 0.2, and it wins over the event at 0.9, which is pulled back to
  // 0.2 so that it lies within the animation.
  EXPECT_FLOAT_EQ(d->FindAnimation("b")->events[0].time, 0.2f);
}

TEST(SkeletonData, KeysInterpolateLinearlyHoldAtEndsAndStep) {
  // The curve belongs to the key that opens a span. From 0 to 1 the value is blended, so 0.25
  // gives 2.5. The key at 1 is stepped, so 1.5 still gives 10 where blending would give 15. Times
  // before the first key or after the last take the value of that key.
  std::vector<eng::Key<float>> keys = {{0, 0, eng::Curve::Linear}, {1, 10, eng::Curve::Stepped}, {2, 20, eng::Curve::Linear}};
  struct {
    float time, value;
  } cases[] = {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {1.5f, 10}, {1.99f, 10}, {2, 20}, {5, 20}};
  for (auto c : cases) EXPECT_FLOAT_EQ(eng::Sample(keys, c.time), c.value) << "at " << c.time;

  // Names cannot be blended, so a key holds until the next one takes over: 0.7 still gives the "a"
  // set at 0.5, and 9 gives the last key's "b".
  std::vector<eng::Key<std::string>> names = {{0.5f, "a"}, {1, ""}, {2, "b"}};
  EXPECT_EQ(eng::Sample(names, 0.2f), "");
  EXPECT_EQ(eng::Sample(names, 0.7f), "a");
  EXPECT_EQ(eng::Sample(names, 1.5f), "");
  EXPECT_EQ(eng::Sample(names, 9.f), "b");
}

TEST(SkeletonData, SetupPoseComposesBoneTransforms) {
  eng::Skeleton s(animtest::Figure());
  const int arm = s.FindBone("arm");
  // A newly built skeleton already stands in its setup pose with world transforms worked out, so
  // nothing has to be applied before reading one.
  const eng::Affine& m = s.BoneWorld(arm);
  EXPECT_FLOAT_EQ(m.tx, 50.f);
  EXPECT_FLOAT_EQ(m.ty, 100.f);
  // The arm hangs 30 px below its bone: its quad centre is at (50, 70).
  for (const auto& d : s.DrawList(eng::Color::White())) {
    // The list follows the draw order, so an entry is recognised by its slot index and not by its
    // position.
    if (d.slot != s.FindSlot("arm")) continue;
    EXPECT_FLOAT_EQ(d.transform.tx, 50.f);
    EXPECT_FLOAT_EQ(d.transform.ty, 70.f);
    EXPECT_EQ(d.size, (eng::Vec2{20, 60}));
  }
  // The bounds cover the drawn boxes. The arm's box is 60 high around y 70, so it reaches from 40
  // to 100 and stays within the height of 200 that begins at y 0.
  const eng::Rect b = s.Bounds();
  EXPECT_FLOAT_EQ(b.x, -50.f);
  EXPECT_FLOAT_EQ(b.y, 0.f);
  EXPECT_FLOAT_EQ(b.h, 200.f);
}

TEST(SkeletonData, AttachmentsSetFromCodePersistAndUnknownOnesAreRefused) {
  eng::Skeleton s(animtest::Figure());
  eng::log::Capture log;
  EXPECT_TRUE(s.SetAttachment("badge", "1_lock"));
  // Going back to the setup pose is the point of the check: an attachment chosen from code has to
  // survive it, although the setup pose names another.
  s.SetToSetupPose();
  EXPECT_EQ(s.slots[s.FindSlot("badge")].attachment, "1_lock");
  EXPECT_TRUE(s.SetAttachment("badge", ""));
  s.SetToSetupPose();
  EXPECT_EQ(s.slots[s.FindSlot("badge")].attachment, "");
  EXPECT_EQ(s.DrawList(eng::Color::White()).size(), 3u);

  EXPECT_FALSE(s.SetAttachment("badge", "7"));
  EXPECT_FALSE(s.SetAttachment("nope", "1"));
  EXPECT_FALSE(s.SetSkin("shiny"));
  EXPECT_TRUE(log.Contains("no attachment \"7\""));
  EXPECT_TRUE(log.Contains("no slot \"nope\""));
  EXPECT_TRUE(log.Contains("no skin \"shiny\""));
  EXPECT_EQ(s.slots[s.FindSlot("badge")].attachment, "") << "a refused change changes nothing";

  // ResetAttachments drops the choice made from code, and the setup pose that follows brings back
  // the slot's own "1".
  s.ResetAttachments();
  s.SetToSetupPose();
  EXPECT_EQ(s.slots[s.FindSlot("badge")].attachment, "1");
}

TEST(SkeletonData, TintMultipliesEverySlot) {
  eng::Skeleton s(animtest::Figure());
  // The slot's own alpha and the tint are multiplied, so the mouth ends at 0.5 * 0.4 = 0.2 while
  // the other slots show the tint's 0.4.
  s.slots[s.FindSlot("mouth")].color.a = 0.5f;
  for (const auto& d : s.DrawList({1, 1, 1, 0.4f})) {
    const float expected = d.slot == s.FindSlot("mouth") ? 0.2f : 0.4f;
    EXPECT_FLOAT_EQ(d.color.a, expected) << s.data().slots[d.slot].name;
  }
}

}  // namespace
