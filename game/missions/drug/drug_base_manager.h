#pragma once
// The base of every Drug room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom() (the rooms of
// a location add its resume key: EnterLocationRoom).
#include <string_view>

#include "game/scene/base_manager.h"

namespace game {

class DrugBaseManager : public BaseManager {
 public:
  // A Drug room is played in the Drug case: started straight in a room (a test, --scene), it
  // makes Drug the current mission, as the machine would, before the base reads it.
  void Awake() override;
  void Start() override;

  // The case's loops (music, the fan, the bird) stop: the street and the case's end carry none.
  static void StopCaseLoops();
  // Whatever is said or spoken ends, and the ambulance siren stops.
  static void StopSpeechAndSiren();

 protected:
  // EnterRoom with the location's resume key ("LastScenePlayedUniversity", ...).
  void EnterLocationRoom(std::string_view lastSceneKey) { EnterRoom({lastSceneKey}); }
};

}  // namespace game
