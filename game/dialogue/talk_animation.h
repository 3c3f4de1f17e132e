#pragma once
// The talk hook of scene scripts with a talking character: called every frame, it keeps the
// character's track 1 on "talk" (looping) while the opponent talks, and plays "talk-stop" once
// when the talking ends.
//
//   void DogKitchenManager::Update() { UpdateTalkAnimation(*fridge, presenter); }
#include <string_view>

namespace eng {
class SkeletonAnimation;
}

namespace game {

class DialogController;

inline constexpr int kTalkTrack = 1;

void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, bool opponentTalking);
// The same for a character whose talk animations have other names ("talk-2" / "talk-stop-2").
void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, bool opponentTalking, std::string_view talk,
                         std::string_view talkStop);
// With the presenter's IsOpponentTalking; a missing presenter counts as silence.
void UpdateTalkAnimation(eng::SkeletonAnimation& skeleton, const DialogController* presenter);

}  // namespace game
