/*
 * Restores the living room from the case's saved flags, then answers taps and item uses with
 * sounds, lines, conversations or the chicken's sequences. Start finds the skeletons first,
 * because the restore code sets their animations, idles and listeners. RestoreSceneState then
 * strips the scene down to the chicken state the flags describe. A tap that opens a dialogue
 * stores its speaker in currentTalker, Update hands that pointer to SyncTalk on every frame, and
 * the Exit methods clear it. Picture moves hold the input lock through Lock and Unlock, which keep
 * their own flag so that teardown can release it too.
 */
#include "game/missions/dog/dog_living_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/hud/hud.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/dog/dog_behavior_puzzle_modal.h"
#include "game/missions/dog/dog_case.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"

namespace game {

void DogLivingManager::Start() {
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
  DogBaseManager::Start();
  chickenStanding = FindSkeleton(chickenStandingObject);
  chickenEating = FindSkeleton(chickenEatingObject);
  couch = FindSkeleton(couchObject);
  EnterRoom({PrefsKeysDog::LastScenePlayedDog});
}

// Between conversations currentTalker is null and is passed on as it is, so SyncTalk is called
// whether or not somebody is speaking.
void DogLivingManager::Update() { SyncTalk(currentTalker); }

void DogLivingManager::OnDestroy() {
  // A sequence cut short by leaving (pause to the menu, a quit) must not carry its lock along.
  Unlock();
  DogBaseManager::OnDestroy();
}

void DogLivingManager::Lock() {
  locked_ = true;
  lock_.Hold();
}

void DogLivingManager::Unlock() {
  // Makes a second call harmless: a sequence unlocks at its end and OnDestroy unlocks again, but
  // lock_ is released only while locked_ says this room holds it.
  if (!locked_) return;
  locked_ = false;
  lock_.Release();
}

void DogLivingManager::RestoreSceneState() {
  RunGenericIdle(chickenStanding, 2, 3);
  // The rubber can have left the room in three ways: held as itself, held as the plunger, or
  // already used up with PlumberUsed set. Testing only the first would put it back in the room
  // after it had been turned into something else.
  if (Holds(Dog::Rubber) || Holds(Dog::Plunger) || Flag(PrefsKeysDog::PlumberUsed)) HideSpriteAndSpot(Dog::Rubber);
  InitPickableObject(Dog::Paper);
  // A finished slide is not replayed or repositioned on a later visit; the picture is simply
  // hidden.
  if (Flag(PrefsKeysDog::ClickedPicture)) HideSprite(Dog::Picture);
  if (chickenEating) {
    chickenEating->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
    // The stopper has a track of its own, so talk animations on track 1 do not replace it. This
    // must come before RestoreChicken, which may put "screw-on" on the same track.
    chickenEating->SetAnimation(kStopperTrack, "tapon-on", false);
  }
  // Hidden in all three chicken states. CornEaten is a separate object that RestoreChicken hides
  // only while the chicken stands.
  HideSprite(Dog::Corn);
  RestoreChicken();
}

// Each branch only takes things away: it hides, switches off or disables what belongs to the other
// states and relies on the scene to supply the rest. A new object for one state therefore has to
// be removed in the other branches. ChickenDeflated is tested first, so with both flags set the
// eating branch is skipped.
void DogLivingManager::RestoreChicken() {
  if (Flag(PrefsKeysDog::ChickenDeflated)) {
    Deactivate(chickenStandingObject);
    Deactivate(chickenEatingObject);
    HideSprite(Dog::ChickenStandingShadow);
    HideSprite(Dog::ChickenEatingShadow);
    // Tap spots are switched separately from the sprites and skeletons, so hiding a picture is not
    // enough to stop its taps.
    for (const char* spot :
         {Dog::ChickenEating, Dog::ChickenStanding, Dog::RubberStopperStanding, Dog::RubberStopperEating}) {
      ShowSpot(spot, false);
    }
    Deactivate(Dog::RubberStopperEating);
    Deactivate(Dog::RubberStopperStanding);
  } else if (Flag(PrefsKeysDog::ChickenEating)) {
    Deactivate(chickenStandingObject);
    Deactivate(Dog::RubberStopperStanding);
    HideSprite(Dog::ChickenDeflated);
    HideSprite(Dog::ChickenStandingShadow);
    for (const char* spot : {Dog::ChickenDeflated, Dog::ChickenStanding, Dog::RubberStopperStanding})
      ShowSpot(spot, false);
    // Brings back the attached corkscrew by replacing the "tapon-on" that RestoreSceneState has
    // just set on this track.
    if (chickenEating && Flag(PrefsKeysDog::ScrewSpoonOnChicken))
      chickenEating->SetAnimation(kStopperTrack, "screw-on", false);
  } else {
    if (chickenEating) {
      // A fade of zero seconds makes the skeleton clear at once. It is also switched off, so
      // showing it later takes both activation and a fade-in.
      Tools::FadeOutSkeleton(chickenEating, 0.f);
      chickenEating->gameObject().SetActive(false);
    }
    HideSprite(Dog::CornEaten);
    HideSprite(Dog::ChickenDeflated);
    HideSprite(Dog::ChickenEatingShadow);
    for (const char* spot : {Dog::ChickenDeflated, Dog::ChickenEating, Dog::RubberStopperEating}) ShowSpot(spot, false);
    Deactivate(Dog::RubberStopperEating);
  }
}

// ---- items and the wall

void DogLivingManager::PickUpRubber() { PickUpItem(Dog::Rubber, true); }

void DogLivingManager::PickUpPaper() {
  PickUpItem(Dog::Paper, true);
  // The paper's picture opens at once; the panel shows itself (it is the same panel the
  // briefcase opens when the paper is looked at).
  InventoryPanels::DestroyOpen({"PaperModal"});
  // Built only after any open copy has been destroyed, so picking up the paper does not stack two
  // panels.
  InventoryPanels::Instantiate("PaperModal", "Prefabs/Dog/PaperModal");
}

void DogLivingManager::ClickPicture() {
  eng::GameObject* picture = Element(Dog::Picture);
  if (!picture) return;
  PlaySound(SoundFx::WoodGentle);
  // Saved before the slide starts, so leaving within its half second still counts as having moved
  // the picture.
  SetFlagAndProgress(PrefsKeysDog::ClickedPicture);
  Lock();
  // Only the height changes, down to world y -2.24. The completion callback gives input back; if
  // the room is destroyed first, OnDestroy does that instead.
  engine().tweens().MoveWorldY(picture, kPictureY, kPictureMove).SetEase(eng::Ease::OutSine).OnComplete([this] {
    Unlock();
  });
}

void DogLivingManager::ClickWheel() {
  // The panel is looked up by name in the world, so tapping the wheel again while it is open does
  // not build a second one.
  if (world().Find(DogBehaviorPuzzleModal::kName)) return;
  PanelChecks::OpenPanel("Prefabs/Dog/WheelModal", DogBehaviorPuzzleModal::kName);
}

// ---- talk

void DogLivingManager::ClickChickenStanding() {
  // After the corn has been used, the tap only shouts a line: no conversation opens and
  // currentTalker is left untouched.
  if (Flag(PrefsKeysDog::CornUsed)) {
    GameShout("chicken.eating.leave.him");
    return;
  }
  // Set before the dialogue starts, so Update already has the right skeleton when the first line
  // shows.
  currentTalker = chickenStanding;
  TriggerCharacterConversation(Dog::ChickenStanding, "hit.chicken", "chicken.options");
}

void DogLivingManager::ShowChickenOptions() { RoomLinks::ShowOptions("chicken.options"); }

void DogLivingManager::ExitChickenConversation() {
  currentTalker = nullptr;
  // The standing chicken may have been switched off by the time its conversation ends, so the stop
  // animation is set only while it is active. The couch needs no such test here, as this code does
  // not deactivate it.
  if (chickenStanding && chickenStanding->gameObject().activeInHierarchy()) {
    chickenStanding->SetAnimation(1, "talk-stop", false);
  }
}

void DogLivingManager::ClickCouch() {
  currentTalker = couch;
  // With the chicken deflated the couch gets a single dialogue in place of the conversation with
  // options; currentTalker is set for both.
  if (Flag(PrefsKeysDog::ChickenDeflated)) {
    RoomLinks::ShowDialog("hit.couch.chicken.deflated");
  } else {
    TriggerCharacterConversation(Dog::Couch, "hit.couch", "couch.options");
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
  // The eating state is not enough to pass: only the ChickenDeflated flag opens this door.
  if (Flag(PrefsKeysDog::ChickenDeflated)) {
    LoadScene(DogScenes::DogRoom, SoundFx::WoodDoorOpen);
  } else {
    GameShout("get.rid.of.chicken");
  }
}

// ---- items on the room

void DogLivingManager::DoCombination(GridItem* item1, Interactable* item2) {
  // The pair is reduced to one string that the tests below compare in turn. Only corn on the
  // standing chicken and the corkscrew on the eating one start an action; the other matches just
  // answer with a line or dialogue.
  const std::string c = GetCombination(item1, item2);
  // The table, the stopper and the chicken all accept the corn, so the player need not hit one
  // exact spot.
  if (Is(c, Dog::Corn, Dog::CoffeeTable) || Is(c, Dog::Corn, Dog::RubberStopperStanding) ||
      Is(c, Dog::Corn, Dog::ChickenStanding)) {
    GiveCorn();
  } else if (Is(c, Dog::Corkscrew, Dog::ChickenStanding) || Is(c, Dog::Corkscrew, Dog::RubberStopperStanding) ||
             Is(c, Dog::Plunger, Dog::ChickenStanding) || Is(c, Dog::Plunger, Dog::RubberStopperStanding)) {
    // This dialogue is opened without a tap on the chicken, so the speaker has to be set here or
    // its talk animation would not follow.
    currentTalker = chickenStanding;
    RoomLinks::ShowDialog("hit.chicken.rubber.stopper");
  } else if (Is(c, Dog::RollingPin, Dog::ChickenStanding) || Is(c, Dog::RollingPin, Dog::ChickenEating)) {
    GameShout("use.rolling.pin.on.chicken");
  } else if (Is(c, Dog::Plunger, Dog::ChickenEating) || Is(c, Dog::Plunger, Dog::RubberStopperEating)) {
    GameShout("use.plunger.on.eating.chicken");
  } else if (Is(c, Dog::Corkscrew, Dog::ChickenEating) || Is(c, Dog::Corkscrew, Dog::RubberStopperEating)) {
    // The same corkscrew on the standing chicken is caught by an earlier branch and only brings up
    // dialogue, so the chicken must be eating first.
    AttachCorkscrew();
  } else {
    // Reached by pairs that no branch lists, such as the paper on the coffee table.
    CombinationFailed();
  }
}

// Scene and dialogue data reach these members by the quoted names, so renaming one here breaks the
// data that uses it. HandleEvent is absent because RestoreSceneState connects it in code.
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
