// The Dog case's record: what the framework knows of it.
#include "game/missions/dog/dog_case.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/dog/dog_names.h"
#include "game/missions/dog/dog_panels.h"
#include "game/missions/dog/prefs_keys_dog.h"
#include "game/state/cases.h"

namespace game {
namespace {

// Fills the record field by field and returns it by value. The keys, scenes and item names come
// from the constants the rooms use too, so a flag set in a room and the step listed here cannot
// drift apart.
CaseRecord DogRecord() {
  CaseRecord r;
  r.name = DogCase::Name;
  r.slot = 1;
  r.itemOnItemRank = 2;
  // The hub, which is also the first entry of the scene list below.
  r.firstScene = DogScenes::DogDoors;
  r.scenes = {DogScenes::DogDoors, DogScenes::DogKitchen, DogScenes::DogLiving, DogScenes::DogRoom};
  r.totalPrefs = PrefsKeysDog::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysDog::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {PickedItem(Dog::Rubber),
            PickedItem(Dog::Paper),
            PickedItem(Dog::RollingPin),
            PickedItem(Dog::Plunger),
            PrefsKeysDog::WheelOpened,
            PrefsKeysDog::PlumberUsed,
            PickedItem(Dog::Corkscrew),
            PrefsKeysDog::FridgeUnlock,
            PickedItem(Dog::Corn),
            PrefsKeysDog::CornUsed,
            PrefsKeysDog::ScrewSpoonOnChicken,
            PrefsKeysDog::ChickenDeflated,
            PrefsKeysDog::RoomEntered};
  // Items used on things in the rooms. The kitchen's DoCombination answers the Chains and drawer
  // pairs, and Rubber on Drawer1 or Drawer3 has no branch there, so it ends in CombinationFailed.
  // Rubber with RollingPin is item on item and goes through itemsCombinations instead.
  r.combinations = {Cases::Pair(Dog::CoffeeTable, Dog::Corn),
                    Cases::Pair(Dog::RubberStopperStanding, Dog::Corn),
                    Cases::Pair(Dog::ChickenStanding, Dog::Corn),
                    Cases::Pair(Dog::RubberStopperStanding, Dog::Rubber),
                    Cases::Pair(Dog::RubberStopperEating, Dog::Rubber),
                    Cases::Pair(Dog::ChickenStanding, Dog::Rubber),
                    Cases::Pair(Dog::ChickenEating, Dog::Rubber),
                    Cases::Pair(Dog::ChickenStanding, Dog::RollingPin),
                    Cases::Pair(Dog::ChickenEating, Dog::RollingPin),
                    Cases::Pair(Dog::RubberStopperStanding, Dog::Plunger),
                    Cases::Pair(Dog::RubberStopperEating, Dog::Plunger),
                    Cases::Pair(Dog::ChickenStanding, Dog::Plunger),
                    Cases::Pair(Dog::ChickenEating, Dog::Plunger),
                    Cases::Pair(Dog::RubberStopperStanding, Dog::Corkscrew),
                    Cases::Pair(Dog::RubberStopperEating, Dog::Corkscrew),
                    Cases::Pair(Dog::ChickenStanding, Dog::Corkscrew),
                    Cases::Pair(Dog::ChickenEating, Dog::Corkscrew),
                    Cases::Pair(Dog::Chains, Dog::Corkscrew),
                    Cases::Pair(Dog::RubberStopperStanding, Dog::RollingPin),
                    Cases::Pair(Dog::RubberStopperEating, Dog::RollingPin),
                    Cases::Pair(Dog::Rubber, Dog::Drawer1),
                    Cases::Pair(Dog::Rubber, Dog::Drawer2),
                    Cases::Pair(Dog::Rubber, Dog::Drawer3),
                    Cases::Pair(Dog::Plunger, Dog::Drawer1),
                    Cases::Pair(Dog::Plunger, Dog::Drawer2),
                    Cases::Pair(Dog::Plunger, Dog::Drawer3)};
  r.itemsCombinations = DoDogItemsCombinations;
  r.machineAnimation = "dog";
  r.itemView = DogPanels::ShowItemView;
  r.interview.group = "DogGroup";
  r.interview.speakers = {"Hollis"};
  r.interview.scientistStopsOnOpeningEnd = true;
  // Makes the figure bark in time with its animation. The listener captures nothing and asks for
  // the sounds manager at each event, so it keeps no pointer to the group.
  r.interview.onShown = [](eng::GameObject& group) {
    eng::GameObject* hollis = group.FindDeep("Hollis");
    eng::SkeletonAnimation* figure = hollis ? hollis->GetComponent<eng::SkeletonAnimation>() : nullptr;
    // Covers both a group without Hollis and a Hollis without a skeleton.
    if (!figure) return;
    figure->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name != "bark") return;
      if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::SmallDogBark);
    });
  };
  // The street is not listed because DogDoorsManager hides the icons itself at the end of its
  // Start.
  r.hud.scenesWithoutIcons = {DogScenes::DogRoom};
  return r;
}

}  // namespace

// Nothing else in this file refers to DogRecord; this line hands it to the framework.
CASEWORK_CASE(DogRecord);

}  // namespace game
