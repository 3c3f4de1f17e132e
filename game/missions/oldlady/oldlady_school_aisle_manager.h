#pragma once
// The school aisle: a pipe-smoking owl who talks, the school bell, and a wire hanger on a
// hook. The hammer on the bell ends the school day: the bell rings, time passes, and the owl
// and the whole class are gone ("ClassEmpty"). Taps are blocked from the first ring to the
// comment after the overlay.
//
// The owl idles by itself: "idle-1" or, two times in five, a puff of its pipe ("smoke"), one
// after another; a conversation holds the idles and starts them again at its end.
#include <string>

#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "game/missions/oldlady/oldlady_base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class OldLadySchoolAisleManager : public OldLadyBaseManager {
 public:
  static constexpr float kBellVolume = 0.4f;
  static constexpr float kBellSeconds = 2.5f;
  static constexpr float kAfterOverlay = 0.5f;
  static constexpr int kSmokePercent = 40;

  std::string owlObject = "Characters/Owl";         // scene data
  std::string bellObject = "Characters/SchoolBell";  // scene data

  eng::SkeletonAnimation* owl = nullptr;
  eng::SkeletonAnimation* bell = nullptr;
  bool avoidIdle = false;

  void Start() override;
  void Update() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  // One idle of the owl: the pipe when `smoke`; the next one follows when it completes.
  void RandomIdls(bool smoke);

  // ---- taps
  void ClickOwl();
  void HitBell();
  void PickUpHanger();
  void Exit();

  // ---- dialogue triggers
  void ShowOwlOptions();
  void ExitOwlConversation();

  static void Describe(eng::TypeBuilder<OldLadySchoolAisleManager>& t);

 private:
  void RingBell();
  eng::Routine EndBell();
  eng::Routine AfterOverlay();
  void OwlGone();
  InputLock bellLock_;  // from the first ring to the comment after the overlay
  int idleSerial_ = 0;  // a newer idle (or a conversation) makes an older one's end stale
  bool idleDue_ = false;
  bool idleDueSmoke_ = false;
};

}  // namespace game
