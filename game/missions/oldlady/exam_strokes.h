#pragma once
// The exam's pencil work, without the drawing: which points a line keeps, how many straight
// strokes it has, which dots it passed, and whether the figure solves the exam (one unlifted
// line of exactly four straight strokes through every dot).
//
// A point joins the line when it lies in the drawing area and more than kMinStep from the last
// one. Each new point turns the line by the angle between the last step and the new one: a
// turn strictly between minCurveAngle and maxCurveAngle is a gentle one (a hand's wobble); more
// than maxSmoothTurnsAllowed of those in a row reject the line at once. A turn of maxCurveAngle
// or more is a corner, which starts a new straight stroke.
#include <set>
#include <vector>

#include "engine/core/math.h"

namespace game {

class ExamStrokes {
 public:
  static constexpr float kMinStep = 0.05f;
  static constexpr float kZeroLength = 0.00001f;

  std::vector<eng::Vec2> targetPoints;
  float detectionRadius = 0.3f;
  int maxSmoothTurnsAllowed = 10;
  float minCurveAngle = 5;
  float maxCurveAngle = 50;
  eng::Vec2 minBounds{-3.57f, 4.42f};
  eng::Vec2 maxBounds{4.13f, -3.77f};

  // ---- state since the last erase
  std::vector<eng::Vec2> currentLinePoints;
  std::vector<std::set<int>> linesHitPoints;  // per line, the dots it passed
  int lineCount = 0;                          // lines finished
  int lineSegments = 0;                       // straight strokes of the current line
  int smoothTurns = 0;                        // gentle turns in a row
  eng::Vec2 lastDirection;
  bool drawing = false;

  // Inside the rectangle of the two corners, whichever holds the smaller coordinate; edges in.
  bool InArea(eng::Vec2 p) const;

  void StartNewLine();
  enum class Step { Ignored, Added, Wobbly };
  // Wobbly: the line was too curved; everything is erased (the caller tells the player).
  Step ContinueDrawing(eng::Vec2 p);
  // Ends the current line: true when the lines since the last erase passed every dot and the
  // last has four straight strokes. The caller erases a wrong figure.
  bool FinishLine();
  void Erase();

  // The angle in degrees between two directions (0 when either is the zero vector).
  static float AngleBetween(eng::Vec2 a, eng::Vec2 b);
  static eng::Vec2 Normalised(eng::Vec2 v);
};

}  // namespace game
