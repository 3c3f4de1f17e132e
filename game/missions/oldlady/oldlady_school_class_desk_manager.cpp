/*
 * Turns the raw pointer into lines drawn on an exam sheet and acts on the verdict of an
 * ExamStrokes object. Start hands that object its limits and the dots' world positions. Update
 * then passes presses, holds and releases on; strokes keeps the points and judges them, while the
 * manager keeps a matching line object for what is seen. A right figure sets the flag, holds the
 * lock and leads back to the class after a wait, and a wrong one clears the sheet.
 */
#include "game/missions/oldlady/oldlady_school_class_desk_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/world_pointer.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/engine.h"
#include "game/hud/hud.h"
#include "game/localization/string_tools.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/state/general.h"

namespace game {

void OldLadySchoolClassDeskManager::Start() {
  OldLadyBaseManager::Start();
  // Strokes works on its own copies, so a later change to these fields has no effect until Start
  // runs again.
  strokes.detectionRadius = detectionRadius;
  strokes.maxSmoothTurnsAllowed = maxSmoothTurnsAllowed;
  strokes.minCurveAngle = minCurveAngle;
  strokes.maxCurveAngle = maxCurveAngle;
  strokes.minBounds = minBounds;
  strokes.maxBounds = maxBounds;
  strokes.targetPoints.clear();
  for (const std::string& path : targetPoints) {
    // A dot that is not found is logged and left out, so strokes may get fewer points than
    // targetPoints has paths, and the later dots move up one index.
    if (eng::GameObject* dot = FindObject(path)) {
      strokes.targetPoints.push_back(dot->WorldPosition());
    } else {
      eng::log::Warning("OldLadySchoolClassDeskManager: no dot at ", path);
    }
  }
  EnterSchoolRoom();
  // Resumed here after the exam was solved (a quit during the wait back): the class closed
  // the desk, so the desk sends the girl back rather than hand her a second exam.
  if (Flag(PrefsKeysOldLady::FinishedExam)) {
    // Also makes Exit return early, so a tap cannot ask for another load while this one is under
    // way.
    won = true;
    LoadScene(OldLadyScenes::OldLadySchoolClass);
  }
}

void OldLadySchoolClassDeskManager::RestoreSceneState() {
  if (Flag(PrefsKeysOldLady::PencilPicked) || Holds(OldLady::Pencil) || Holds(OldLady::Identikit)) {
    HideSpriteAndSpot(OldLady::Pencil);
    // The shadow goes by its own sprite name, so it needs its own call.
    HideSprite("PencilShadow");
  }
}

void OldLadySchoolClassDeskManager::Update() {
  // While either of these two tests returns, a line in progress is neither extended nor judged; it
  // stays open until a later frame gets past them.
  if (General::ActionsInactive) return;
  if (HUD* hud = HUD::Existing(); hud && hud->IsInventoryShowing()) return;
  const eng::WorldPointer p = eng::ReadWorldPointer(engine().input(), engine().viewport(), engine().camera());
  // Press, hold and release are handled in this order, so a touch that begins and ends within one
  // frame still starts a line before it is finished.
  if (p.pressed) Press(p.world, p.screen);
  if (p.held) Hold(p.world);
  // A release missed while the briefcase was up (or lost with the focus) still ends the line.
  if (p.released || !p.held) Release();
}

void OldLadySchoolClassDeskManager::Press(eng::Vec2 world, eng::Vec2 screen) {
  // With lineCount at 3 a press can still begin a line. At 4 it does nothing here, not even leave
  // the desk from bare room.
  if (strokes.lineCount >= 4) return;
  // A press on the HUD belongs to the HUD, wherever it is.
  if (engine().events().IsPointerOverUI(this->world(), screen, engine().viewport(), engine().camera())) return;
  // The paper is tested before the bare room, so a press inside the drawing area never leaves the
  // desk.
  if (strokes.InArea(world)) {
    StartNewLine();
  } else if (OnBareRoom(screen)) {
    Exit();
  }
}

void OldLadySchoolClassDeskManager::Hold(eng::Vec2 world) {
  if (!strokes.drawing) return;
  switch (strokes.ContinueDrawing(world)) {
    case ExamStrokes::Step::Added:
      // The renderer is given the whole list of points again after each one added.
      if (eng::LineRenderer* line = CurrentLine()) line->SetPositions(strokes.currentLinePoints);
      break;
    case ExamStrokes::Step::Wobbly:
      if (HUD* hud = HUD::Instance()) hud->ShowNotibar(StringTools::GetString("ExamCurvedLine"), kNoticeSeconds);
      // A wobbly stroke costs the whole drawing, since the lines before it are removed as well.
      EraseLines();
      break;
    case ExamStrokes::Step::Ignored: break;
  }
}

void OldLadySchoolClassDeskManager::Release() {
  // Update calls this on every frame without the pointer held, so this test has to come first.
  // Without it, idle frames would go on to judge a line nobody is drawing.
  if (!strokes.drawing) return;
  if (strokes.FinishLine()) {
    SetFlagAndProgress(PrefsKeysOldLady::FinishedExam);
    GameShout("exam.solved.comment");
    wonLock_.Hold();
    // Exit ignores taps from here on, which leaves the load to BackToClass after its 2 seconds.
    won = true;
    StartRoutine(BackToClass());
  } else if (!won) {
    // Reached only before the win, so a later release cannot wipe the solved figure or report it
    // as an error.
    ClickEraser();
    if (HUD* hud = HUD::Instance()) hud->ShowNotibar(StringTools::GetString("ExamError"), kNoticeSeconds);
  }
}

eng::Routine OldLadySchoolClassDeskManager::BackToClass() {
  co_await eng::WaitSeconds{kWonWait};
  // The class's own start lets go of nothing of ours: the lock goes with the room anyway.
  wonLock_.Release();
  LoadScene(OldLadyScenes::OldLadySchoolClass);
}

void OldLadySchoolClassDeskManager::StartNewLine() {
  if (HUD* hud = HUD::Existing()) hud->UnselectItem();
  // Comes before the object is created, because the object's name uses lineCount as it stands
  // after this call.
  strokes.StartNewLine();
  eng::GameObject* parent = FindObject(lines);
  eng::GameObject& obj = world().CreateObject("Line_" + std::to_string(strokes.lineCount), parent);
  auto& line = obj.AddComponent<eng::LineRenderer>();
  line.color = lineColor;
  line.SetWidth(lineWidth, lineWidth);
  // The points arrive in world units. Read as local ones, they would be shifted by any offset of
  // the parent.
  line.useWorldSpace = true;
  line.sortingOrder = lineSortingOrder;
  // A weak handle: the list does not keep the object alive, so users must lock it and expect null
  // once it is destroyed.
  drawnLines.push_back(obj.weak_from_this());
}

// The newest stroke is the last in the list. Null means that nothing is drawn or that its object
// is already gone, and Hold then skips the redraw.
eng::LineRenderer* OldLadySchoolClassDeskManager::CurrentLine() const {
  if (drawnLines.empty()) return nullptr;
  const auto obj = drawnLines.back().lock();
  return obj ? obj->GetComponent<eng::LineRenderer>() : nullptr;
}

// Removes the drawn objects only. The points and counts in strokes are separate, which is why
// ClickEraser resets both.
void OldLadySchoolClassDeskManager::EraseLines() {
  if (eng::GameObject* parent = FindObject(lines)) {
    for (const auto& child : parent->children()) world().Destroy(child.get());
  }
  // Lines made without a parent (bad data) go too.
  for (const auto& handle : drawnLines) {
    if (auto obj = handle.lock()) world().Destroy(obj.get());
  }
  drawnLines.clear();
}

void OldLadySchoolClassDeskManager::ClickEraser() {
  strokes.Erase();
  EraseLines();
}

bool OldLadySchoolClassDeskManager::OnBareRoom(eng::Vec2 screen) const {
  eng::GameObject* hit = engine().events().ObjectUnder(world(), screen, engine().viewport(), engine().camera());
  return hit == nullptr;
}

// A comment is all the pencil gives here; the item itself is taken through PickUpPencil in the
// classroom.
void OldLadySchoolClassDeskManager::PickUpPencil() { GameShout("hit.pencil"); }

void OldLadySchoolClassDeskManager::Exit() {
  if (won) return;  // the solved exam goes back by itself
  LoadScene(OldLadyScenes::OldLadySchoolClass);
}

// Overridden as empty: using an item at the desk has no effect, not even the failure response the
// other rooms give.
void OldLadySchoolClassDeskManager::DoCombination(GridItem*, Interactable*) {}

// The strings are independent of the C++ names, so renaming a member here does not rename its
// entry, and data that uses the old string keeps matching.
void OldLadySchoolClassDeskManager::Describe(eng::TypeBuilder<OldLadySchoolClassDeskManager>& t) {
  t.Field("targetPoints", &OldLadySchoolClassDeskManager::targetPoints)
      .Field("lines", &OldLadySchoolClassDeskManager::lines)
      .Field("lineColor", &OldLadySchoolClassDeskManager::lineColor)
      .Field("lineWidth", &OldLadySchoolClassDeskManager::lineWidth)
      .Field("lineSortingOrder", &OldLadySchoolClassDeskManager::lineSortingOrder)
      .Field("detectionRadius", &OldLadySchoolClassDeskManager::detectionRadius)
      .Field("maxSmoothTurnsAllowed", &OldLadySchoolClassDeskManager::maxSmoothTurnsAllowed)
      .Field("minCurveAngle", &OldLadySchoolClassDeskManager::minCurveAngle)
      .Field("maxCurveAngle", &OldLadySchoolClassDeskManager::maxCurveAngle)
      .Field("minBounds", &OldLadySchoolClassDeskManager::minBounds)
      .Field("maxBounds", &OldLadySchoolClassDeskManager::maxBounds)
      .Method("ClickEraser", &OldLadySchoolClassDeskManager::ClickEraser)
      .Method("PickUpPencil", &OldLadySchoolClassDeskManager::PickUpPencil)
      .Method("Exit", &OldLadySchoolClassDeskManager::Exit)
      .Method("Close", &OldLadySchoolClassDeskManager::Close);
}

CASEWORK_COMPONENT(OldLadySchoolClassDeskManager);

}  // namespace game
