#pragma once
// The end of the Fire case: after the fifth proof, input waits 5 s, the client's last emotion
// ("hit.emotion.1") is shouted, and 9 s later the case closes ("EndMission", the success).
//
// The evidence panel only starts it; the waits belong to the room (FireBaseManager), which
// outlives the panel: a hint request destroys every panel and the H key asks no lock. A room
// that starts with five proofs and the case not closed (a quit during the wait) runs it again.
namespace game {

namespace FireEnding {

inline constexpr float kShoutDelay = 5.f;
inline constexpr float kCloseDelay = 9.f;
inline constexpr int kProofs = 5;

// Five proofs laid and the success not yet set up.
bool Pending();
// Starts the ending in the current Fire room; false (logged) when no Fire room is up.
bool Begin();
// The two steps, as the room's wait reaches them.
void Shout();
void Close();

}  // namespace FireEnding
}  // namespace game
