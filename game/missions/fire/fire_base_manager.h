#pragma once
// The base of every Fire room: on the first frame the HUD icons show (not at the entrance,
// "FireDoors"), the room takes the HUD's inventory grid, and the sparks of the house's broken
// wiring start flickering at their own pace. Rooms override Start, call this first, then
// EnterRoom().
//
// Every room is also where the case's ending runs (fire_ending.h): the evidence panel only
// starts it, and a room that starts with all five proofs laid and the case not closed runs it
// again, so a quit or a hint request during the wait never leaves the case half finished.
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "game/scene/base_manager.h"
#include "game/state/input_lock.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
}  // namespace eng

namespace game {

class FireBaseManager : public BaseManager {
 public:
  // The object whose skeletal animation shows the sparks (scene data); none: no sparks.
  std::string sparks = "Sparks";
  eng::SkeletonAnimation* sparksAnimation = nullptr;  // found from `sparks` when not set

  // A Fire room started straight (a test, --scene) makes Fire the current mission, as the
  // machine would, before the base reads it.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // "sparks-1" ... "sparks-3" at random, looping, at a random speed in [0.3, 0.99].
  void StartSparks();

  // The ending's two waits and its close, run by this room (see FireEnding).
  void RunEnding();
  bool EndingRunning() const { return endingRunning_; }

  // Rooms list the base's data fields in their own Describe.
  template <class Room>
  static void DescribeFireBase(eng::TypeBuilder<Room>& t) {
    t.template Field<std::string>("sparks", &FireBaseManager::sparks);
  }

 private:
  eng::Routine Ending();
  bool endingRunning_ = false;
  InputLock endingLock_;  // input waits from the fifth proof to the close; let go with the room
};

}  // namespace game
