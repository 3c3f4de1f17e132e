// The Dog case's record: what the framework knows of it.
#include "game/missions/dog/dog_case.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/dog/dog_panels.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "game/state/cases.h"

namespace game {
namespace {

CaseRecord DogRecord() {
  CaseRecord r;
  r.name = DogCase::Name;
  r.slot = 1;
  r.itemOnItemRank = 2;
  r.firstScene = DogScenes::DogDoors;
  r.scenes = {DogScenes::DogDoors, DogScenes::DogKitchen, DogScenes::DogLiving, DogScenes::DogRoom};
  r.totalPrefs = PrefsKeysDog::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysDog::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {
      "picked_item_Rubber", "picked_item_Paper", "picked_item_RollingPin", "picked_item_Plunger",
      "WheelOpened", "PlumberUsed", "picked_item_Corkscrew", "FridgeUnlock", "picked_item_Corn", "CornUsed",
      "ScrewSpoonOnChicken", "ChickenDeflated", "RoomEntered"
  };
  r.combinations = {
      "CoffeeTable_Corn", "RubberStopperStanding_Corn", "ChickenStanding_Corn", "RubberStopperStanding_Rubber",
      "RubberStopperEating_Rubber", "ChickenStanding_Rubber", "ChickenEating_Rubber",
      "ChickenStanding_RollingPin", "ChickenEating_RollingPin", "RubberStopperStanding_Plunger",
      "RubberStopperEating_Plunger", "ChickenStanding_Plunger", "ChickenEating_Plunger",
      "RubberStopperStanding_Corkscrew", "RubberStopperEating_Corkscrew", "ChickenStanding_Corkscrew",
      "ChickenEating_Corkscrew", "Chains_Corkscrew", "RubberStopperStanding_RollingPin",
      "RubberStopperEating_RollingPin", "Rubber_Drawer1", "Rubber_Drawer2", "Rubber_Drawer3",
      "Plunger_Drawer1", "Plunger_Drawer2", "Plunger_Drawer3"
  };
  r.itemsCombinations = DoDogItemsCombinations;
  r.machineAnimation = "dog";
  r.itemView = DogPanels::ShowItemView;
  r.interview.group = "DogGroup";
  r.interview.speakers = {"Hollis"};
  r.interview.scientistStopsOnOpeningEnd = true;
  r.interview.onShown = [](eng::GameObject& group) {
    eng::GameObject* hollis = group.FindDeep("Hollis");
    eng::SkeletonAnimation* figure = hollis ? hollis->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!figure) return;
    figure->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name != "bark") return;
      if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::SmallDogBark);
    });
  };
  r.hud.scenesWithoutIcons = {DogScenes::DogRoom};
  return r;
}

}  // namespace

CASEWORK_CASE(DogRecord);

}  // namespace game
