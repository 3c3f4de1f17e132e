/*
 * Turns clicks and item uses in the bedroom into flag changes, and turns those flags back into
 * visible sprites, objects and spotlights. RestoreSceneState builds the picture by hiding what
 * does not apply, while the click handlers reach the same picture through fades, so a change on
 * one side needs its match on the other. The closet, drawer and trap door handlers raise a guard,
 * start their fades, then flip the flag; a fade callback lowers the guard. Using the bent hanger
 * sets the flag that lets the trap door open, which brings out the ladder, and the trap door then
 * refuses clicks once the ladder is taken.
 */
#include "game/missions/oldlady/oldlady_house_room_manager.h"

#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {

namespace {
// The result is both a sprite name and a flag key: "Drawer22" gives "Drawer22Open", the open
// drawer's picture and its saved state.
std::string OpenSprite(std::string_view drawer) { return std::string(drawer) + "Open"; }
}  // namespace

void OldLadyHouseRoomManager::Start() {
  OldLadyBaseManager::Start();
  EnterHouseRoom();
}

// Joining the card removes the piece from the inventory and sets PaperPiece3Used in the same step,
// so the answer stays true after the item is gone.
bool OldLadyHouseRoomManager::PieceThreeTaken() const {
  return Holds(OldLady::PaperPiece3) || Flag(PrefsKeysOldLady::PaperPiece3Used);
}

void OldLadyHouseRoomManager::FadeIn(std::string_view name, std::function<void()> done) const {
  const char* container = ItemObject(name) ? "Items" : "SceneElements";
  // Running `done` here matters because callers lower their guards in it; a missing sprite would
  // otherwise leave its closet, drawer or trap door ignoring clicks.
  if (!Sprite(name)) {
    if (done) done();
    return;
  }
  if (done) {
    Tools::FadeInSprite(name, container, std::move(done));
  } else {
    Tools::FadeInSprite(name, container);
  }
}

// A sprite that exists but is already inactive counts as faded, so `done` runs at once for it too.
// Callers can therefore fade out both variants of a thing without checking which one is showing.
void OldLadyHouseRoomManager::FadeOut(std::string_view name, std::function<void()> done) const {
  eng::GameObject* o = Sprite(name);
  if (!o || !o->activeInHierarchy()) {
    if (done) done();
    return;
  }
  if (done) {
    // The fade constant is spelled out because the callback comes after it in the parameter list.
    Tools::FadeOutSprite(name, Tools::kActionFade, std::move(done));
  } else {
    Tools::FadeOutSprite(name);
  }
}

// ---- restore

void OldLadyHouseRoomManager::RestoreSceneState() {
  // The plant can have left the room in three ways: used up, carried as it is, or carried as
  // TunaPlant after being merged with the tuna. The merge sets no plant flag, so the TunaPlant
  // test is what keeps the plant from reappearing.
  if (Flag(PrefsKeysOldLady::ValerianPlantUsed) || Holds(OldLady::ValerianPlant) || Holds(OldLady::TunaPlant)) {
    HideSpriteAndSpot(OldLady::ValerianPlant);
  }
  RestoreCloset();
  RestoreTrapDoor();
  // StretcherOneWheel is absent from this test because it is made from the ladder and Wheel1; the
  // rudder may still be on the wall then.
  if (Flag(PrefsKeysOldLady::FatherInStretcher) || Holds(OldLady::StretcherRudder) || Holds(OldLady::Rudder) ||
      Holds(OldLady::Stretcher)) {
    HideSpriteAndSpot(OldLady::Rudder);
  }
  // The hanger shows only between being hooked on and the hatch opening: HangerUsed set and
  // TrapDoorOpen clear. CloseTrapDoor and OpenTrapDoor fade it by the same rule.
  if (!Flag(PrefsKeysOldLady::HangerUsed) || Flag(PrefsKeysOldLady::TrapDoorOpen)) HideSprite(OldLady::HangerBent);
}

