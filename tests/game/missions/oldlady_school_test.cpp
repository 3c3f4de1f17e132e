// The OldLady school rooms on a headless engine: the class door and the blackboard in every
// state, the exam pencil, the class emptied on restore; the desk's drawing through its press,
// hold and release (solved, wrong, wobbly, presses outside the paper); the bell and the owl.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/engine.h"
#include "game/localization/string_tools.h"
#include "game/scene/room_links.h"
#include "game/missions/oldlady/oldlady_school_aisle_manager.h"
#include "game/missions/oldlady/oldlady_school_class_desk_manager.h"
#include "game/missions/oldlady/oldlady_school_class_manager.h"
#include "tests/game/missions/oldlady_school_fixture.h"

namespace {

using eng::Vec2;
using game::OldLadySchoolAisleManager;
using game::OldLadySchoolClassDeskManager;
using game::OldLadySchoolClassManager;

// Plays the school's class, desk and aisle by calling their managers' handlers directly, and
// checks the scene, the last line or dialogue shown and the stored flags. Class, Desk and Aisle
// each load their scene afresh and hand back its manager, so a test sets the flags a room restores
// from before the load and takes a new pointer after it. The store and the HUD outlast a load,
// which is why the table tests set or clear each row's state themselves. Draw feeds the desk a
// whole stroke; the tests then step time for whatever follows it.
class OldLadySchoolTest : public oldladytest::SchoolTest {
 protected:
  OldLadySchoolClassManager* Class() {
    return Room<OldLadySchoolClassManager>("OldLadySchoolClass", "OldLadySchoolClassManager");
  }
  OldLadySchoolClassDeskManager* Desk() {
    return Room<OldLadySchoolClassDeskManager>("OldLadySchoolClassDesk", "OldLadySchoolClassDeskManager");
  }
  OldLadySchoolAisleManager* Aisle() {
    return Room<OldLadySchoolAisleManager>("OldLadySchoolAisle", "OldLadySchoolAisleManager");
  }
  // Press takes the same point twice, in world and in screen units. Converting through the current
  // camera keeps the two in agreement.
  Vec2 Screen(Vec2 world) { return engine_->viewport().WorldToScreen(world, engine_->camera()); }
  // A hand through the corners, in steps of 0.2, a frame each: press, hold, release.
  void Draw(OldLadySchoolClassDeskManager& desk, const std::vector<Vec2>& corners) {
    // No engine frame runs between this press and the release. A frame with no pointer down would
    // end the line early, as the missed-release test shows.
    desk.Press(corners.front(), Screen(corners.front()));
    desk.Hold(corners.front());
    for (size_t i = 1; i < corners.size(); ++i) {
      const Vec2 a = corners[i - 1], b = corners[i];
      // The added one rounds the count up and keeps it above zero for corners closer than 0.2. The
      // answer's first stroke is 5.1 long: 5.1 / 0.2 gives 25, plus one makes 26 steps of about
      // 0.196.
      const int steps = static_cast<int>((b - a).Length() / 0.2f) + 1;
      // Starts at 1 because the corner itself was held already; k == steps lands on the next
      // corner, so the figure really turns there.
      for (int k = 1; k <= steps; ++k) desk.Hold(a + (b - a) * (static_cast<float>(k) / steps));
    }
    desk.Release();
  }
  // Counts the children of Lines that carry a line renderer, passing over those already marked
  // destroyed but still in the list. Without a Lines object the count is 0.
  int DrawnLines() {
    eng::GameObject* lines = world().Find("Lines");
    int n = 0;
    if (lines) {
      for (const auto& c : lines->children()) n += !c->IsDestroyed() && c->GetComponent<eng::LineRenderer>() ? 1 : 0;
    }
    return n;
  }
  std::string Scene() { return world().activeSceneName(); }
};

// The nine dots' answer, as the desk's dots lie: along the top and beyond, back down the
// diagonal and beyond, up the left side, down the other diagonal.
const std::vector<Vec2> kAnswer{{-1.42f, 2.03f}, {3.68f, 2.03f}, {-1.42f, -3.07f}, {-1.42f, 2.03f}, {1.98f, -1.37f}};

// An empty class opens the door whatever the exam says; otherwise both the exam and the talk are
// needed. The second row, exam done but no talk, brings up the teacher's closing dialogue in place
// of the aisle.
TEST_F(OldLadySchoolTest, TheClassDoorOpensAfterTheExamAndTheTeachersWordOrAnEmptyClass) {
  const struct {
    bool exam, talked, empty;
    const char* dialog;  // shown instead of leaving; nullptr: leaves for the aisle
  } cases[] = {
      {false, false, false, "teacher.cant.leave"},
      {true, false, false, "teacher.finished"},
      {true, true, false, nullptr},
      {false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    // Names the failing row by its flags: exam done, not talked, class not empty reads "100".
    SCOPED_TRACE(std::to_string(c.exam) + std::to_string(c.talked) + std::to_string(c.empty));
    // All three flags are written for each row, true or false, because the previous row's values
    // are still in the store.
    SetFlag("FinishedExam", c.exam);
    SetFlag("TalkedFinishedExam", c.talked);
    SetFlag("ClassEmpty", c.empty);
    OldLadySchoolClassManager* room = Class();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(game::Tools::GetPrefString("LastSceneSchool"), "OldLadySchoolClass");
    room->Exit();
    // Leaving takes time, so the scene is checked after two seconds. That wait also gives a
    // wrongly opened door the chance to show itself.
    Seconds(2);
    if (c.dialog) {
      EXPECT_EQ(ShownDialog(), c.dialog);
      EXPECT_EQ(Scene(), "OldLadySchoolClass");
      // Ends the dialogue here so that it does not hang over into the next row.
      game::HUD::Instance()->KillDialog();
    } else {
      EXPECT_EQ(Scene(), "OldLadySchoolAisle");
    }
  }
}

TEST_F(OldLadySchoolTest, TheTeachersSuccessLineLetsTheGirlGo) {
  SetFlag("FinishedExam");
  OldLadySchoolClassManager* room = Class();
  room->ClickTeacher();
  EXPECT_EQ(ShownDialog(), "teacher.finished");
  // Calls the dialogue's success exit directly instead of playing the lines through. The flag it
  // sets is the one the door test needs besides the finished exam.
  room->ExitTeacherConversationSuccess();
  EXPECT_TRUE(Flag("TalkedFinishedExam"));
}

// The rows follow the order in which the answers take precedence. With the class still full, even
// used chalk does not help; once it is empty, the unmasked man comes before any question of chalk;
// then chalk must be held, and then it must have been used. The last row passes all of these and
// opens the board.
TEST_F(OldLadySchoolTest, TheBlackboardAnswersForEachStateOfTheClass) {
  const struct {
    bool empty, seenAccident, unmasked, chalk, chalkUsed;
    const char* shout;  // nullptr: opens the blackboard
  } cases[] = {
      {false, false, false, true, true, "hit.blackboard.with.teacher.unknown"},
      {false, true, false, true, true, "hit.blackboard.with.teacher.known"},
      {true, false, true, true, true, "no.need.to.draw"},
      {true, false, false, false, false, "need.chalk.to.draw"},
      {true, false, false, true, false, "use.chalk.to.draw"},
      {true, false, false, true, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.empty) + std::to_string(c.seenAccident) + std::to_string(c.unmasked) +
                 std::to_string(c.chalk) + std::to_string(c.chalkUsed));
    SetFlag("ClassEmpty", c.empty);
    SetFlag("SeenAccident", c.seenAccident);
    SetFlag("ManUnmasked", c.unmasked);
    SetFlag("ChalkUsed", c.chalkUsed);
    // Both branches are needed: the fourth row wants no chalk, and the three before it have put
    // some in the inventory.
    if (c.chalk) {
      Hold("Chalk");
    } else {
      game::HUD::Instance()->RemoveItem("Chalk");
    }
    OldLadySchoolClassManager* room = Class();
    ASSERT_NE(room, nullptr);
    // The face and the bag are two pictures of one state, so exactly one of them is showing in
    // each row.
    EXPECT_EQ(Active("SceneElements", "BlackboardFace"), c.unmasked);
    EXPECT_EQ(Active("SceneElements", "BlackboardBag"), !c.unmasked);
    room->ClickBlackboard();
    Seconds(2);
    if (c.shout) {
      EXPECT_EQ(LastShout(), c.shout);
      EXPECT_EQ(Scene(), "OldLadySchoolClass");
      game::HUD::Instance()->KillDialog();
    } else {
      EXPECT_EQ(Scene(), "OldLadyBlackboard");
    }
  }
}

TEST_F(OldLadySchoolTest, ChalkOnTheBlackboardCountsOnceAndOpensIt) {
  SetFlag("ClassEmpty");
  Hold("Chalk");
  OldLadySchoolClassManager* room = Class();
  Use(*room, "Chalk", "Blackboard");
  EXPECT_TRUE(Flag("ChalkUsed"));
  // The flag and the progress entry are asked for separately: the first steers the rooms, the
  // second records a step of the case.
  EXPECT_TRUE(game::Tools::ContainsProgressPref("ChalkUsed"));
  Seconds(2);
  EXPECT_EQ(Scene(), "OldLadyBlackboard");
}

TEST_F(OldLadySchoolTest, ThePencilStaysForTheExamAndCanBeTakenAfterIt) {
  OldLadySchoolClassManager* room = Class();
  room->PickUpPencil();
  EXPECT_EQ(LastShout(), "hit.pencil");
  EXPECT_FALSE(game::RoomLinks::ContainsItem("Pencil"));
  SetFlag("FinishedExam");
  // Loaded again so that the room starts with the exam already finished, and because the old
  // pointer belongs to the room before.
  room = Class();
  room->PickUpPencil();
  Seconds(2);
  EXPECT_TRUE(game::RoomLinks::ContainsItem("Pencil"));
  EXPECT_TRUE(Flag("PencilPicked"));
  EXPECT_FALSE(game::Tools::ContainsProgressPref("picked_item_Pencil")) << "not one of the case's steps";
  // Made into the identikit and used up, it does not come back.
  game::HUD::Instance()->RemoveItem("Pencil");
  // Loaded just for its restore. The pencil is no longer held, so the room has to hide it by
  // something other than the inventory; the desk, which shows the same pencil, must agree.
  Class();
  EXPECT_FALSE(Active("Items", "Pencil"));
  Desk();
  EXPECT_FALSE(Active("Items", "Pencil"));
}

TEST_F(OldLadySchoolTest, AnEmptyClassHasNoTeacherNoPupilsAndAGlassToTake) {
  // First the full class, where the teacher's presence keeps the glass in its place; the same call
  // succeeds further down once the class is empty.
  OldLadySchoolClassManager* room = Class();
  room->PickUpMagnifyingGlass();
  EXPECT_EQ(LastShout(), "teacher.right.there");
  SetFlag("ClassEmpty");
  room = Class();
  for (const char* who : {"Teacher", "Student1", "Student2", "Student3", "Student4"}) {
    EXPECT_FALSE(Active("Characters", who)) << who;
  }
  room->PickUpMagnifyingGlass();
  Seconds(2);
  EXPECT_TRUE(game::RoomLinks::ContainsItem("MagnifyingGlass"));
}

// ---- the desk

TEST_F(OldLadySchoolTest, TheAnswerInOneLineSolvesTheExamAndGoesBackToClass) {
  OldLadySchoolClassDeskManager* desk = Desk();
  ASSERT_NE(desk, nullptr);
  // The expected figure is made for nine dots, so a different number would make the drawing below
  // meaningless.
  ASSERT_EQ(desk->strokes.targetPoints.size(), 9u);
  // The dots lie 1.7 apart. The top stroke takes three and runs one step beyond, the diagonal
  // takes two more, the left side another two on its way back to the corner, and the last diagonal
  // the centre and the bottom right: 3 + 2 + 2 + 2 = 9.
  Draw(*desk, kAnswer);
  // Checked before any frame has run: the release itself judges the figure and stores the result,
  // so leaving during the wait that follows loses nothing.
  EXPECT_TRUE(Flag("FinishedExam"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("FinishedExam"));
  EXPECT_EQ(LastShout(), "exam.solved.comment");
  // Input stays blocked while the solved figure is on show, and is free again once the class has
  // loaded.
  EXPECT_TRUE(game::General::ActionsInactive);
  EXPECT_EQ(DrawnLines(), 1) << "the solved figure stays on the paper";
  Seconds(3);
  EXPECT_EQ(Scene(), "OldLadySchoolClass");
  EXPECT_FALSE(game::General::ActionsInactive);
}

TEST_F(OldLadySchoolTest, ResumedAtTheDeskAfterTheExamGoesBackToClass) {
  SetFlag("FinishedExam");
  OldLadySchoolClassDeskManager* desk = Desk();
  ASSERT_NE(desk, nullptr);
  // The desk counts as won from its restore, without a stroke, and then leaves by itself.
  // Otherwise a game saved between the solution and the change of scene would ask for the exam
  // again.
  EXPECT_TRUE(desk->won);
  Seconds(2);
  EXPECT_EQ(Scene(), "OldLadySchoolClass");
}

TEST_F(OldLadySchoolTest, AWrongFigureIsErasedWithANotice) {
  OldLadySchoolClassDeskManager* desk = Desk();
  // The first two strokes of the answer are correct as far as they go but reach five of the nine
  // dots.
  Draw(*desk, {kAnswer[0], kAnswer[1], kAnswer[2]});
  Frames(1);
  EXPECT_FALSE(Flag("FinishedExam"));
  EXPECT_EQ(DrawnLines(), 0);
  EXPECT_EQ(desk->strokes.lineCount, 0);
  // Compared through the string table, so the test holds whatever the wording or language of the
  // notice.
  EXPECT_EQ(NotibarText(), game::StringTools::GetString("ExamError"));
  // Each stroke of the answer lifted in between is wrong too; then the whole line still solves.
  for (size_t i = 1; i < kAnswer.size(); ++i) Draw(*desk, {kAnswer[i - 1], kAnswer[i]});
  // Between them the four lifted strokes passed over all nine dots, so this shows that dots do not
  // add up from one line to the next.
  EXPECT_FALSE(Flag("FinishedExam"));
  // Solving it now also shows that the failed tries left nothing behind that spoils a correct
  // line.
  Draw(*desk, kAnswer);
  EXPECT_TRUE(Flag("FinishedExam"));
}

TEST_F(OldLadySchoolTest, AWobblyLineIsErasedAtOnce) {
  OldLadySchoolClassDeskManager* desk = Desk();
  desk->Press({-3, -3}, Screen({-3, -3}));
  Vec2 p{-3, -3}, dir{1, 0};
  desk->Hold(p);
  // Each step turns by 0.14 radians and moves 0.3, so fourteen steps would bend the line by about
  // 112 degrees. The loop ends as soon as the desk gives the line up.
  for (int i = 0; i < 14 && desk->strokes.drawing; ++i) {
    const float a = 0.14f;  // 8 degrees a step
    // Turns the direction by the angle a. A rotation keeps its length at 1, so each step stays 0.3
    // long.
    dir = {dir.x * std::cos(a) - dir.y * std::sin(a), dir.x * std::sin(a) + dir.y * std::cos(a)};
    p = p + dir * 0.3f;
    desk->Hold(p);
  }
  // Release was never called: the bend is caught in Hold, while the pointer is still down.
  EXPECT_FALSE(desk->strokes.drawing);
  Frames(1);
  EXPECT_EQ(DrawnLines(), 0);
  EXPECT_EQ(NotibarText(), game::StringTools::GetString("ExamCurvedLine"));
}

TEST_F(OldLadySchoolTest, APressOutsideThePaperLeavesOnlyFromBareRoom) {
  OldLadySchoolClassDeskManager* desk = Desk();
  // The eraser, outside the paper, is tappable: it erases, the desk stays.
  eng::GameObject* eraser = Child("SceneElements", "Eraser");
  ASSERT_NE(eraser, nullptr);
  const Vec2 onEraser = eraser->WorldPosition();
  // Guards the test's own premise. If the eraser lay on the paper, the press would not exercise
  // the rule for presses outside it.
  ASSERT_FALSE(desk->strokes.InArea(onEraser));
  desk->Press(onEraser, Screen(onEraser));
  Seconds(1);
  EXPECT_EQ(Scene(), "OldLadySchoolClassDesk");
  // The HUD's pause button, wherever it is, belongs to the HUD.
  eng::GameObject* pause = world().Find("MenuButton");
  ASSERT_NE(pause, nullptr);
  // The button is placed in canvas units, unlike the eraser. Its point goes from canvas to screen
  // and from there to world, so that Press again gets two matching positions.
  const Vec2 screen = engine_->viewport().CanvasToScreen(pause->WorldPosition());
  desk->Press(engine_->viewport().ScreenToWorld(screen, engine_->camera()), screen);
  Seconds(1);
  EXPECT_EQ(Scene(), "OldLadySchoolClassDesk");
  // Bare desk outside the paper leaves.
  const Vec2 bare{-7.5f, 0.5f};
  // Bare room must be off the paper too, or the press would belong to the drawing and the desk
  // would stay.
  ASSERT_FALSE(desk->strokes.InArea(bare));
  desk->Press(bare, Screen(bare));
  Seconds(2);
  EXPECT_EQ(Scene(), "OldLadySchoolClass");
}

TEST_F(OldLadySchoolTest, ALineWhoseReleaseWasMissedEndsOnTheNextFrame) {
  OldLadySchoolClassDeskManager* desk = Desk();
  // Pressed and held by hand instead of through Draw, which would release the line at its end.
  desk->Press(kAnswer[0], Screen(kAnswer[0]));
  desk->Hold(kAnswer[0]);
  desk->Hold({0, 2.03f});
  ASSERT_TRUE(desk->strokes.drawing);
  Frames(1);  // no pointer is down: the line is judged (wrong) and erased
  EXPECT_FALSE(desk->strokes.drawing);
  Frames(1);
  EXPECT_EQ(DrawnLines(), 0);
  EXPECT_EQ(desk->strokes.lineCount, 0);
}

TEST_F(OldLadySchoolTest, ThePencilOnTheDeskStaysForTheExam) {
  OldLadySchoolClassDeskManager* desk = Desk();
  desk->PickUpPencil();
  EXPECT_EQ(LastShout(), "hit.pencil");
  // The refusal is more than a line: the pencil must still be lying there.
  EXPECT_TRUE(Active("Items", "Pencil"));
}

// ---- the aisle

TEST_F(OldLadySchoolTest, TheHammerRingsTheBellAndEmptiesTheSchoolOnce) {
  // Two tools are held: the hammer that works, and the pliers as the wrong tool both before and
  // after the bell has rung.
  Hold("Hammer");
  Hold("Pliers");
  OldLadySchoolAisleManager* aisle = Aisle();
  ASSERT_NE(aisle, nullptr);
  Use(*aisle, "Pliers", "SchoolBell");
  EXPECT_EQ(LastShout(), "need.something.stronger");
  aisle->HitBell();
  EXPECT_EQ(LastShout(), "hit.bell");
  Use(*aisle, "Hammer", "SchoolBell");
  EXPECT_TRUE(Flag("ClassEmpty"));
  EXPECT_TRUE(Flag("HammerUsed"));
  EXPECT_TRUE(game::Tools::ContainsProgressPref("ClassEmpty"));
  // The hammer is used up, which together with the emptied class makes this a step that cannot be
  // repeated.
  EXPECT_FALSE(game::RoomLinks::ContainsItem("Hammer"));
  EXPECT_TRUE(game::General::ActionsInactive);
  EXPECT_EQ(aisle->bell->CurrentAnimationName(0), "ring");
  // Three seconds are enough for the ring to end but not for the overlay. Six more, nine in all,
  // bring the comment, the owl's departure and the return of input.
  Seconds(3);
  EXPECT_EQ(aisle->bell->CurrentAnimationName(0), "static");
  EXPECT_TRUE(game::General::ActionsInactive) << "blocked through the overlay";
  Seconds(6);
  EXPECT_FALSE(game::General::ActionsInactive);
  EXPECT_EQ(LastShout(), "comment.school.empty");
  EXPECT_FALSE(Active("Characters", "Owl"));
  // The same pliers got another answer before: once the class is empty, that decides the line
  // ahead of the tool.
  Use(*aisle, "Pliers", "SchoolBell");
  EXPECT_EQ(LastShout(), "class.dismissed");
  aisle = Aisle();
  EXPECT_FALSE(Active("Characters", "Owl")) << "gone on later visits too";
  aisle->HitBell();
  EXPECT_EQ(LastShout(), "class.dismissed");
}

TEST_F(OldLadySchoolTest, TheOwlIdlesPausesForATalkAndIdlesAgain) {
  OldLadySchoolAisleManager* aisle = Aisle();
  ASSERT_NE(aisle, nullptr);
  ASSERT_NE(aisle->owl, nullptr);
  // Either idle may come first, so both are accepted.
  const std::string first = aisle->owl->CurrentAnimationName(0);
  EXPECT_TRUE(first == "idle-1" || first == "smoke") << first;
  aisle->ClickOwl();
  EXPECT_TRUE(aisle->avoidIdle);
  EXPECT_EQ(ShownDialog(), "hit.owl");
  // Long enough for an idle to change if the talk did not hold it back.
  Seconds(10);
  EXPECT_EQ(aisle->owl->CurrentAnimationName(0), "idle-1") << "held on its loop while talking";
  aisle->ExitOwlConversation();
  EXPECT_FALSE(aisle->avoidIdle);
  // The idles go on by themselves: both kinds turn up over a minute.
  bool smoked = false;
  // At most 1800 frames, a minute at thirty a second. The name is looked at after each frame
  // because smoking passes, and a single look at the end could miss it.
  for (int i = 0; i < 60 * 30 && !smoked; ++i) {
    Frames(1);
    smoked = aisle->owl->CurrentAnimationName(0) == "smoke";
  }
  EXPECT_TRUE(smoked);
}

TEST_F(OldLadySchoolTest, TheHangerGoesWhenTakenBentOrUsed) {
  for (const char* state : {"held", "bent", "used"}) {
    SCOPED_TRACE(state);
    // Undoes the round before. Any one of the three states hides the hanger, so a leftover would
    // let the next round pass for the wrong reason.
    game::HUD::Instance()->RemoveItem("Hanger");
    game::HUD::Instance()->RemoveItem("HangerBent");
    SetFlag("HangerUsed", false);
    if (std::string(state) == "held") Hold("Hanger");
    if (std::string(state) == "bent") Hold("HangerBent");
    if (std::string(state) == "used") SetFlag("HangerUsed");
    Aisle();
    EXPECT_FALSE(Active("Items", "Hanger"));
  }
  game::HUD::Instance()->RemoveItem("HangerBent");
  // The last round left this flag set. With it cleared the hanger shows, which proves that the
  // rounds above hid it by their own state.
  SetFlag("HangerUsed", false);
  OldLadySchoolAisleManager* aisle = Aisle();
  EXPECT_TRUE(Active("Items", "Hanger"));
  aisle->PickUpHanger();
  Seconds(2);
  EXPECT_TRUE(game::RoomLinks::ContainsItem("Hanger"));
}

}  // namespace
