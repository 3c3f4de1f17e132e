#include "game/missions/dog/dog_kitchen_manager.h"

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
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DogBaseManager::Start();
  fridge = FindSkeleton(fridgeObject);
  EnterRoom({"LastScenePlayedDog"});
}

void DogKitchenManager::Update() { SyncTalk(fridge); }

void DogKitchenManager::OnDestroy() {
  // An open padlock must not call back into a room that is gone.
  if (eng::GameObject* panel = world().Find(PadlockModal::kName)) {
    if (auto* padlock = panel->GetComponent<PadlockModal>()) padlock->successCallback = nullptr;
  }
  if (unlocking_) General::ActionsInactive = false;
  DogBaseManager::OnDestroy();
}

void DogKitchenManager::RestoreSceneState() {
  if (Flag("FridgeUnlock")) {
    ShowSpot("Chains", false);
    HideSprite("Chains");
    // The face goes with the fridge character: nobody is left to talk to.
    Deactivate("FridgeFace");
    Deactivate(fridgeObject);
  }

  const bool rollingPinGone = Flag("RolllingPinUsed") || Holds("RollingPin");
  if (!Flag("CabinetOpen")) {
    HideSpriteAndSpot("RollingPin");
    HideSprite("CabinetOpen");
  } else if (rollingPinGone) {
    HideSpriteAndSpot("RollingPin");
  }

  if (Flag("FridgeOpen")) {
    if (Flag("CornUsed") || Holds("Corn")) HideSpriteAndSpot("Corn");
  } else {
    ShowSpot("FridgeOpen", false);
    ShowSpot("Corn", false);
    Deactivate("FridgeDoor");
    HideSprite("Corn");
    HideSprite("FridgeOpen");
  }

  if (!Flag("Drawer1Open")) HideSprite("DrawerOpen1");
  if (!Flag("Drawer3Open")) HideSprite("DrawerOpen3");
  if (Flag("Drawer2Open")) {
    HideSprite("PlungerDrawer");
  } else {
    HideSprite("DrawerOpen2");
    if (!Flag("PlumberUsed")) HideSprite("PlungerDrawer");
  }
}

// ---- the padlock and the fridge

void DogKitchenManager::ClickChains() {
  if (Flag("FridgeUnlock") || world().Find(PadlockModal::kName)) return;
  eng::GameObject* panel = world().InstantiatePrefab("Prefabs/Dog/PadlockModal");
  PadlockModal* padlock = panel ? panel->GetComponent<PadlockModal>() : nullptr;
  if (padlock) padlock->Show([this] { UnlockFridge(); });
}

void DogKitchenManager::UnlockFridge() {
  GameShout("comment.fridge.unlock");
  ShowSpot("Chains", false);
  Tools::FadeOutSprite("Chains");
  unlocking_ = true;
  auto done = [this] {
    unlocking_ = false;
    General::ActionsInactive = false;
    Deactivate(fridgeObject);
  };
  Deactivate("FridgeFace");
  if (fridge && fridge->gameObject().activeInHierarchy()) {
    Tools::FadeOutSkeleton(fridge, Tools::kSkeletonSpeed, "", done);
  } else {
    done();
  }
}

void DogKitchenManager::ClickFridgeFace() {
  TriggerCharacterConversation("FridgeCharacter", "hit.fridge", "fridge.options");
}

void DogKitchenManager::ShowFridgeOptions() { RoomLinks::ShowOptions("fridge.options"); }

void DogKitchenManager::ExitFridgeConversation() {
  if (fridge && fridge->gameObject().activeInHierarchy()) fridge->SetAnimation(1, "talk-stop", false);
}

void DogKitchenManager::ClickFridge() {
  // The chained door stays shut: without this return the padlock could be skipped.
  if (!Flag("FridgeUnlock")) {
    GameShout("need.to.unlock.fridge.first");
    return;
  }
  if (openingFridge) return;
  openingFridge = true;
  auto opened = [this] { openingFridge = false; };
  if (Flag("FridgeOpen")) {
    PlaySound(SoundFx::DoorMetalClose);
    Tools::FadeOutSprite("FridgeOpen", Tools::kSpriteFade, opened);
    Tools::FadeOutSprite("Corn");
    ShowSpot("Corn", false);
    ShowSpot("FridgeOpen", false);
    Deactivate("FridgeDoor");
  } else {
    PlaySound(SoundFx::DoorMetalOpen);
    Tools::FadeInSprite("FridgeOpen", "SceneElements", opened);
    if (!Flag("CornUsed") && !Holds("Corn")) {
      Tools::FadeInSprite("Corn", "Items");
      ShowSpot("Corn", true);
    }
    ShowSpot("FridgeOpen", true);
    SetObjectActive("FridgeDoor", true);
  }
  SetFlag("FridgeOpen", !Flag("FridgeOpen"));
}

