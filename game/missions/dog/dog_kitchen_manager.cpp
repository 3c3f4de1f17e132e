/*
 * Runs the kitchen's toggles, the padlock hand-off and the use of items on the room. Saved flags
 * decide what is there and the sprites follow: RestoreSceneState hides whatever the flags rule
 * out, and a tap on a piece starts its fades and flips its flag without waiting for them. A guard
 * for each piece, cleared when its fade ends, keeps a second tap from reversing a half-done
 * change. Progress runs through flags too: PlumberUsed lets drawer 2 open and FridgeUnlock lets
 * the fridge open.
 */
#include "game/missions/dog/dog_kitchen_manager.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/hud/hud.h"
#include "game/missions/dog/padlock_modal.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "game/missions/dog/dog_case.h"
#include "game/state/tools_state.h"

namespace game {

void DogKitchenManager::Start() {
  // Hidden before the base Start, which brings the icons up again; in the opposite order, as on
  // the street, they would stay hidden.
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DogBaseManager::Start();
  fridge = FindSkeleton(fridgeObject);
  // House on the street reads this key to choose the room behind the door.
  EnterRoom({PrefsKeysDog::LastScenePlayedDog});
}

void DogKitchenManager::Update() { SyncTalk(fridge); }

void DogKitchenManager::OnDestroy() {
  // An open padlock must not call back into a room that is gone.
  if (eng::GameObject* panel = world().Find(PadlockModal::kName)) {
    if (auto* padlock = panel->GetComponent<PadlockModal>()) padlock->successCallback = nullptr;
  }
  // The fade's own release may not come once the room is going, so a hold still open ends here.
  unlockLock_.Release();
  DogBaseManager::OnDestroy();
}

// Only takes things away: the scene starts with every piece visible and open, and each branch
// hides what the saved flags rule out. A new piece must follow the same pattern, or it will show
// in a fresh game.
void DogKitchenManager::RestoreSceneState() {
  if (Flag(PrefsKeysDog::FridgeUnlock)) {
    ShowSpot(Dog::Chains, false);
    HideSprite(Dog::Chains);
    // The face goes with the fridge character: nobody is left to talk to.
    Deactivate(Dog::FridgeFace);
    Deactivate(fridgeObject);
  }

  // The pin is gone once it is used up or in the inventory; both must be checked, since using it
  // removes it from the inventory.
  const bool rollingPinGone = Flag(PrefsKeysDog::RolllingPinUsed) || Holds(Dog::RollingPin);
  if (!Flag(PrefsKeysDog::CabinetOpen)) {
    HideSpriteAndSpot(Dog::RollingPin);
    HideSprite(Dog::CabinetOpen);
  } else if (rollingPinGone) {
    HideSpriteAndSpot(Dog::RollingPin);
  }

  if (Flag(PrefsKeysDog::FridgeOpen)) {
    if (Flag(PrefsKeysDog::CornUsed) || Holds(Dog::Corn)) HideSpriteAndSpot(Dog::Corn);
  } else {
    ShowSpot(Dog::FridgeOpen, false);
    ShowSpot(Dog::Corn, false);
    Deactivate(Dog::FridgeDoor);
    HideSprite(Dog::Corn);
    HideSprite(Dog::FridgeOpen);
  }

  if (!Flag(PrefsKeysDog::Drawer1Open)) HideSprite(Dog::DrawerOpen1);
  if (!Flag(PrefsKeysDog::Drawer3Open)) HideSprite(Dog::DrawerOpen3);
  // Drawer 2 has two pictures that exclude each other, the open drawer and the closed one with the
  // plunger on it. Before the plunger is used, neither shows.
  if (Flag(PrefsKeysDog::Drawer2Open)) {
    HideSprite(Dog::PlungerDrawer);
  } else {
    HideSprite(Dog::DrawerOpen2);
    if (!Flag(PrefsKeysDog::PlumberUsed)) HideSprite(Dog::PlungerDrawer);
  }
}

// ---- the padlock and the fridge

void DogKitchenManager::ClickChains() {
  // The search by name keeps a second tap from putting another panel over the open one.
  if (Flag(PrefsKeysDog::FridgeUnlock) || world().Find(PadlockModal::kName)) return;
  eng::GameObject* panel = world().InstantiatePrefab("Prefabs/Dog/PadlockModal");
  PadlockModal* padlock = panel ? panel->GetComponent<PadlockModal>() : nullptr;
  if (padlock) padlock->Show([this] { UnlockFridge(); });
}

// Plays the unlocking on screen and leaves the FridgeUnlock flag alone.
void DogKitchenManager::UnlockFridge() {
  GameShout("comment.fridge.unlock");
  ShowSpot(Dog::Chains, false);
  Tools::FadeOutSprite(Dog::Chains);
  unlockLock_.Hold();
  // Shared by both paths below, so the lock is released whether the fridge fades out or is already
  // missing or inactive.
  auto done = [this] {
    unlockLock_.Release();
    Deactivate(fridgeObject);
  };
  Deactivate(Dog::FridgeFace);
  if (fridge && fridge->gameObject().activeInHierarchy()) {
    Tools::FadeOutSkeleton(fridge, Tools::kSkeletonSpeed, "", done);
  } else {
    done();
  }
}

void DogKitchenManager::ClickFridgeFace() {
  TriggerCharacterConversation(Dog::FridgeCharacter, "hit.fridge", "fridge.options");
}

void DogKitchenManager::ShowFridgeOptions() { RoomLinks::ShowOptions("fridge.options"); }

void DogKitchenManager::ExitFridgeConversation() {
  // UnlockFridge may already have switched the character off, and then there is no talk to stop.
  if (fridge && fridge->gameObject().activeInHierarchy()) fridge->SetAnimation(1, "talk-stop", false);
}

void DogKitchenManager::ClickFridge() {
  // The chained door stays shut: without this return the padlock could be skipped.
  if (!Flag(PrefsKeysDog::FridgeUnlock)) {
    GameShout("need.to.unlock.fridge.first");
    return;
  }
  if (openingFridge) return;
  openingFridge = true;
  // Tied to the fade of the FridgeOpen sprite alone; the corn's fade does not hold the guard.
  auto opened = [this] { openingFridge = false; };
  if (Flag(PrefsKeysDog::FridgeOpen)) {
    PlaySound(SoundFx::DoorMetalClose);
    Tools::FadeOutSprite(Dog::FridgeOpen, Tools::kSpriteFade, opened);
    Tools::FadeOutSprite(Dog::Corn);
    // Tap spots change at once while the sprites are still fading, so corn behind a closing door
    // cannot be picked up.
    ShowSpot(Dog::Corn, false);
    ShowSpot(Dog::FridgeOpen, false);
    Deactivate(Dog::FridgeDoor);
  } else {
    PlaySound(SoundFx::DoorMetalOpen);
    Tools::FadeInSprite(Dog::FridgeOpen, "SceneElements", opened);
    if (!Flag(PrefsKeysDog::CornUsed) && !Holds(Dog::Corn)) {
      Tools::FadeInSprite(Dog::Corn, "Items");
      ShowSpot(Dog::Corn, true);
    }
    ShowSpot(Dog::FridgeOpen, true);
    SetObjectActive(Dog::FridgeDoor, true);
  }
  // Flipped last because the branches above need the old value.
  SetFlag(PrefsKeysDog::FridgeOpen, !Flag(PrefsKeysDog::FridgeOpen));
}

void DogKitchenManager::PickUpCorn() { PickUpItem(Dog::Corn, true); }

// ---- the cabinet

void DogKitchenManager::ClickCabinet() {
  if (openingCabinet) return;
  openingCabinet = true;
  auto opened = [this] { openingCabinet = false; };
  if (Flag(PrefsKeysDog::CabinetOpen)) {
    PlaySound(SoundFx::FoldingClose);
    Tools::FadeOutSprite(Dog::CabinetOpen, Tools::kSpriteFade, opened);
    Tools::FadeOutSprite(Dog::RollingPin);
    ShowSpot(Dog::RollingPin, false);
  } else {
    PlaySound(SoundFx::FoldingOpen);
    Tools::FadeInSprite(Dog::CabinetOpen, "SceneElements", opened);
    // An open cabinet shows the pin only while it is neither used nor held, the same test
    // RestoreSceneState makes.
    if (!Flag(PrefsKeysDog::RolllingPinUsed) && !Holds(Dog::RollingPin)) {
      Tools::FadeInSprite(Dog::RollingPin, "Items");
      ShowSpot(Dog::RollingPin, true);
    }
  }
  SetFlag(PrefsKeysDog::CabinetOpen, !Flag(PrefsKeysDog::CabinetOpen));
}

void DogKitchenManager::PickUpRollingPin() { PickUpItem(Dog::RollingPin, true); }

// ---- the drawers (the sounds are swapped on purpose: a closing drawer plays DrawerOpen)

void DogKitchenManager::ToggleDrawer(const char* flag, const char* openSprite, bool& moving) {
  if (moving) return;
  moving = true;
  // The lambda keeps a reference to the caller's guard until the fade ends, so it must be a member
  // of the room; a local variable would be gone by then.
  auto done = [&moving] { moving = false; };
  if (Flag(flag)) {
    PlaySound(SoundFx::DrawerOpen);
    Tools::FadeOutSprite(openSprite, Tools::kSpriteFade, done);
  } else {
    PlaySound(SoundFx::DrawerClose);
    Tools::FadeInSprite(openSprite, "SceneElements", done);
  }
  SetFlag(flag, !Flag(flag));
}

void DogKitchenManager::ClickDrawer1() { ToggleDrawer(PrefsKeysDog::Drawer1Open, Dog::DrawerOpen1, drawer1Moving); }
void DogKitchenManager::ClickDrawer3() { ToggleDrawer(PrefsKeysDog::Drawer3Open, Dog::DrawerOpen3, drawer3Moving); }

// Once the plunger is on, the first tap opens the drawer, the next one gives the corkscrew, and
// the one after that closes it.
void DogKitchenManager::ClickDrawer2() {
  if (!Flag(PrefsKeysDog::PlumberUsed)) {
    GameShout("hit.drawer.no.straps");
    return;
  }
  // Unlike in ToggleDrawer, the guard is set only where a fade starts. The corkscrew branch
  // returns without one, and a guard set here would never be cleared.
  if (drawer2Moving) return;
  auto done = [this] { drawer2Moving = false; };
  if (Flag(PrefsKeysDog::Drawer2Open)) {
    if (!Flag(PrefsKeysDog::ScrewSpoonOnChicken) && !Holds(Dog::Corkscrew)) {
      // Shown and heard, without the flight; a full briefcase says so and the drawer stays
      // open, offering it again on the next tap.
      if (RoomLinks::AddItem(Dog::Corkscrew, true, true, false, true)) GameShout("pick.up.corkscrew");
      return;
    }
    Tools::FadeInSprite(Dog::PlungerDrawer, "SceneElements");
    PlaySound(SoundFx::DrawerOpen);
    drawer2Moving = true;
    Tools::FadeOutSprite(Dog::DrawerOpen2, Tools::kSpriteFade, done);
    SetFlag(PrefsKeysDog::Drawer2Open, false);
  } else {
    PlaySound(SoundFx::DrawerClose);
    drawer2Moving = true;
    Tools::FadeOutSprite(Dog::PlungerDrawer);
    Tools::FadeInSprite(Dog::DrawerOpen2, "SceneElements", done);
    SetFlag(PrefsKeysDog::Drawer2Open, true);
  }
}

void DogKitchenManager::ClickDoor() { LoadScene(DogScenes::DogLiving, SoundFx::WoodDoorClose); }

// ---- items on the room

void DogKitchenManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, Dog::Rubber, Dog::Drawer2)) {
    GameShout("use.rubber.on.drawer");
  } else if (Is(c, Dog::Corkscrew, Dog::Chains)) {
    GameShout("dont.want.to.break.lock");
  } else if (Is(c, Dog::Plunger, Dog::Drawer2)) {
    // The flag ClickDrawer2 waits for. The plunger leaves the inventory because it is now drawn on
    // the drawer.
    SetFlagAndProgress(PrefsKeysDog::PlumberUsed);
    FadeInElement(Dog::PlungerDrawer);
    PlaySound(SoundFx::Plunger);
    RemoveItem(Dog::Plunger);
  } else if (Is(c, Dog::Plunger, Dog::Drawer1) || Is(c, Dog::Plunger, Dog::Drawer3)) {
    // The plunger stays in the inventory, so it can still go on drawer 2.
    GameShout("drawers.have.straps");
  } else {
    CombinationFailed();
  }
}

