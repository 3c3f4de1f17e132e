#include "game/missions/dog/dog_living_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/hud/hud.h"
#include "game/inventory/inventory_panels.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "game/missions/dog/dog_case.h"
#include "game/state/tools_state.h"

namespace game {

void DogLivingManager::Start() {
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DogBaseManager::Start();
  chickenStanding = FindSkeleton(chickenStandingObject);
  chickenEating = FindSkeleton(chickenEatingObject);
  couch = FindSkeleton(couchObject);
  EnterRoom({"LastScenePlayedDog"});
}

void DogLivingManager::Update() { SyncTalk(currentTalker); }

void DogLivingManager::OnDestroy() {
  // A sequence cut short by leaving (pause to the menu, a quit) must not carry its lock along.
  Unlock();
  DogBaseManager::OnDestroy();
}

void DogLivingManager::Lock() {
  locked_ = true;
  General::ActionsInactive = true;
}

void DogLivingManager::Unlock() {
  if (!locked_) return;
  locked_ = false;
  General::ActionsInactive = false;
}

void DogLivingManager::RestoreSceneState() {
  RunGenericIdle(chickenStanding, 2, 3);
  if (Holds("Rubber") || Holds("Plunger") || Flag("PlumberUsed")) HideSpriteAndSpot("Rubber");
  InitPickableObject("Paper");
  if (Flag("ClickedPicture")) HideSprite("Picture");
  if (chickenEating) {
    chickenEating->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
    chickenEating->SetAnimation(kStopperTrack, "tapon-on", false);
  }
  HideSprite("Corn");
  RestoreChicken();
}

void DogLivingManager::RestoreChicken() {
  if (Flag("ChickenDeflated")) {
    Deactivate(chickenStandingObject);
    Deactivate(chickenEatingObject);
    HideSprite("ChickenStandingShadow");
    HideSprite("ChickenEatingShadow");
    for (const char* spot : {"ChickenEating", "ChickenStanding", "RubberStopperStanding", "RubberStopperEating"}) {
      ShowSpot(spot, false);
    }
    Deactivate("RubberStopperEating");
    Deactivate("RubberStopperStanding");
  } else if (Flag("ChickenEating")) {
    Deactivate(chickenStandingObject);
    Deactivate("RubberStopperStanding");
    HideSprite("ChickenDeflated");
    HideSprite("ChickenStandingShadow");
    for (const char* spot : {"ChickenDeflated", "ChickenStanding", "RubberStopperStanding"}) ShowSpot(spot, false);
    if (chickenEating && Flag("ScrewSpoonOnChicken")) chickenEating->SetAnimation(kStopperTrack, "screw-on", false);
  } else {
    if (chickenEating) {
      Tools::FadeOutSkeleton(chickenEating, 0.f);
      chickenEating->gameObject().SetActive(false);
    }
    HideSprite("CornEaten");
    HideSprite("ChickenDeflated");
    HideSprite("ChickenEatingShadow");
    for (const char* spot : {"ChickenDeflated", "ChickenEating", "RubberStopperEating"}) ShowSpot(spot, false);
    Deactivate("RubberStopperEating");
  }
}

// ---- items and the wall

void DogLivingManager::PickUpRubber() { PickUpItem("Rubber", true); }

void DogLivingManager::PickUpPaper() {
  PickUpItem("Paper", true);
  // The paper's picture opens at once; the panel shows itself (it is the same panel the
  // briefcase opens when the paper is looked at).
  InventoryPanels::DestroyOpen({"PaperModal"});
  InventoryPanels::Instantiate("PaperModal", "Prefabs/Dog/PaperModal");
}

void DogLivingManager::ClickPicture() {
  eng::GameObject* picture = Element("Picture");
  if (!picture) return;
  PlaySound(SoundFx::WoodGentle);
  SetFlagAndProgress("ClickedPicture");
  Lock();
  engine()
      .tweens()
      .MoveWorldY(picture, kPictureY, kPictureMove)
      .SetEase(eng::Ease::OutSine)
      .OnComplete([this] { Unlock(); });
}

void DogLivingManager::ClickWheel() {
  if (world().Find("DogBehaviorPuzzleModal")) return;
  PanelChecks::OpenPanel("Prefabs/Dog/WheelModal", "DogBehaviorPuzzleModal");
}

// ---- talk

void DogLivingManager::ClickChickenStanding() {
  if (Flag("CornUsed")) {
    GameShout("chicken.eating.leave.him");
    return;
  }
  currentTalker = chickenStanding;
  TriggerCharacterConversation("ChickenStanding", "hit.chicken", "chicken.options");
}

void DogLivingManager::ShowChickenOptions() { RoomLinks::ShowOptions("chicken.options"); }

void DogLivingManager::ExitChickenConversation() {
  currentTalker = nullptr;
  if (chickenStanding && chickenStanding->gameObject().activeInHierarchy()) {
    chickenStanding->SetAnimation(1, "talk-stop", false);
  }
}

void DogLivingManager::ClickCouch() {
  currentTalker = couch;
  if (Flag("ChickenDeflated")) {
    RoomLinks::ShowDialog("hit.couch.chicken.deflated");
  } else {
    TriggerCharacterConversation("Couch", "hit.couch", "couch.options");
  }
}

void DogLivingManager::ShowCouchOptions() { RoomLinks::ShowOptions("couch.options"); }

void DogLivingManager::ExitCouchConversation() {
  currentTalker = nullptr;
  if (couch) couch->SetAnimation(1, "talk-stop", false);
}

void DogLivingManager::ClickScrew() { GameShout("i.cant.take.it.out"); }
void DogLivingManager::ClickChickenDeflated() { GameShout("hit.chicken.deflated"); }
void DogLivingManager::ClickCoffeeTable() { GameShout("hit.coffee.table"); }

// ---- doors

void DogLivingManager::ClickDoorKitchen() { LoadScene(DogScenes::DogKitchen, SoundFx::WoodDoorOpen); }

void DogLivingManager::ClickDoorRoom() {
  if (Flag("ChickenDeflated")) {
    LoadScene(DogScenes::DogRoom, SoundFx::WoodDoorOpen);
  } else {
    GameShout("get.rid.of.chicken");
  }
}

// ---- items on the room

void DogLivingManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, "Corn", "CoffeeTable") || Is(c, "Corn", "RubberStopperStanding") || Is(c, "Corn", "ChickenStanding")) {
    GiveCorn();
  } else if (Is(c, "Corkscrew", "ChickenStanding") || Is(c, "Corkscrew", "RubberStopperStanding") ||
             Is(c, "Plunger", "ChickenStanding") || Is(c, "Plunger", "RubberStopperStanding")) {
    currentTalker = chickenStanding;
    RoomLinks::ShowDialog("hit.chicken.rubber.stopper");
  } else if (Is(c, "RollingPin", "ChickenStanding") || Is(c, "RollingPin", "ChickenEating")) {
    GameShout("use.rolling.pin.on.chicken");
  } else if (Is(c, "Plunger", "ChickenEating") || Is(c, "Plunger", "RubberStopperEating")) {
    GameShout("use.plunger.on.eating.chicken");
  } else if (Is(c, "Corkscrew", "ChickenEating") || Is(c, "Corkscrew", "RubberStopperEating")) {
    AttachCorkscrew();
  } else {
    CombinationFailed();
  }
}

