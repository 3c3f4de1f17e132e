#pragma once
// The talk hook of scene scripts with a talking character: called every frame, it keeps the
// character's track 1 on "talk" (looping) while the opponent talks, and plays "talk-stop" once
// when the talking ends.
//
//   void DogKitchenManager::Update() { UpdateTalkAnimation(*fridge, presenter); }
namespace eng {
class SkeletonAnimation;
}

namespace game {

class DialogController;

inline constexpr int kTalkTrack = 1;

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, bool opponentTalking);
// With the presenter's IsOpponentTalking; a missing presenter counts as silence.
void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, const DialogController* presenter);

}  // namespace game
