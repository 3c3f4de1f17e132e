// The OldLady case's record: what the framework knows of it.
#include "game/missions/oldlady/oldlady_case.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/oldlady/oldlady_panels.h"
#include "game/scene/scene_transition.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/state/cases.h"

namespace game {
namespace {

CaseRecord OldLadyRecord() {
  CaseRecord r;
  r.name = OldLadyCase::Name;
  r.slot = 3;
  r.itemOnItemRank = 1;
  r.firstScene = OldLadyScenes::OldLadyDoors;
  r.scenes = {OldLadyScenes::OldLadyDoors, OldLadyScenes::OldLadyWedding, OldLadyScenes::OldLadyPostWedding, OldLadyScenes::OldLadyHouseLiving, OldLadyScenes::OldLadyHouseRoom, OldLadyScenes::OldLadyHouseRoomPhoto, OldLadyScenes::OldLadyHouseRoomSafe, OldLadyScenes::OldLadySchoolClass, OldLadyScenes::OldLadySchoolClassDesk, OldLadyScenes::OldLadySchoolAisle, OldLadyScenes::OldLadyAccident, OldLadyScenes::OldLadyBlackboard};
  r.totalPrefs = PrefsKeysOldLady::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysOldLady::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {
      "picked_item_Tuna", "picked_item_PaperPiece1", "picked_item_ValerianPlant", "picked_item_Rudder",
      "picked_item_Belt", "picked_item_PaperPiece3", "picked_item_Negative", "picked_item_TunaPlant",
      "ValerianPlantUsed", "picked_item_PaperPiece2", "picked_item_ChristmassCard", "picked_item_Hammer",
      "picked_item_Pliers", "BeltUsed", "picked_item_Wheel1", "picked_item_Chalk", "BeltUsed", "FinishedExam",
      "picked_item_Hanger", "picked_item_HangerBent", "ClassEmpty", "picked_item_MagnifyingGlass", "ChalkUsed",
      "ManUnmasked", "HangerUsed", "picked_item_Ladder", "picked_item_Stretcher", "FatherInStretcher",
      "TalkedFatherSuccess", "picked_item_Invitation", "ViewInvitation", "TalkedBelvina", "NegativeWatched",
      "SafeCracked"
  };
  r.combinations = {
      "Cat_Tuna", "Cat_TunaPlant", "Cat_HairyBall", "Cat_ValerianPlant", "Tuna_ValerianPlant",
      "Cat_PaperPiece1", "Cat_PaperPiece2", "Cat_PaperPiece3", "FatherStreet_Belt", "SchoolBell_Hammer",
      "SchoolBell_Pliers", "ManStreet_Identikit", "ManStreet_BlankPaper", "ManStreet_Pencil",
      "ManStreet_Stretcher", "ManStreet_ChristmassCard", "FatherStreet_Stretcher",
      "FatherStreet_StretcherOneWheel", "FatherStreet_StretcherRudder", "FatherStreet_Wheel1",
      "FatherStreet_Rudder", "FatherStreet_Ladder", "ManStreet_StretcherRudder", "ManStreet_StretcherOneWheel",
      "ManStreet_Wheel1", "ManStreet_Rudder", "ManStreet_Ladder", "ManStreet_Chalk", "Blackboard_Chalk",
      "Ladder_Wheel1", "Ladder_Rudder", "TrapDoor_Hanger", "Pliers_Hanger", "TrapDoor_Belt", "TrapDoor_Pliers",
      "TrapDoor_HangerBent", "MagnifyingGlass_Negative"
  };
  r.itemsCombinations = DoOldLadyItemsCombinations;
  r.machineAnimation = "old-lady";
  r.itemView = OldLadyPanels::ShowItemView;
  r.leaveForEntrance = [] { Tools::LoadScene(OldLadyScenes::OldLadyDoors, SoundFx::WoodDoorClose); };
  r.policeFinishScene = OldLadyScenes::OldLadyDoors;
  r.interview.group = "OldLadyGroup";
  r.interview.speakers = {"OldLady"};
  r.interview.scientistStopsOnOpeningEnd = true;
  r.interview.onShown = [](eng::GameObject& group) {
    eng::GameObject* lady = group.FindDeep("OldLady");
    eng::SkeletonAnimation* figure = lady ? lady->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!figure) return;
    figure->SetAnimation(3, "cat-tail", true);
    figure->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name != "meow") return;
      if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Cat);
    });
  };
  return r;
}

}  // namespace

CASEWORK_CASE(OldLadyRecord);

}  // namespace game