void DogLivingManager::Describe(eng::TypeBuilder<DogLivingManager>& t) {
  t.Field("chickenStandingObject", &DogLivingManager::chickenStandingObject)
      .Field("chickenEatingObject", &DogLivingManager::chickenEatingObject)
      .Field("couchObject", &DogLivingManager::couchObject)
      .Method("PickUpRubber", &DogLivingManager::PickUpRubber)
      .Method("PickUpPaper", &DogLivingManager::PickUpPaper)
      .Method("ClickPicture", &DogLivingManager::ClickPicture)
      .Method("ClickWheel", &DogLivingManager::ClickWheel)
      .Method("ClickChickenStanding", &DogLivingManager::ClickChickenStanding)
      .Method("ClickChickenEating", &DogLivingManager::ClickChickenEating)
      .Method("ClickChickenDeflated", &DogLivingManager::ClickChickenDeflated)
      .Method("ClickRubberStopper", &DogLivingManager::ClickRubberStopper)
      .Method("ClickScrew", &DogLivingManager::ClickScrew)
      .Method("ClickCouch", &DogLivingManager::ClickCouch)
      .Method("ClickCoffeeTable", &DogLivingManager::ClickCoffeeTable)
      .Method("ClickDoorKitchen", &DogLivingManager::ClickDoorKitchen)
      .Method("ClickDoorRoom", &DogLivingManager::ClickDoorRoom)
      .Method("ShowChickenOptions", &DogLivingManager::ShowChickenOptions)
      .Method("ExitChickenConversation", &DogLivingManager::ExitChickenConversation)
      .Method("ShowCouchOptions", &DogLivingManager::ShowCouchOptions)
      .Method("ExitCouchConversation", &DogLivingManager::ExitCouchConversation)
      .Method("PlayCork", &DogLivingManager::PlayCork)
      .Method("DeflateChicken", &DogLivingManager::DeflateChicken);
}

CASEWORK_COMPONENT(DogLivingManager);

}  // namespace game
