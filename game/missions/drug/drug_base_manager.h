#pragma once
// The base of every Drug room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom().
#include "game/scene/base_manager.h"

namespace game {

class DrugBaseManager : public BaseManager {
 public:
  void Start() override;
};

}  // namespace game
