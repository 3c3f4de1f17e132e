#pragma once
// The classroom: the exam under the teacher's eye. The girl's desk leads to the exam; the door
// stays shut until the exam is done and the teacher has let her go (or the bell has emptied
// the class). With the class empty, the magnifying glass can be taken and the blackboard, once
// chalked, leads to the face composer. The blackboard shows the bag-headed man until the face
// is composed, then the face.
//
// The exam pencil stays on the desk during the exam; once the exam is done it can be taken
// (the identikit needs it).
#include <string>

#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class OldLadySchoolClassManager : public OldLadyBaseManager {
 public:
  // Skeleton objects (scene data).
  std::string teacherObject = "Characters/Teacher";
  std::string student1Object = "Characters/Student1";
  std::string student2Object = "Characters/Student2";
  std::string student3Object = "Characters/Student3";
  std::string student4Object = "Characters/Student4";

  eng::SkeletonAnimation* teacher = nullptr;
  eng::SkeletonAnimation* student1 = nullptr;
  eng::SkeletonAnimation* student2 = nullptr;
  eng::SkeletonAnimation* student3 = nullptr;
  eng::SkeletonAnimation* student4 = nullptr;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // ---- taps
  void ClickTeacher();
  void ClickDesk();
  void ClickBlackboard();
  void PickUpMagnifyingGlass();
  void PickUpPencil();
  void Exit();

  // ---- dialogue triggers
  void ShowTeacherOptions();
  void ExitTeacherConversation();
  void ExitTeacherConversationSuccess();

  static void Describe(eng::TypeBuilder<OldLadySchoolClassManager>& t);
};

}  // namespace game
