#pragma once
// The base of every Dog room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom().
#include "game/scene/base_manager.h"

namespace game {

class DogBaseManager : public BaseManager {
 public:
  // A Dog room is played in the Dog case: started straight in a room (a test, --scene), it
  // makes Dog the current mission, as the machine would, before the base reads it.
  void Awake() override;
  void Start() override;
};

}  // namespace game
