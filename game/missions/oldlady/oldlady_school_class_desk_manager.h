#pragma once
// The girl's desk: the exam sheet with nine dots, drawn on by hand. Every frame the raw
// pointer is read in world units: a press on the paper starts a line, holding draws it, the
// release judges it (exam_strokes.h). A wrong figure is erased with a notice; the right one
// sets "FinishedExam" and, after a moment, goes back to the class.
//
// A press outside the paper leaves the desk only when it lands on bare room: taps on the HUD,
// the eraser, the pencil or the back arrow do their own job instead.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/oldlady/exam_strokes.h"
#include "game/missions/oldlady/oldlady_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
class LineRenderer;
}

namespace game {

class OldLadySchoolClassDeskManager : public OldLadyBaseManager {
 public:
  static constexpr float kNoticeSeconds = 3;
  static constexpr float kWonWait = 2;

  // ---- scene data
  std::vector<std::string> targetPoints{"TargetPoints/Dot1", "TargetPoints/Dot2", "TargetPoints/Dot3",
                                        "TargetPoints/Dot4", "TargetPoints/Dot5", "TargetPoints/Dot6",
                                        "TargetPoints/Dot7", "TargetPoints/Dot8", "TargetPoints/Dot9"};
  std::string lines = "Lines";  // parent of the drawn strokes
  eng::Color lineColor{0x3a / 255.f, 0x35 / 255.f, 0x50 / 255.f, 1};
  float lineWidth = 0.05f;
  int lineSortingOrder = 20;
  float detectionRadius = 0.3f;
  int maxSmoothTurnsAllowed = 10;
  float minCurveAngle = 5;
  float maxCurveAngle = 50;
  eng::Vec2 minBounds{-3.57f, 4.42f};
  eng::Vec2 maxBounds{4.13f, -3.77f};

  // ---- state of this visit
  ExamStrokes strokes;
  std::vector<eng::ObjectHandle> drawnLines;
  bool won = false;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickEraser();
  void PickUpPencil();
  void Exit();
  void Close() { Exit(); }

  // The pointer's three moments, in world units (Update feeds them; tests may too).
  void Press(eng::Vec2 world, eng::Vec2 screen);
  void Hold(eng::Vec2 world);
  void Release();

  static void Describe(eng::TypeBuilder<OldLadySchoolClassDeskManager>& t);

 private:
  void StartNewLine();
  void EraseLines();
  eng::LineRenderer* CurrentLine() const;
  // A press at `screen` outside the paper: true when nothing tappable (HUD or room) is there.
  bool OnBareRoom(eng::Vec2 screen) const;
  eng::Routine BackToClass();
  InputLock wonLock_;  // from the solved exam to the class
};

}  // namespace game
