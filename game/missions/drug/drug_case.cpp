// The Drug case's record: what the framework knows of it.
#include "game/missions/drug/drug_case.h"

#include "game/missions/drug/drug_base_manager.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_panels.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/scene_transition.h"
#include "game/state/cases.h"

namespace game {
namespace {

// Fills a fresh record field by field and returns it by value; nothing is loaded or played while
// it is built. The fields hold three kinds of data: names of scenes and objects, keys of saved
// progress, and functions the framework can call later. The help list mixes two kinds of key.
// PickedItem(...) stands for an item taken, and a PrefsKeysDrug entry for a thing done, so the net
// appears first as PickedItem(Drug::MosquitoNet) and then as MosquitoNetUsed, the flag the hallway
// sets when the net goes up.
CaseRecord DrugRecord() {
  CaseRecord r;
  r.name = DrugCase::Name;
  r.slot = 5;
  r.itemOnItemRank = 4;
  // The street is named three times in this function: here, at the head of the scene list and in
  // leaveForEntrance. Moving the entrance to another scene means changing all three together.
  r.firstScene = DrugScenes::DrugDoors;
  // These are the nine constants of DrugScenes, in the same order. A new room needs its constant
  // in the header and an entry here as well.
  r.scenes = {DrugScenes::DrugDoors,         DrugScenes::DrugCocaineCleaning, DrugScenes::DrugCocaineHallway,
              DrugScenes::DrugCocaineOffice, DrugScenes::DrugExtasisKitchen,  DrugScenes::DrugExtasisLiving,
              DrugScenes::DrugHospital,      DrugScenes::DrugJointExterior,   DrugScenes::DrugJointRoom};
  r.totalPrefs = PrefsKeysDrug::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysDrug::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {PickedItem(Drug::Batteries),
            PickedItem(Drug::Towell),
            PickedItem(Drug::Recorder),
            PickedItem(Drug::MosquitoNet),
            PrefsKeysDrug::MosquitoNetUsed,
            PickedItem(Drug::VacuumCleaner),
            PickedItem(Drug::Nylon),
            PickedItem(Drug::Cutter),
            PickedItem(Drug::Tape),
            PickedItem(Drug::NylonTape),
            PrefsKeysDrug::VentilationClogged,
            PrefsKeysDrug::WindowOpen,
            PickedItem(Drug::Waters),
            PickedItem(Drug::AluminumFoil),
            PickedItem(Drug::TowellWet),
            PickedItem(Drug::Brush),
            PrefsKeysDrug::TowelUsed,
            PrefsKeysDrug::VacuumUnclogged,
            PrefsKeysDrug::CocaineMelted,
            PickedItem(Drug::Casette),
            PickedItem(Drug::RemoteControl),
            PrefsKeysDrug::RemoteCoverOff,
            PrefsKeysDrug::BatteriesUsed,
            PrefsKeysDrug::AluminumFoilUsed,
            PrefsKeysDrug::HighTempAC,
            PrefsKeysDrug::ModeHot,
            PrefsKeysDrug::WaterHoseBroken,
            PrefsKeysDrug::CasetteBlankOn,
            PrefsKeysDrug::BirdSongRecorded,
            PickedItem(Drug::CasetteBird),
            PickedItem(Drug::CasetteMusicElectronic),
            PrefsKeysDrug::ExtasisExcited,
            PrefsKeysDrug::ExtasisKilled,
            PrefsKeysDrug::HospitalDone};
  // Pairs of an item with a thing in a room, or of two items. A listed pair need not move the case
  // on: Waters with Faucet only earns a remark in the kitchen. Two targets can share one result,
  // as Recorder with Bird and Recorder with Window both start the recording in the office. Some
  // pairs stand here in the other order from the room's test, such as Fridge with Waters, which
  // the kitchen asks for as Waters, Fridge; Casette with either cover is listed in both orders.
  r.combinations = {Cases::Pair(Drug::Recorder, Drug::Window),
                    Cases::Pair(Drug::Recorder, Drug::Casette),
                    Cases::Pair(Drug::Recorder, Drug::CasetteMusicRegular),
                    Cases::Pair(Drug::TowellWet, Drug::RoomDoor),
                    Cases::Pair(Drug::Towell, Drug::RoomDoor),
                    Cases::Pair(Drug::Towell, Drug::Ventilation),
                    Cases::Pair(Drug::TowellWet, Drug::Ventilation),
                    Cases::Pair(Drug::Nylon, Drug::Ventilation),
                    Cases::Pair(Drug::AluminumFoil, Drug::Ventilation),
                    Cases::Pair(Drug::Tape, Drug::Ventilation),
                    Cases::Pair(Drug::NylonTape, Drug::Ventilation),
                    Cases::Pair(Drug::RemoteControl, Drug::AC),
                    Cases::Pair(Drug::Cutter, Drug::Screw),
                    Cases::Pair(Drug::Cutter, Drug::RemoteControl),
                    Cases::Pair(Drug::Batteries, Drug::RemoteControl),
                    Cases::Pair(Drug::AluminumFoil, Drug::RemoteControl),
                    Cases::Pair(Drug::Cutter, Drug::WaterHose),
                    Cases::Pair(Drug::Recorder, Drug::Bird),
                    Cases::Pair(Drug::Casette, Drug::Bird),
                    Cases::Pair(Drug::CasseteCoverOn, Drug::Casette),
                    Cases::Pair(Drug::CasseteCoverOff, Drug::Casette),
                    Cases::Pair(Drug::MosquitoNet, Drug::Window),
                    Cases::Pair(Drug::MosquitoNet, Drug::Janitor),
                    Cases::Pair(Drug::VacuumCleaner, Drug::Cocaine),
                    Cases::Pair(Drug::Casette, Drug::Speakers),
                    Cases::Pair(Drug::CasetteBird, Drug::Speakers),
                    Cases::Pair(Drug::CasetteMusicElectronic, Drug::Speakers),
                    Cases::Pair(Drug::CasetteMusicRegular, Drug::Speakers),
                    Cases::Pair(Drug::Casette, Drug::CasseteCoverOff),
                    Cases::Pair(Drug::CasetteBird, Drug::CasseteCoverOff),
                    Cases::Pair(Drug::CasetteMusicElectronic, Drug::CasseteCoverOff),
                    Cases::Pair(Drug::CasetteMusicRegular, Drug::CasseteCoverOff),
                    Cases::Pair(Drug::Casette, Drug::CasseteCoverOn),
                    Cases::Pair(Drug::CasetteBird, Drug::CasseteCoverOn),
                    Cases::Pair(Drug::CasetteMusicElectronic, Drug::CasseteCoverOn),
                    Cases::Pair(Drug::CasetteMusicRegular, Drug::CasseteCoverOn),
                    Cases::Pair(Drug::Recorder, Drug::Student),
                    Cases::Pair(Drug::Casette, Drug::Student),
                    Cases::Pair(Drug::CasetteBird, Drug::Student),
                    Cases::Pair(Drug::CasetteMusicElectronic, Drug::Student),
                    Cases::Pair(Drug::CasetteMusicRegular, Drug::Student),
                    Cases::Pair(Drug::Towell, Drug::Faucet),
                    Cases::Pair(Drug::TowellWet, Drug::Faucet),
                    Cases::Pair(Drug::Waters, Drug::Faucet),
                    Cases::Pair(Drug::Waters, Drug::ExtasisDancer),
                    Cases::Pair(Drug::Waters, Drug::ExtasisChill),
                    Cases::Pair(Drug::Towell, Drug::Joint),
                    Cases::Pair(Drug::Waters, Drug::Joint),
                    Cases::Pair(Drug::Fridge, Drug::Waters),
                    Cases::Pair(Drug::TowellWet, Drug::Joint),
                    Cases::Pair(Drug::Floor, Drug::Towell),
                    Cases::Pair(Drug::Floor, Drug::TowellWet)};
  // The function itself is stored, not its result. It takes the pairs made of two items, while a
  // pair of an item and a thing in the room goes to that room manager's DoCombination.
  r.itemsCombinations = DoDrugItemsCombinations;
  r.machineAnimation = "junky";
  r.itemView = DrugPanels::ShowItemView;
  r.panelChecks = {PanelChecks::CheckForDrugRecorder, PanelChecks::CheckForDrugRemoteControl};
  // The lambda captures nothing, so it depends on no room manager still being alive when it is
  // called.
  r.leaveForEntrance = [] {
    // The rooms' music and loops do not follow the player out.
    DrugBaseManager::StopCaseLoops();
    // Goes straight through Tools, without the door sound the rooms pass to their own LoadScene.
    // The street's Start stops the case's loops again, so they also end when a player arrives
    // there by another way.
    Tools::LoadScene(DrugScenes::DrugDoors);
  };
  r.interview.group = "DrugGroup";
  r.interview.speakers = {"DrugMan"};
  r.hud.blurScenes = {DrugScenes::DrugHospital};
  return r;
}

}  // namespace

// DrugRecord lives in an unnamed namespace and can't be named from another source file, so its
// registration has to stay in this one.
CASEWORK_CASE(DrugRecord);

}  // namespace game