void OldLadyHouseRoomManager::RestoreCloset() {
  // Both branches start from a scene with everything showing and hide what does not fit. With the
  // closet open, the closed door goes and each drawer keeps its open sprite only if its own flag
  // is set.
  if (Flag(PrefsKeysOldLady::ClosetOpen)) {
    HideSprite(OldLady::ClosetClosed);
    if (Flag(PrefsKeysOldLady::BeltUsed) || Holds(OldLady::Belt)) HideSpriteAndSpot(OldLady::Belt);
    for (const char* drawer : kDrawers) {
      if (!Flag(OpenSprite(drawer))) HideSprite(OpenSprite(drawer));
    }
    if (PieceThreeTaken() || Holds(OldLady::ChristmassCard)) {
      HideSprite(OldLady::PaperPiece3Open);
      HideSprite(OldLady::PaperPiece3Closed);
      ShowSpot(OldLady::PaperPiece3, false);
    } else {
      // Exactly one picture of the piece remains. With "Drawer22Open" set, the Closed variant is
      // hidden and the Open one stays; with it clear, the reverse.
      HideSprite(Flag(OpenSprite(kPieceDrawer)) ? OldLady::PaperPiece3Closed : OldLady::PaperPiece3Open);
    }
    return;
  }
  for (const char* sprite : {OldLady::ClosetOpen, OldLady::PaperPiece3Open, OldLady::PaperPiece3Closed, OldLady::Belt}) {
    HideSprite(sprite);
  }
  for (const char* drawer : kDrawers) {
    // The open sprite and the drawer object are separate things, so both have to go; a drawer left
    // active would stay present behind the closed door.
    HideSprite(OpenSprite(drawer));
    Deactivate(drawer);
  }
  Deactivate(OldLady::Safe);
  for (const char* spot : {OldLady::Safe, OldLady::Drawers, OldLady::PaperPiece3, OldLady::Belt}) ShowSpot(spot, false);
}

void OldLadyHouseRoomManager::RestoreTrapDoor() {
  if (Flag(PrefsKeysOldLady::TrapDoorOpen)) {
    HideSprite(OldLady::TrapDoorClosed);
    // With the ladder gone, TrapDoorOpenNoStairs stays visible as the empty hatch. With the ladder
    // in place, its own sprite already shows the hatch, so the empty one is hidden.
    if (Flag(PrefsKeysOldLady::LadderUsed) || Holds(OldLady::Ladder)) {
      HideSpriteAndSpot(OldLady::Ladder);
    } else {
      HideSprite(OldLady::TrapDoorOpenNoStairs);
    }
    return;
  }
  HideSprite(OldLady::TrapDoorOpenNoStairs);
  HideSpriteAndSpot(OldLady::Ladder);
}

// ---- items

void OldLadyHouseRoomManager::PickUpRudder() { PickUpItem(OldLady::Rudder, true); }
void OldLadyHouseRoomManager::PickUpBelt() { PickUpItem(OldLady::Belt, true); }

void OldLadyHouseRoomManager::PickUpLadder() {
  PickUpItem(OldLady::Ladder, true);
  // The ladder sprite shows the open hatch with it; without it the hatch stays open, empty.
  FadeIn(OldLady::TrapDoorOpenNoStairs);
}

void OldLadyHouseRoomManager::PickUpValerianPlant() {
  // A plant that was used or is in the inventory gets a spoken refusal instead of a second copy.
  if (Flag(PrefsKeysOldLady::ValerianPlantUsed) || Holds(OldLady::ValerianPlant)) {
    GameShout("dont.need.plant.anymore");
    return;
  }
  PickUpItem(OldLady::ValerianPlant, true);
}

void OldLadyHouseRoomManager::PickUpPaperPiece() {
  if (picking) return;
  // Raised before the item is added so that a second tap during the fade cannot add the piece
  // twice.
  picking = true;
  if (Holds(OldLady::PaperPiece3) || Holds(OldLady::ChristmassCard)) return;  // the guard stays for this visit
  Tools::ShoutOnlyOnce(PrefsKeysOldLady::PickedPiecePaper, "picked.first.christmas.paper");
  PickUpItem(OldLady::PaperPiece3, true);
  // Either picture may be showing, so both are faded. The guard follows the Open one: if that is
  // inactive, FadeOut runs the callback immediately.
  FadeOut(OldLady::PaperPiece3Open, [this] { picking = false; });
  FadeOut(OldLady::PaperPiece3Closed);
}

// ---- the closet and its drawers

void OldLadyHouseRoomManager::ClickCloset() {
  if (openingCloset) return;
  if (Flag(PrefsKeysOldLady::ClosetOpen)) {
    // Refusing to close while a drawer is open keeps a rule OpenCloset relies on: when the closet
    // opens, every drawer is shut, so the piece can appear in its Closed variant without a look at
    // the drawer flags.
    for (const char* drawer : kDrawers) {
      if (Flag(OpenSprite(drawer))) {
        GameShout("should.close.all.drawers.first");
        return;
      }
    }
    CloseCloset();
  } else {
    OpenCloset();
  }
  // Reached only when the closet really moved; the guard and the refusal above return first and
  // leave the flag as it was.
  SetFlag(PrefsKeysOldLady::ClosetOpen, !Flag(PrefsKeysOldLady::ClosetOpen));
}

