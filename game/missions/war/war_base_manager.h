#pragma once
// The base of every War room: on the first frame the HUD icons show and the room takes the
// HUD's inventory grid. Rooms override Start, call this first, then EnterRoom() (admission
// rooms and front rooms add their area's resume key: EnterAdmissionRoom / EnterFrontRoom).
//
// It also holds the door check of the front, and handing over an item the story gives, which
// is never lost to a full briefcase.
#include <string_view>

#include "game/scene/base_manager.h"

namespace game {

class WarBaseManager : public BaseManager {
 public:
  // A War room is played in the War case: started straight in a room (a test, --scene), it
  // makes War the current mission, as the machine would, before the base reads it.
  void Awake() override;
  void Start() override;

  // The front opens only after admission: the hub's war door and every other way in ask this.
  static bool FrontOpen();

 protected:
  // EnterRoom with the area's resume key: "LastScenePlayedAdmissions" / "LastScenePlayedWar".
  void EnterAdmissionRoom();
  void EnterFrontRoom();

  // An item the story hands over, into the briefcase with its banner and sound (no flight).
  // False when the briefcase is full (it says so): the caller then changes nothing, so the
  // same tap offers the item again once there is room.
  static bool GiveItem(std::string_view item);
  // The same for an item that replaces one held (a bucket filled, a pole spent): `spent` goes
  // only once `given` is in, and makes the room for it when the briefcase is full.
  static bool GiveItemFor(std::string_view given, std::string_view spent);
};

}  // namespace game
