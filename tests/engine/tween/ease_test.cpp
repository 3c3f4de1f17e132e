// Ease curves: exact ends for every ease, and textbook values at the middle.
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/ease.h"

using eng::Ease;

namespace {

// One table pairs eases with their values at t = 0.5 and also serves as the list of eases for the
// end, clamping and continuity tests. An ease left out of it is skipped by all three. The symmetry
// test keeps its own list of the InOut eases, so a new one of that kind belongs in both places.
struct Midpoint {
  Ease ease;
  float atHalf;
};

// Values at t = 0.5 of the standard curves (Back overshoot 1.70158).
constexpr Midpoint kMidpoints[] = {
    {Ease::Linear, 0.5f},          {Ease::InSine, 0.2928932f},     {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},        {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},       {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},      {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},      {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.1339746f},     {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},       {Ease::InBack, -0.0876975f},    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},       {Ease::InElastic, -0.015625f},  {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},    {Ease::InBounce, 0.234375f},    {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHasItsMidpoint) {
  for (const Midpoint& m : kMidpoints) {
    SCOPED_TRACE(static_cast<int>(m.ease));
    // The ends are compared exactly because a raw formula can miss them. InExpo as 2^(10(t-1))
    // gives the table's 0.03125 at one half, but about 0.00098 at t = 0 instead of 0.
    EXPECT_EQ(eng::EaseValue(m.ease, 0.f), 0.f);
    EXPECT_EQ(eng::EaseValue(m.ease, 1.f), 1.f);
    EXPECT_NEAR(eng::EaseValue(m.ease, 0.5f), m.atHalf, 1e-5f);
  }
}

TEST(Ease, OutsideTheRangeClampsToTheEnds) {
  for (const Midpoint& m : kMidpoints) {
    SCOPED_TRACE(static_cast<int>(m.ease));
    EXPECT_EQ(eng::EaseValue(m.ease, -0.5f), 0.f);
    EXPECT_EQ(eng::EaseValue(m.ease, 1.5f), 1.f);
    // NaN fails every ordered comparison, so a plain pair of t < 0 and t > 1 checks would let it
    // through into the curve.
    EXPECT_EQ(eng::EaseValue(m.ease, std::numeric_limits<float>::quiet_NaN()), 0.f);
  }
}

TEST(Ease, CurvesAreContinuousNearTheirEnds) {
  // No jump when a tween lands on its end value (InCirc and OutCirc are steep there).
  for (const Midpoint& m : kMidpoints) {
    SCOPED_TRACE(static_cast<int>(m.ease));
    EXPECT_NEAR(eng::EaseValue(m.ease, 1e-5f), 0.f, 0.01f);
    // The tolerance has to allow for the steep circle: InCirc at 1 - 1e-5 is about 1 - sqrt(2e-5)
    // = 0.9955, which is 0.0045 short of the end.
    EXPECT_NEAR(eng::EaseValue(m.ease, 1 - 1e-5f), 1.f, 0.01f);
  }
}

TEST(Ease, InOutCurvesAreSymmetric) {
  const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce};
  for (Ease e : inOut) {
    SCOPED_TRACE(static_cast<int>(e));
    // Each half mirrors the other about (0.5, 0.5). For InOutQuad, t = 0.1 gives 2 * 0.01 = 0.02
    // and t = 0.9 gives 0.98, so 1 - 0.98 matches.
    for (float t : {0.1f, 0.2f, 0.3f, 0.4f}) EXPECT_NEAR(eng::EaseValue(e, t), 1 - eng::EaseValue(e, 1 - t), 1e-5f);
  }
}

}  // namespace
