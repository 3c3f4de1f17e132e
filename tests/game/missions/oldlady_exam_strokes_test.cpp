// The exam's stroke detection: the nine-dot figure as one line of four strokes solves, the
// same strokes lifted between do not, too many or too few strokes do not; gentle turns up to
// the limit are tolerated and the next one rejects the line; the drawing area and tiny steps.
#include "game/missions/oldlady/exam_strokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using eng::Vec2;
using game::ExamStrokes;

// The desk's dots: three rows of three, 1.7 apart, around (0.28, 0.33).
ExamStrokes Desk() {
  ExamStrokes e;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) e.targetPoints.push_back({0.28f + 1.7f * (col - 1), 0.33f - 1.7f * (row - 1)});
  }
  return e;
}

// The points a hand passes going through `corners` in steps of at most 0.2.
std::vector<Vec2> Walk(const std::vector<Vec2>& corners) {
  std::vector<Vec2> out{corners.front()};
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec2 a = corners[i - 1], b = corners[i];
    const int steps = std::max(1, static_cast<int>(std::ceil((b - a).Length() / 0.2f)));
    for (int k = 1; k <= steps; ++k) out.push_back(a + (b - a) * (static_cast<float>(k) / steps));
  }
  return out;
}

// The room's loop for one line: start, continue through every point, release. Returns
// whether it solved; a wrong figure is erased as the room does.
bool DrawLine(ExamStrokes& e, const std::vector<Vec2>& points) {
  e.StartNewLine();
  for (Vec2 p : points) {
    if (e.ContinueDrawing(p) == ExamStrokes::Step::Wobbly) return false;
  }
  const bool solved = e.FinishLine();
  if (!solved) e.Erase();
  return solved;
}

const float L = 0.28f - 1.7f, R = 0.28f + 1.7f;  // the outer columns (no stroke turns on the middle one)
const float T = 0.33f + 1.7f, M = 0.33f, B = 0.33f - 1.7f;     // rows
// The classic answer: along the top and beyond, back down the diagonal and beyond, up the
// left side, down the other diagonal.
const std::vector<Vec2> kNineDots{{L, T}, {R + 1.7f, T}, {L, B - 1.7f}, {L, T}, {R, B}};

TEST(ExamStrokes, FiguresAsOneLine) {
  const struct {
    const char* name;
    std::vector<Vec2> corners;
    bool solves;
    int segments;
  } cases[] = {
      {"the four-stroke answer", kNineDots, true, 4},
      {"the answer drawn backwards", {{R, B}, {L, T}, {L, B - 1.7f}, {R + 1.7f, T}, {L, T}}, true, 4},
      {"a snake through every dot has five strokes", {{L, T}, {R, T}, {R, M}, {L, M}, {L, B}, {R, B}}, false, 5},
      {"four strokes missing the centre", {{L, T}, {R, T}, {R, B}, {L, B}, {L, M}}, false, 4},
      {"three strokes", {{L, T}, {R + 1.7f, T}, {L, B - 1.7f}, {L, T}}, false, 3},
      {"one straight stroke", {{L, T}, {R, B}}, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExamStrokes e = Desk();
    e.StartNewLine();
    for (Vec2 p : Walk(c.corners)) ASSERT_NE(e.ContinueDrawing(p), ExamStrokes::Step::Wobbly);
    EXPECT_EQ(e.lineSegments, c.segments);
    EXPECT_EQ(e.FinishLine(), c.solves);
  }
}

TEST(ExamStrokes, TheAnswerInSeveralLiftedStrokesNeverSolves) {
  ExamStrokes e = Desk();
  for (size_t i = 1; i < kNineDots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(DrawLine(e, Walk({kNineDots[i - 1], kNineDots[i]})));
    EXPECT_EQ(e.lineCount, 0) << "each wrong release erases";
    EXPECT_TRUE(e.linesHitPoints.empty());
  }
  EXPECT_TRUE(DrawLine(e, Walk(kNineDots))) << "and one line still solves afterwards";
}

TEST(ExamStrokes, DotsOfEarlierLinesCountUntilErased) {
  ExamStrokes e = Desk();
  // Without an erase between (the room erases; this checks the join itself).
  e.StartNewLine();
  for (Vec2 p : Walk({{L, T}, {R, T}})) e.ContinueDrawing(p);
  EXPECT_FALSE(e.FinishLine());
  e.StartNewLine();
  for (Vec2 p : Walk({{L, M}, {R, M}, {R, B}, {L, B}, {L, B - 0.5f}})) e.ContinueDrawing(p);
  EXPECT_EQ(e.lineSegments, 4);
  EXPECT_TRUE(e.FinishLine()) << "the first line's dots join the second's";
  EXPECT_EQ(e.lineCount, 2);
}

// A line of 0.3 steps turning by `degrees` at each point after the first two steps.
std::vector<Vec2> Curve(int turns, float degrees) {
  std::vector<Vec2> out{{-3, -3}, {-2.7f, -3}};
  float heading = 0;
  for (int i = 0; i < turns; ++i) {
    heading += degrees * std::numbers::pi_v<float> / 180.f;
    out.push_back(out.back() + Vec2{std::cos(heading), std::sin(heading)} * 0.3f);
  }
  return out;
}

TEST(ExamStrokes, GentleTurnsUpToTheLimitAreToleratedTheNextRejects) {
  const struct {
    int turns;
    float degrees;
    bool rejected;
    int segments;
  } cases[] = {
      {10, 8, false, 1},   // ten gentle turns: still one stroke
      {11, 8, true, 0},    // the eleventh in a row rejects the line
      {11, 4.5f, false, 1},  // under 5 degrees is no turn at all
      {3, 60, false, 4},     // past 50 degrees is a corner, each one a new stroke
      {11, 49, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.turns) + " turns of " + std::to_string(c.degrees));
    ExamStrokes e = Desk();
    e.StartNewLine();
    bool wobbly = false;
    for (Vec2 p : Curve(c.turns, c.degrees)) wobbly = wobbly || e.ContinueDrawing(p) == ExamStrokes::Step::Wobbly;
    EXPECT_EQ(wobbly, c.rejected);
    EXPECT_EQ(e.lineSegments, c.segments);
    if (c.rejected) {
      EXPECT_FALSE(e.drawing) << "a rejected line is erased at once";
      EXPECT_TRUE(e.currentLinePoints.empty());
    }
  }
}

