/*
 * Runs a classroom whose taps answer according to the case's flags. Start finds the skeletons, and
 * RestoreSceneState brings figures, props and tap spots in line with the flags. The handlers then
 * read the same flags to choose between a comment, a dialogue, a pickup and a change of scene. The
 * teacher's closing talk sets one of the flags that the door checks, and using the chalk sets one
 * that the blackboard checks.
 */
#include "game/missions/oldlady/oldlady_school_class_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/hud/hud.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"

namespace game {

namespace {
constexpr float kIdleDelay = 2;
constexpr float kNotibarHide = 0.35f;
}  // namespace

void OldLadySchoolClassManager::Start() {
  OldLadyBaseManager::Start();
  // Back from the desk with the exam's notice still sliding: it goes.
  if (HUD* hud = HUD::Instance()) hud->HideNotibar(kNotibarHide);
  // The skeletons are looked up before the room is entered, because RestoreSceneState hands these
  // pointers to the idle calls.
  teacher = FindSkeleton(teacherObject);
  student1 = FindSkeleton(student1Object);
  student2 = FindSkeleton(student2Object);
  student3 = FindSkeleton(student3Object);
  student4 = FindSkeleton(student4Object);
  EnterSchoolRoom();
}

void OldLadySchoolClassManager::Update() { SyncTalk(teacher); }

void OldLadySchoolClassManager::RestoreSceneState() {
  RunGenericIdle(teacher, 2, kIdleDelay);
  RunGenericIdle(student1, 2, kIdleDelay);
  RunGenericIdleForced(student2, 2, 1, kIdleDelay);
  RunGenericIdle(student4, 2, kIdleDelay);

  // The same three conditions as at the desk, so the pencil disappears from both rooms together.
  // Holding the Identikit counts too, as the pencil is then no longer held under its own name.
  if (Flag(PrefsKeysOldLady::PencilPicked) || Holds(OldLady::Pencil) || Holds(OldLady::Identikit)) {
    HideSpriteAndSpot(OldLady::Pencil);
  }
  if (Flag(PrefsKeysOldLady::ClassEmpty)) {
    Deactivate(teacherObject);
    Deactivate(student1Object);
    Deactivate(student2Object);
    Deactivate(student3Object);
    Deactivate(student4Object);
    // Deactivating the figure is not relied on to remove its tap area; the spot is switched off by
    // its own name.
    ShowSpot("Teacher", false);
  }
  InitPickableObject(OldLady::MagnifyingGlass);
  // One of the two sprites is hidden and the other is left as it is. Nothing here shows it, so
  // both have to be visible in the scene to begin with.
  if (Flag(PrefsKeysOldLady::ManUnmasked)) {
    HideSprite("BlackboardBag");
  } else {
    HideSprite("BlackboardFace");
  }
}

// ---- the teacher

void OldLadySchoolClassManager::ClickTeacher() {
  // Once the exam is done this dialogue replaces the usual conversation, even if she has already
  // let the girl go.
  if (Flag(PrefsKeysOldLady::FinishedExam)) {
    RoomLinks::ShowDialog("teacher.finished");
    return;
  }
  TriggerCharacterConversation("Teacher", "hit.teacher", "teacher.options");
}

void OldLadySchoolClassManager::ShowTeacherOptions() { RoomLinks::ShowOptions("teacher.options"); }

void OldLadySchoolClassManager::ExitTeacherConversation() {
  // The teacher is inactive once the class is empty, so both the pointer and the object's state
  // are tested.
  if (teacher && teacher->gameObject().activeInHierarchy()) teacher->SetAnimation(1, "talk-stop", false);
}

void OldLadySchoolClassManager::ExitTeacherConversationSuccess() {
  // The second half of what Exit asks for; FinishedExam alone does not open the door.
  SetFlag(PrefsKeysOldLady::TalkedFinishedExam);
  ExitTeacherConversation();
}

// ---- the room

void OldLadySchoolClassManager::ClickDesk() {
  // Keeps a solved exam from being opened again. The desk has its own check, which sends the girl
  // back if it is entered anyway.
  if (Flag(PrefsKeysOldLady::FinishedExam)) {
    GameShout("wrenna.finished.exam");
    return;
  }
  LoadScene(OldLadyScenes::OldLadySchoolClassDesk);
}

void OldLadySchoolClassManager::ClickBlackboard() {
  // The order of the tests matters. With the class empty, the man not unmasked and the chalk held,
  // a first tap gives "use.chalk.to.draw"; after the chalk has been used on the board, the same
  // tap loads the face composer. Once ManUnmasked is set, the chalk is no longer looked at.
  if (!Flag(PrefsKeysOldLady::ClassEmpty)) {
    GameShout(Flag(PrefsKeysOldLady::SeenAccident) ? "hit.blackboard.with.teacher.known"
                                                   : "hit.blackboard.with.teacher.unknown");
  } else if (Flag(PrefsKeysOldLady::ManUnmasked)) {
    GameShout("no.need.to.draw");
  } else if (Holds(OldLady::Chalk)) {
    if (Flag(PrefsKeysOldLady::ChalkUsed)) {
      LoadScene(OldLadyScenes::OldLadyBlackboard);
    } else {
      GameShout("use.chalk.to.draw");
    }
  } else {
    GameShout("need.chalk.to.draw");
  }
}

void OldLadySchoolClassManager::PickUpMagnifyingGlass() {
  // ClassEmpty stands for the teacher being away: the same flag removes her in RestoreSceneState.
  if (Flag(PrefsKeysOldLady::ClassEmpty)) {
    PickUpItem(OldLady::MagnifyingGlass, true);
  } else {
    GameShout("teacher.right.there");
  }
}

void OldLadySchoolClassManager::PickUpPencil() {
  // The exam's pencil: it leaves the desk only once the exam is done.
  if (!Flag(PrefsKeysOldLady::FinishedExam)) {
    GameShout("hit.pencil");
    return;
  }
  // No progress entry: the case's steps do not count it. A full briefcase keeps it here.
  PickUpItemNoPref(OldLady::Pencil, true);
  // The flag depends on what is held afterwards, not on the attempt. Set after a failed pickup, it
  // would hide the pencil in both rooms without the player having it.
  if (Holds(OldLady::Pencil)) SetFlag(PrefsKeysOldLady::PencilPicked);
}

void OldLadySchoolClassManager::Exit() {
  // ClassEmpty is enough by itself; otherwise both exam flags are needed. With FinishedExam alone
  // the teacher's closing dialogue plays, which gives another chance to be let go, and with
  // neither flag she refuses.
  if (Flag(PrefsKeysOldLady::ClassEmpty) ||
      (Flag(PrefsKeysOldLady::FinishedExam) && Flag(PrefsKeysOldLady::TalkedFinishedExam))) {
    LoadScene(OldLadyScenes::OldLadySchoolAisle, SoundFx::WoodDoorClose);
  } else {
    RoomLinks::ShowDialog(Flag(PrefsKeysOldLady::FinishedExam) ? "teacher.finished" : "teacher.cant.leave");
  }
}

void OldLadySchoolClassManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, OldLady::Chalk, OldLady::Blackboard)) {
    // Set before ClickBlackboard, which reads it. With the class empty, the face not yet composed
    // and the chalk held, this one action goes straight on to the composer instead of asking for
    // the chalk again.
    SetFlagAndProgress(PrefsKeysOldLady::ChalkUsed);
    ClickBlackboard();
  } else {
    CombinationFailed();
  }
}

