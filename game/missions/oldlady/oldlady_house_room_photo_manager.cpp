/*
 * Handles the portrait close-up, where the negative can be picked up, the portrait's spoken line
 * depends on whether the negative is held, and leaving returns to the bedroom.
 */
#include "game/missions/oldlady/oldlady_house_room_photo_manager.h"

#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"

namespace game {

void OldLadyHouseRoomPhotoManager::Start() {
  OldLadyBaseManager::Start();
  EnterHouseRoom();
}

void OldLadyHouseRoomPhotoManager::RestoreSceneState() { InitPickableObject(OldLady::Negative); }

void OldLadyHouseRoomPhotoManager::PickUpNegative() { PickUpItem(OldLady::Negative, true); }

void OldLadyHouseRoomPhotoManager::ClickPortrait() {
  // With the negative in the inventory the line for a bare portrait plays; otherwise the one for a
  // portrait that still has it.
  GameShout(Holds(OldLady::Negative) ? "hit.portrait.no.negative" : "hit.portrait.negative");
}

void OldLadyHouseRoomPhotoManager::Exit() { LoadScene(OldLadyScenes::OldLadyHouseRoom); }

void OldLadyHouseRoomPhotoManager::DoCombination(GridItem* item1, Interactable* item2) {
  // The negative must be in the inventory first: the item-on-item handler opens its panel and sets
  // NegativeWatched, which the safe requires.
  if (Is(GetCombination(item1, item2), OldLady::MagnifyingGlass, OldLady::Negative)) {
    GameShout("pick.up.first");
  } else {
    CombinationFailed();
  }
}

void OldLadyHouseRoomPhotoManager::Describe(eng::TypeBuilder<OldLadyHouseRoomPhotoManager>& t) {
  t.Method("PickUpNegative", &OldLadyHouseRoomPhotoManager::PickUpNegative)
      .Method("ClickPortrait", &OldLadyHouseRoomPhotoManager::ClickPortrait)
      .Method("Exit", &OldLadyHouseRoomPhotoManager::Exit);
}

CASEWORK_COMPONENT(OldLadyHouseRoomPhotoManager);

}  // namespace game
