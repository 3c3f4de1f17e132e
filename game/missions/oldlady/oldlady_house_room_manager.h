#pragma once
// The old lady's bedroom: the valerian plant, the ship's wheel on the wall, the closet with the
// belt and six drawers (the third card piece sits in the bottom middle one), the safe behind the
// closet, the attic trap door that a bent hanger pulls open, and the ladder behind it.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "game/missions/oldlady/oldlady_base_manager.h"

namespace game {

class OldLadyHouseRoomManager : public OldLadyBaseManager {
 public:
  static constexpr std::array<const char*, 6> kDrawers{"Drawer11", "Drawer12", "Drawer13",
                                                       "Drawer21", "Drawer22", "Drawer23"};
  static constexpr const char* kPieceDrawer = "Drawer22";

  void Start() override;
  void RestoreSceneState() override;
  void DoCombination(GridItem* item1, Interactable* item2) override;

  void PickUpValerianPlant();
  void PickUpRudder();
  void PickUpLadder();
  void PickUpBelt();
  void PickUpPaperPiece();
  void ClickCloset();
  void ClickDrawer(std::string name);
  void ClickTrapDoor();
  void ClickPicture();
  void ClickSafe();
  void Exit();

  static void Describe(eng::TypeBuilder<OldLadyHouseRoomManager>& t);

  // Guards: a tap during a 0.5 s fade of that thing is ignored.
  bool openingTrapDoor = false;
  bool openingCloset = false;
  bool openingDrawer = false;
  bool picking = false;

 private:
  bool PieceThreeTaken() const;  // held, or already joined into the card
  void RestoreCloset();
  void RestoreTrapDoor();
  void CloseCloset();
  void OpenCloset();
  void OpenTrapDoor();
  void CloseTrapDoor();
  // Fades a sprite of "Items" or "SceneElements" in (switched on) or out (switched off at the
  // end); `done` runs when the fade ends, or at once when the sprite is missing.
  void FadeIn(std::string_view name, std::function<void()> done = {}) const;
  void FadeOut(std::string_view name, std::function<void()> done = {}) const;
};

}  // namespace game
