#pragma once
// The base of every Fire room: on the first frame the HUD icons show (not at the entrance,
// "FireDoors"), the room takes the HUD's inventory grid, and the sparks of the house's broken
// wiring start flickering at their own pace. Rooms override Start, call this first, then
// EnterRoom().
#include <string>

#include "game/scene/base_manager.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class FireBaseManager : public BaseManager {
 public:
  // The object whose skeletal animation shows the sparks (scene data); none: no sparks.
  std::string sparks = "Sparks";
  eng::SkeletonAnimation* sparksAnimation = nullptr;  // found from `sparks` when not set

  void Start() override;
  // "sparks-1" ... "sparks-3" at random, looping, at a random speed in [0.3, 0.99].
  void StartSparks();

  // Rooms list the base's data fields in their own Describe.
  template <class Room>
  static void DescribeFireBase(eng::TypeBuilder<Room>& t) {
    t.template Field<std::string>("sparks", &FireBaseManager::sparks);
  }
};

}  // namespace game
