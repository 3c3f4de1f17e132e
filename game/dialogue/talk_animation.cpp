#include "game/dialogue/talk_animation.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/dialogue/dialog_controller.h"

namespace game {

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, bool opponentTalking) {
  const std::string playing = skeleton.CurrentAnimationName(kTalkTrack);
  if (opponentTalking) {
    if (playing.empty() || playing == "talk-stop") skeleton.SetAnimation(kTalkTrack, "talk", true);
  } else if (playing == "talk") {
    skeleton.SetAnimation(kTalkTrack, "talk-stop", false);
  }
}

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, const DialogController* presenter) {
  UpdateTalkAnimation(skeleton, presenter && presenter->IsOpponentTalking());
}

}  // namespace game