void OldLadyHouseRoomManager::CloseCloset() {
  // Must precede the fade that lowers it: FadeOut may call back before returning, and a later
  // assignment would then leave the guard up for good.
  openingCloset = true;
  PlaySound(SoundFx::FoldingClose);
  FadeOut(OldLady::ClosetOpen, [this] { openingCloset = false; });
  FadeIn(OldLady::ClosetClosed);
  FadeOut(OldLady::PaperPiece3Open);
  FadeOut(OldLady::PaperPiece3Closed);
  FadeOut(OldLady::Belt);
  Deactivate(OldLady::Safe);
  for (const char* drawer : kDrawers) Deactivate(drawer);
  for (const char* spot : {OldLady::Safe, OldLady::Drawers, OldLady::PaperPiece3, OldLady::Belt}) ShowSpot(spot, false);
}

void OldLadyHouseRoomManager::OpenCloset() {
  openingCloset = true;
  PlaySound(SoundFx::FoldingOpen);
  FadeOut(OldLady::ClosetClosed, [this] { openingCloset = false; });
  FadeIn(OldLady::ClosetOpen);
  // The belt and its spotlight come back only while it is still in the closet, the same test
  // RestoreCloset makes.
  if (!Flag(PrefsKeysOldLady::BeltUsed) && !Holds(OldLady::Belt)) {
    FadeIn(OldLady::Belt);
    Tools::SetSpotlightActive(OldLady::Belt);
  }
  SetObjectActive(OldLady::Safe, true);
  for (const char* drawer : kDrawers) SetObjectActive(drawer, true);
  Tools::SetSpotlightActive(OldLady::Safe);
  Tools::SetSpotlightActive(OldLady::Drawers);
  if (PieceThreeTaken()) {
    FadeOut(OldLady::PaperPiece3Open);
    FadeOut(OldLady::PaperPiece3Closed);
  } else {
    FadeIn(OldLady::PaperPiece3Closed);
    FadeOut(OldLady::PaperPiece3Open);
    Tools::SetSpotlightActive(OldLady::PaperPiece3);
  }
}

// One guard serves all six drawers, so a tap on a second drawer is ignored until the first one's
// fade ends. For "Drawer22" the card piece swaps between its Open and Closed pictures along with
// the drawer, unless it was taken.
void OldLadyHouseRoomManager::ClickDrawer(std::string name) {
  if (openingDrawer) return;
  openingDrawer = true;
  const std::string flag = OpenSprite(name);
  const bool pieceThere = name == kPieceDrawer && !PieceThreeTaken();
  if (Flag(flag)) {
    PlaySound(SoundFx::DrawerClose);
    FadeOut(flag, [this] { openingDrawer = false; });
    if (pieceThere) {
      FadeOut(OldLady::PaperPiece3Open);
      FadeIn(OldLady::PaperPiece3Closed);
    }
  } else {
    PlaySound(SoundFx::DrawerOpen);
    FadeIn(flag, [this] { openingDrawer = false; });
    if (pieceThere) {
      FadeIn(OldLady::PaperPiece3Open);
      FadeOut(OldLady::PaperPiece3Closed);
    }
  }
  // The flag still held the old state while the branch above was chosen, so it is flipped last.
  SetFlag(flag, !Flag(flag));
}

// ---- the trap door

void OldLadyHouseRoomManager::ClickTrapDoor() {
  // Tested before the guard is raised, so this refusal has nothing to undo. It also stops the
  // hatch from closing after the ladder has gone into a stretcher.
  if (Flag(PrefsKeysOldLady::LadderUsed) || Holds(OldLady::Ladder)) {
    GameShout("should.put.back.ladder.before.doing.that");
    return;
  }
  if (openingTrapDoor) return;
  openingTrapDoor = true;
  if (Flag(PrefsKeysOldLady::TrapDoorOpen)) {
    CloseTrapDoor();
  } else {
    if (!Flag(PrefsKeysOldLady::HangerUsed)) {
      GameShout("cant.reach.stairs");
      // No fade starts on this path, so no callback would lower the guard; without this line the
      // hatch would ignore clicks even after the hanger is hooked on.
      openingTrapDoor = false;
      return;
    }
    OpenTrapDoor();
  }
  SetFlag(PrefsKeysOldLady::TrapDoorOpen, !Flag(PrefsKeysOldLady::TrapDoorOpen));
}

