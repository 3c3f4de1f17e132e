#pragma once
// The base of every OldLady room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom() (house rooms
// and school rooms add their area's resume key: EnterHouseRoom / EnterSchoolRoom).
#include "game/scene/base_manager.h"

namespace game {

class OldLadyBaseManager : public BaseManager {
 public:
  // An OldLady room is played in the OldLady case: started straight in a room (a test,
  // --scene), it makes OldLady the current mission, as the machine would, before the base
  // reads it.
  void Awake() override;
  void Start() override;

 protected:
  // EnterRoom with the area's resume key: "LastSceneHouse" / "LastSceneSchool" as well.
  void EnterHouseRoom();
  void EnterSchoolRoom();
};

}  // namespace game
