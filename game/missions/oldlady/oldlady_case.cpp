// The OldLady case's record: what the framework knows of it.
#include "game/missions/oldlady/oldlady_case.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/oldlady_panels.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/scene_transition.h"
#include "game/state/cases.h"

namespace game {
namespace {

// Builds the record by value, mostly from constants, with small handlers for what differs in this
// case. The order of the help list matters: ValerianPlantUsed stands before the picked
// PaperPiece2, because feeding the cat is what brings out the hairball holding that piece.
// ChalkUsed and ManUnmasked are neighbours that the blackboard sets in the same tap.
CaseRecord OldLadyRecord() {
  CaseRecord r;
  // The same constant is passed to EnterCase when a room of this case awakes, so both use one
  // spelling of the name.
  r.name = OldLadyCase::Name;
  r.slot = 3;
  r.itemOnItemRank = 1;
  // The street of doors is the hub: the case starts here, and the entrance and police handlers
  // below lead back to the same scene.
  r.firstScene = OldLadyScenes::OldLadyDoors;
  // Every name in OldLadyScenes is listed here, so a new room has to be added in both places.
  r.scenes = {
      OldLadyScenes::OldLadyDoors,         OldLadyScenes::OldLadyWedding,     OldLadyScenes::OldLadyPostWedding,
      OldLadyScenes::OldLadyHouseLiving,   OldLadyScenes::OldLadyHouseRoom,   OldLadyScenes::OldLadyHouseRoomPhoto,
      OldLadyScenes::OldLadyHouseRoomSafe, OldLadyScenes::OldLadySchoolClass, OldLadyScenes::OldLadySchoolClassDesk,
      OldLadyScenes::OldLadySchoolAisle,   OldLadyScenes::OldLadyAccident,    OldLadyScenes::OldLadyBlackboard};
  r.totalPrefs = PrefsKeysOldLady::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysOldLady::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {PickedItem(OldLady::Tuna),
            PickedItem(OldLady::PaperPiece1),
            PickedItem(OldLady::ValerianPlant),
            PickedItem(OldLady::Rudder),
            PickedItem(OldLady::Belt),
            PickedItem(OldLady::PaperPiece3),
            PickedItem(OldLady::Negative),
            PickedItem(OldLady::TunaPlant),
            PrefsKeysOldLady::ValerianPlantUsed,
            PickedItem(OldLady::PaperPiece2),
            PickedItem(OldLady::ChristmassCard),
            PickedItem(OldLady::Hammer),
            PickedItem(OldLady::Pliers),
            PrefsKeysOldLady::BeltUsed,
            PickedItem(OldLady::Wheel1),
            PickedItem(OldLady::Chalk),
            PrefsKeysOldLady::BeltUsed,
            PrefsKeysOldLady::FinishedExam,
            PickedItem(OldLady::Hanger),
            PickedItem(OldLady::HangerBent),
            PrefsKeysOldLady::ClassEmpty,
            PickedItem(OldLady::MagnifyingGlass),
            PrefsKeysOldLady::ChalkUsed,
            PrefsKeysOldLady::ManUnmasked,
            PrefsKeysOldLady::HangerUsed,
            PickedItem(OldLady::Ladder),
            PickedItem(OldLady::Stretcher),
            PrefsKeysOldLady::FatherInStretcher,
            PrefsKeysOldLady::TalkedFatherSuccess,
            PickedItem(OldLady::Invitation),
            PrefsKeysOldLady::ViewInvitation,
            PrefsKeysOldLady::TalkedBelvina,
            PrefsKeysOldLady::NegativeWatched,
            PrefsKeysOldLady::SafeCracked};
  // Being listed does not mean that a pair succeeds. In the living room Cat with Tuna only earns a
  // comment and Cat with a paper piece only a dialogue, while Cat with TunaPlant feeds him and
  // moves the case on. The outcome is decided by the room's DoCombination or the item handler
  // below. The sides may be named in another order there: this list has Cat before TunaPlant, the
  // living room asks for TunaPlant before Cat.
  r.combinations = {Cases::Pair(OldLady::Cat, OldLady::Tuna),
                    Cases::Pair(OldLady::Cat, OldLady::TunaPlant),
                    Cases::Pair(OldLady::Cat, OldLady::HairyBall),
                    Cases::Pair(OldLady::Cat, OldLady::ValerianPlant),
                    Cases::Pair(OldLady::Tuna, OldLady::ValerianPlant),
                    Cases::Pair(OldLady::Cat, OldLady::PaperPiece1),
                    Cases::Pair(OldLady::Cat, OldLady::PaperPiece2),
                    Cases::Pair(OldLady::Cat, OldLady::PaperPiece3),
                    Cases::Pair(OldLady::FatherStreet, OldLady::Belt),
                    Cases::Pair(OldLady::SchoolBell, OldLady::Hammer),
                    Cases::Pair(OldLady::SchoolBell, OldLady::Pliers),
                    Cases::Pair(OldLady::ManStreet, OldLady::Identikit),
                    Cases::Pair(OldLady::ManStreet, OldLady::BlankPaper),
                    Cases::Pair(OldLady::ManStreet, OldLady::Pencil),
                    Cases::Pair(OldLady::ManStreet, OldLady::Stretcher),
                    Cases::Pair(OldLady::ManStreet, OldLady::ChristmassCard),
                    Cases::Pair(OldLady::FatherStreet, OldLady::Stretcher),
                    Cases::Pair(OldLady::FatherStreet, OldLady::StretcherOneWheel),
                    Cases::Pair(OldLady::FatherStreet, OldLady::StretcherRudder),
                    Cases::Pair(OldLady::FatherStreet, OldLady::Wheel1),
                    Cases::Pair(OldLady::FatherStreet, OldLady::Rudder),
                    Cases::Pair(OldLady::FatherStreet, OldLady::Ladder),
                    Cases::Pair(OldLady::ManStreet, OldLady::StretcherRudder),
                    Cases::Pair(OldLady::ManStreet, OldLady::StretcherOneWheel),
                    Cases::Pair(OldLady::ManStreet, OldLady::Wheel1),
                    Cases::Pair(OldLady::ManStreet, OldLady::Rudder),
                    Cases::Pair(OldLady::ManStreet, OldLady::Ladder),
                    Cases::Pair(OldLady::ManStreet, OldLady::Chalk),
                    Cases::Pair(OldLady::Blackboard, OldLady::Chalk),
                    Cases::Pair(OldLady::Ladder, OldLady::Wheel1),
                    Cases::Pair(OldLady::Ladder, OldLady::Rudder),
                    Cases::Pair(OldLady::TrapDoor, OldLady::Hanger),
                    Cases::Pair(OldLady::Pliers, OldLady::Hanger),
                    Cases::Pair(OldLady::TrapDoor, OldLady::Belt),
                    Cases::Pair(OldLady::TrapDoor, OldLady::Pliers),
                    Cases::Pair(OldLady::TrapDoor, OldLady::HangerBent),
                    Cases::Pair(OldLady::MagnifyingGlass, OldLady::Negative)};
  // A free function, because two inventory items meet in the grid; a room's DoCombination takes an
  // item and an Interactable of the room instead.
  r.itemsCombinations = DoOldLadyItemsCombinations;
  r.machineAnimation = "old-lady";
  r.itemView = OldLadyPanels::ShowItemView;
  // Goes back to the street with the closing door, the counterpart of the opening one that the
  // street plays on the way into a room. It captures nothing, so it needs no room manager.
  r.leaveForEntrance = [] { Tools::LoadScene(OldLadyScenes::OldLadyDoors, SoundFx::WoodDoorClose); };
  r.policeFinishScene = OldLadyScenes::OldLadyDoors;
  r.interview.group = "OldLadyGroup";
  // The same name is searched for inside the group by onShown, so the two strings must change
  // together.
  r.interview.speakers = {"OldLady"};
  r.interview.scientistStopsOnOpeningEnd = true;
  // Runs with the group that is being shown and brings its figure to life. If the lady or her
  // skeleton is not found, it leaves the group as it is.
  r.interview.onShown = [](eng::GameObject& group) {
    eng::GameObject* lady = group.FindDeep("OldLady");
    eng::SkeletonAnimation* figure = lady ? lady->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!figure) return;
    // The tail loops on a track of its own, so animations set on other tracks do not replace it.
    figure->SetAnimation(3, "cat-tail", true);
    // The meow follows an event in the animation, which keeps the sound in step with the picture.
    // The sounds manager is looked up at each event and not captured, so the listener holds no
    // pointer to it.
    figure->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name != "meow") return;
      if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Cat);
    });
  };
  return r;
}

}  // namespace

// OldLadyRecord is in the unnamed namespace and cannot be seen from other source files, so it has
// to be registered here.
CASEWORK_CASE(OldLadyRecord);

}  // namespace game
