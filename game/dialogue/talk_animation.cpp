/*
 * Moves a character's talk track between its talking loop and its closing animation, setting an
 * animation only on a change so that calls on every frame do not restart it.
 */
#include "game/dialogue/talk_animation.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "game/dialogue/dialog_controller.h"

namespace game {

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, bool opponentTalking) {
  UpdateTalkAnimation(skeleton, opponentTalking, "talk", "talk-stop");
}

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, bool opponentTalking, std::string_view talk,
                         std::string_view talkStop) {
  const std::string playing = skeleton.CurrentAnimationName(kTalkTrack);
  if (opponentTalking) {
    // Any other animation on this track is left to play.
    if (playing.empty() || playing == talkStop) skeleton.SetAnimation(kTalkTrack, talk, true);
  } else if (playing == talk) {
    // From the next call on `playing` is no longer `talk`, so this runs once.
    skeleton.SetAnimation(kTalkTrack, talkStop, false);
  }
}

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, const DialogController* presenter) {
  UpdateTalkAnimation(skeleton, presenter && presenter->IsOpponentTalking());
}

}  // namespace game