// A new tap or dialogue trigger needs an entry here to be found by name, as the existing ones are.
void OldLadySchoolClassManager::Describe(eng::TypeBuilder<OldLadySchoolClassManager>& t) {
  t.Field("teacherObject", &OldLadySchoolClassManager::teacherObject)
      .Field("student1Object", &OldLadySchoolClassManager::student1Object)
      .Field("student2Object", &OldLadySchoolClassManager::student2Object)
      .Field("student3Object", &OldLadySchoolClassManager::student3Object)
      .Field("student4Object", &OldLadySchoolClassManager::student4Object)
      .Method("ClickTeacher", &OldLadySchoolClassManager::ClickTeacher)
      .Method("ClickDesk", &OldLadySchoolClassManager::ClickDesk)
      .Method("ClickBlackboard", &OldLadySchoolClassManager::ClickBlackboard)
      .Method("PickUpMagnifyingGlass", &OldLadySchoolClassManager::PickUpMagnifyingGlass)
      .Method("PickUpPencil", &OldLadySchoolClassManager::PickUpPencil)
      .Method("Exit", &OldLadySchoolClassManager::Exit)
      .Method("ShowTeacherOptions", &OldLadySchoolClassManager::ShowTeacherOptions)
      .Method("ExitTeacherConversation", &OldLadySchoolClassManager::ExitTeacherConversation)
      .Method("ExitTeacherConversationSuccess", &OldLadySchoolClassManager::ExitTeacherConversationSuccess);
}

CASEWORK_COMPONENT(OldLadySchoolClassManager);

}  // namespace game