TEST(ExamStrokes, AStraightStepEndsARunOfGentleTurns) {
  ExamStrokes e = Desk();
  e.StartNewLine();
  std::vector<Vec2> points = Curve(10, 8);
  const Vec2 d = ExamStrokes::Normalised(points.back() - points[points.size() - 2]);
  points.push_back(points.back() + d * 0.3f);  // straight on
  for (Vec2 p : points) ASSERT_EQ(e.ContinueDrawing(p), ExamStrokes::Step::Added);
  EXPECT_EQ(e.smoothTurns, 0);
  Vec2 heading = d;
  for (int i = 0; i < 10; ++i) {  // ten more are tolerated again
    const float a = 8 * std::numbers::pi_v<float> / 180.f;
    heading = {heading.x * std::cos(a) - heading.y * std::sin(a), heading.x * std::sin(a) + heading.y * std::cos(a)};
    ASSERT_EQ(e.ContinueDrawing(e.currentLinePoints.back() + heading * 0.3f), ExamStrokes::Step::Added) << i;
  }
}

TEST(ExamStrokes, PointsOutsideTheAreaOrTooCloseAreIgnored) {
  ExamStrokes e = Desk();
  e.StartNewLine();
  EXPECT_EQ(e.ContinueDrawing({5, 0}), ExamStrokes::Step::Ignored);
  EXPECT_EQ(e.ContinueDrawing({0, 0}), ExamStrokes::Step::Added);
  EXPECT_EQ(e.ContinueDrawing({0.05f, 0}), ExamStrokes::Step::Ignored);
  EXPECT_EQ(e.ContinueDrawing({0.06f, 0}), ExamStrokes::Step::Added);
  EXPECT_EQ(e.lineSegments, 1);
  EXPECT_EQ(e.currentLinePoints.size(), 2u);
}

TEST(ExamStrokes, TheAreaIsTheRectangleOfTheCornersEdgesIncluded) {
  ExamStrokes e;  // defaults: (-3.57, 4.42) and (4.13, -3.77)
  EXPECT_TRUE(e.InArea({-3.57f, 4.42f}));
  EXPECT_TRUE(e.InArea({4.13f, -3.77f}));
  EXPECT_TRUE(e.InArea({0, 0}));
  EXPECT_FALSE(e.InArea({-3.6f, 0}));
  EXPECT_FALSE(e.InArea({0, 4.5f}));
  std::swap(e.minBounds, e.maxBounds);
  EXPECT_TRUE(e.InArea({4.13f, 4.42f}));
  EXPECT_FALSE(e.InArea({4.2f, 0}));
}

TEST(ExamStrokes, WithoutDotsNothingSolves) {
  ExamStrokes e;
  EXPECT_FALSE(DrawLine(e, Walk(kNineDots)));
}

}  // namespace