void DogKitchenManager::PickUpCorn() { PickUpItem("Corn", true); }

// ---- the cabinet

void DogKitchenManager::ClickCabinet() {
  if (openingCabinet) return;
  openingCabinet = true;
  auto opened = [this] { openingCabinet = false; };
  if (Flag("CabinetOpen")) {
    PlaySound(SoundFx::FoldingClose);
    Tools::FadeOutSprite("CabinetOpen", Tools::kSpriteFade, opened);
    Tools::FadeOutSprite("RollingPin");
    ShowSpot("RollingPin", false);
  } else {
    PlaySound(SoundFx::FoldingOpen);
    Tools::FadeInSprite("CabinetOpen", "SceneElements", opened);
    if (!Flag("RolllingPinUsed") && !Holds("RollingPin")) {
      Tools::FadeInSprite("RollingPin", "Items");
      ShowSpot("RollingPin", true);
    }
  }
  SetFlag("CabinetOpen", !Flag("CabinetOpen"));
}

void DogKitchenManager::PickUpRollingPin() { PickUpItem("RollingPin", true); }

// ---- the drawers (the sounds are swapped on purpose: a closing drawer plays DrawerOpen)

void DogKitchenManager::ToggleDrawer(const char* flag, const char* openSprite, bool& moving) {
  if (moving) return;
  moving = true;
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

void DogKitchenManager::ClickDrawer1() { ToggleDrawer("Drawer1Open", "DrawerOpen1", drawer1Moving); }
void DogKitchenManager::ClickDrawer3() { ToggleDrawer("Drawer3Open", "DrawerOpen3", drawer3Moving); }

void DogKitchenManager::ClickDrawer2() {
  if (!Flag("PlumberUsed")) {
    GameShout("hit.drawer.no.straps");
    return;
  }
  if (drawer2Moving) return;
  auto done = [this] { drawer2Moving = false; };
  if (Flag("Drawer2Open")) {
    if (!Flag("ScrewSpoonOnChicken") && !Holds("Corkscrew")) {
      // Shown and heard, without the flight; a full briefcase says so and the drawer stays
      // open, offering it again on the next tap.
      if (RoomLinks::AddItem("Corkscrew", true, true, false, true)) GameShout("pick.up.corkscrew");
      return;
    }
    Tools::FadeInSprite("PlungerDrawer", "SceneElements");
    PlaySound(SoundFx::DrawerOpen);
    drawer2Moving = true;
    Tools::FadeOutSprite("DrawerOpen2", Tools::kSpriteFade, done);
    SetFlag("Drawer2Open", false);
  } else {
    PlaySound(SoundFx::DrawerClose);
    drawer2Moving = true;
    Tools::FadeOutSprite("PlungerDrawer");
    Tools::FadeInSprite("DrawerOpen2", "SceneElements", done);
    SetFlag("Drawer2Open", true);
  }
}

void DogKitchenManager::ClickDoor() { LoadScene(DogScenes::DogLiving, SoundFx::WoodDoorClose); }

// ---- items on the room

void DogKitchenManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, "Rubber", "Drawer2")) {
    GameShout("use.rubber.on.drawer");
  } else if (Is(c, "Corkscrew", "Chains")) {
    GameShout("dont.want.to.break.lock");
  } else if (Is(c, "Plunger", "Drawer2")) {
    SetFlagAndProgress("PlumberUsed");
    FadeInElement("PlungerDrawer");
    PlaySound(SoundFx::Plunger);
    RemoveItem("Plunger");
  } else if (Is(c, "Plunger", "Drawer1") || Is(c, "Plunger", "Drawer3")) {
    GameShout("drawers.have.straps");
  } else {
    CombinationFailed();
  }
}

void DogKitchenManager::Describe(eng::TypeBuilder<DogKitchenManager>& t) {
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
