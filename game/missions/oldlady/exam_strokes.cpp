/*
 * Turns a stream of drag positions into a judged figure. StartNewLine opens a line,
 * ContinueDrawing filters the points, measures the turns and collects nearby dots, and FinishLine
 * checks dots and stroke count. Dot hits build up over several lines until Erase, while points and
 * stroke count start anew with StartNewLine.
 */
#include "game/missions/oldlady/exam_strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

bool ExamStrokes::InArea(eng::Vec2 p) const {
  const float x0 = std::min(minBounds.x, maxBounds.x), x1 = std::max(minBounds.x, maxBounds.x);
  const float y0 = std::min(minBounds.y, maxBounds.y), y1 = std::max(minBounds.y, maxBounds.y);
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

eng::Vec2 ExamStrokes::Normalised(eng::Vec2 v) {
  const float len = v.Length();
  if (len <= kZeroLength) return {};
  return v / len;
}

float ExamStrokes::AngleBetween(eng::Vec2 a, eng::Vec2 b) {
  const eng::Vec2 na = Normalised(a), nb = Normalised(b);
  if ((na.x == 0 && na.y == 0) || (nb.x == 0 && nb.y == 0)) return 0;
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float dot = std::clamp(na.x * nb.x + na.y * nb.y, -1.f, 1.f);
  return std::acos(dot) * 180.f / std::numbers::pi_v<float>;
}

void ExamStrokes::StartNewLine() {
  lineSegments = 0;
  lastDirection = {};
  currentLinePoints.clear();
  linesHitPoints.emplace_back();
  drawing = true;
}

ExamStrokes::Step ExamStrokes::ContinueDrawing(eng::Vec2 p) {
  if (!drawing || !InArea(p)) return Step::Ignored;
  if (!currentLinePoints.empty() && (p - currentLinePoints.back()).Length() <= kMinStep) return Step::Ignored;
  const size_t n = currentLinePoints.size();
  if (n >= 2) {
    const eng::Vec2 last = currentLinePoints[n - 1];
    lastDirection = Normalised(last - currentLinePoints[n - 2]);
    // A turn needs two kept points before it. With (0,0) and (1,0) kept, (1,1) turns by 90
    // degrees, over the default 50, so lineSegments goes from 1 to 2.
    const float angle = AngleBetween(lastDirection, p - last);
    if (angle > minCurveAngle && angle < maxCurveAngle) {
      if (++smoothTurns > maxSmoothTurnsAllowed) {
        // With the default of 10, the eleventh gentle turn in a row lands here. Erase also clears
        // drawing, so further points are ignored until StartNewLine.
        Erase();
        return Step::Wobbly;
      }
    } else {
      smoothTurns = 0;
      if (angle >= maxCurveAngle) ++lineSegments;
    }
  } else if (n == 1) {
    lineSegments = 1;
  }
  currentLinePoints.push_back(p);
  if (linesHitPoints.empty()) linesHitPoints.emplace_back();
  for (size_t i = 0; i < targetPoints.size(); ++i) {
    if ((targetPoints[i] - p).Length() <= detectionRadius) linesHitPoints.back().insert(static_cast<int>(i));
  }
  return Step::Added;
}

bool ExamStrokes::FinishLine() {
  drawing = false;
  ++lineCount;
  std::set<int> all;
  // The set merges dots passed twice, so equal sizes mean every index was hit.
  for (const auto& hits : linesHitPoints) all.insert(hits.begin(), hits.end());
  // Without dots (bad data) nothing solves: the exam is never won by accident.
  return !targetPoints.empty() && all.size() == targetPoints.size() && lineSegments == 4;
}

void ExamStrokes::Erase() {
  smoothTurns = 0;
  lineCount = 0;
  drawing = false;
  lineSegments = 0;
  currentLinePoints.clear();
  linesHitPoints.clear();
}

}  // namespace game