void DogKitchenManager::Describe(eng::TypeBuilder<DogKitchenManager>& t) {
  // ToggleDrawer is not listed: taps reach it through ClickDrawer1 and ClickDrawer3, which supply
  // its flag, sprite and guard.
  t.Field("fridgeObject", &DogKitchenManager::fridgeObject)
      .Method("ClickChains", &DogKitchenManager::ClickChains)
      .Method("UnlockFridge", &DogKitchenManager::UnlockFridge)
      .Method("ClickFridgeFace", &DogKitchenManager::ClickFridgeFace)
      .Method("ClickCabinet", &DogKitchenManager::ClickCabinet)
      .Method("PickUpRollingPin", &DogKitchenManager::PickUpRollingPin)
      .Method("ClickFridge", &DogKitchenManager::ClickFridge)
      .Method("PickUpCorn", &DogKitchenManager::PickUpCorn)
      .Method("ClickDrawer1", &DogKitchenManager::ClickDrawer1)
      .Method("ClickDrawer2", &DogKitchenManager::ClickDrawer2)
      .Method("ClickDrawer3", &DogKitchenManager::ClickDrawer3)
      .Method("ClickDoor", &DogKitchenManager::ClickDoor)
      .Method("ShowFridgeOptions", &DogKitchenManager::ShowFridgeOptions)
      .Method("ExitFridgeConversation", &DogKitchenManager::ExitFridgeConversation);
}

CASEWORK_COMPONENT(DogKitchenManager);

}  // namespace game