void OldLadyHouseRoomManager::CloseTrapDoor() {
  PlaySound(SoundFx::FoldingClose);
  FadeOut(OldLady::TrapDoorOpenNoStairs);
  // The hanger returns with the closed hatch, since HangerUsed stays set and the next opening
  // needs no item.
  FadeIn(OldLady::HangerBent);
  FadeOut(OldLady::Ladder);
  ShowSpot(OldLady::Ladder, false);
  FadeIn(OldLady::TrapDoorClosed, [this] { openingTrapDoor = false; });
}

void OldLadyHouseRoomManager::OpenTrapDoor() {
  PlaySound(SoundFx::FoldingOpen);
  FadeOut(OldLady::TrapDoorClosed, [this] { openingTrapDoor = false; });
  FadeOut(OldLady::HangerBent);
  FadeIn(OldLady::TrapDoorOpenNoStairs);
  if (!Holds(OldLady::Ladder)) {
    FadeIn(OldLady::Ladder);
    Tools::SetSpotlightActive(OldLady::Ladder);
  }
}

// ---- doors

void OldLadyHouseRoomManager::ClickPicture() { LoadScene(OldLadyScenes::OldLadyHouseRoomPhoto); }
void OldLadyHouseRoomManager::ClickSafe() { LoadScene(OldLadyScenes::OldLadyHouseRoomSafe); }
void OldLadyHouseRoomManager::Exit() { LoadScene(OldLadyScenes::OldLadyHouseLiving, SoundFx::WoodDoorClose); }

// ---- items on the room

void OldLadyHouseRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // The ladder takes part in these joins only as an inventory item, so using a part on the one in
  // the room gives a hint and changes nothing.
  if (Is(c, OldLady::Rudder, OldLady::Ladder) || Is(c, OldLady::Wheel1, OldLady::Ladder)) {
    GameShout("should.pick.up.ladder");
  } else if (Is(c, OldLady::HangerBent, OldLady::TrapDoor)) {
    // The flag is what ClickTrapDoor tests. The item then leaves the inventory and the sprite of
    // the same name appears on the hatch; the hatch itself opens only on a later click.
    SetFlagAndProgress(PrefsKeysOldLady::HangerUsed);
    RemoveItem(OldLady::HangerBent);
    FadeIn(OldLady::HangerBent);
    PlaySound(SoundFx::ToolClip);
  } else if (Is(c, OldLady::Hanger, OldLady::TrapDoor)) {
    GameShout("use.hanger.on.stairs");
  } else if (Is(c, OldLady::Pliers, OldLady::TrapDoor)) {
    GameShout("use.pliers.on.stairs");
  } else if (Is(c, OldLady::Belt, OldLady::TrapDoor)) {
    GameShout("use.belt.on.stairs");
  } else if (Is(c, OldLady::Tuna, OldLady::ValerianPlant)) {
    GameShout("pick.up.first");
  } else {
    CombinationFailed();
  }
}

void OldLadyHouseRoomManager::Describe(eng::TypeBuilder<OldLadyHouseRoomManager>& t) {
  // The strings are the names by which these handlers are found, so renaming a C++ method does not
  // require changing its string, while changing a string breaks whatever refers to it.
  t.Method("PickUpValerianPlant", &OldLadyHouseRoomManager::PickUpValerianPlant)
      .Method("PickUpRudder", &OldLadyHouseRoomManager::PickUpRudder)
      .Method("PickUpLadder", &OldLadyHouseRoomManager::PickUpLadder)
      .Method("PickUpBelt", &OldLadyHouseRoomManager::PickUpBelt)
      .Method("PickUpPaperPiece", &OldLadyHouseRoomManager::PickUpPaperPiece)
      .Method("ClickCloset", &OldLadyHouseRoomManager::ClickCloset)
      .Method("ClickDrawer", &OldLadyHouseRoomManager::ClickDrawer)
      .Method("ClickTrapDoor", &OldLadyHouseRoomManager::ClickTrapDoor)
      .Method("ClickPicture", &OldLadyHouseRoomManager::ClickPicture)
      .Method("ClickSafe", &OldLadyHouseRoomManager::ClickSafe)
      .Method("Exit", &OldLadyHouseRoomManager::Exit);
}

CASEWORK_COMPONENT(OldLadyHouseRoomManager);

}  // namespace game
