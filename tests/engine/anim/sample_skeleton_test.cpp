// The sample skeleton shipped in data/: it parses cleanly, its art exists, and its poses differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace {

TEST(SampleSkeleton, ParsesWithoutProblemsAndItsSpritesExist) {
  eng::Resources data(CASEWORK_DATA_DIR);
  // The cache is cleared and the capture started before the load, so a fresh parse takes place
  // here and its warnings are counted.
  eng::ClearSkeletonCache();
  eng::log::Capture log;
  auto sample = eng::LoadSkeleton(data, "Sample");
  ASSERT_TRUE(sample) << log.text();
  EXPECT_EQ(log.Count(eng::log::Level::Warning), 0) << log.text();
  auto check = [&](const eng::AttachmentData& a) {
    EXPECT_TRUE(data.FindFile(a.sprite, {".svg", ".png"})) << a.name << ": " << a.sprite;
  };
  for (const auto& [name, a] : sample->attachments) check(a);
  for (const char* anim : {"static", "idle-1", "idle-2", "talk", "talk-stop", "wave", "jump"}) {
    EXPECT_TRUE(sample->FindAnimation(anim)) << anim;
  }
}

TEST(SampleSkeleton, EveryAnimationMovesTheFigureVisibly) {
  eng::Resources data(CASEWORK_DATA_DIR);
  auto sample = eng::LoadSkeleton(data, "Sample");
  ASSERT_TRUE(sample);
  eng::Skeleton rest(sample);
  const auto restDraw = rest.DrawList(eng::Color::White());
  for (const auto& [name, anim] : sample->animations) {
    // With a duration of 0 the step below would be 0 too, and the 60 frames would repeat one pose,
    // so such an animation is exempt.
    if (anim.duration == 0) continue;
    eng::AnimationState state(sample);
    eng::Skeleton pose(sample);
    state.SetAnimation(0, name, true);
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      // Sixty steps of a sixtieth walk through one full pass, so a movement counts wherever in the
      // animation it happens.
      state.Update(anim.duration / 60);
      state.Apply(pose);
      const auto draw = pose.DrawList(eng::Color::White());
      for (size_t i = 0; i < draw.size() && i < restDraw.size(); ++i) {
        // Offsets are in skeleton units, while transform.a and opacity are small fractions, so
        // those two are weighted by 100. Opacity falling from 1 to 0.95 scores 5, as much as a
        // shift of 5 units.
        const float moved = std::abs(draw[i].transform.tx - restDraw[i].transform.tx) +
                            std::abs(draw[i].transform.ty - restDraw[i].transform.ty) +
                            100 * std::abs(draw[i].transform.a - restDraw[i].transform.a) +
                            100 * std::abs(draw[i].color.a - restDraw[i].color.a);
        largest = std::max(largest, moved);
      }
      // A different count means a slot appeared or vanished, after which equal indices may no
      // longer mean the same slot. It scores 100, far over the limit of 2, as does a swapped
      // attachment below.
      if (draw.size() != restDraw.size()) largest = 100;
      for (size_t i = 0; i < draw.size() && i < restDraw.size(); ++i) {
        if (draw[i].attachment != restDraw[i].attachment) largest = 100;
      }
    }
    EXPECT_GT(largest, 2.f) << name << " barely moves";
  }
}

}  // namespace
