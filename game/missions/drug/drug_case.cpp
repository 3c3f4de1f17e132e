// The Drug case's record: what the framework knows of it.
#include "game/missions/drug/drug_case.h"

#include "game/audio/sounds_manager.h"
#include "game/missions/drug/drug_panels.h"
#include "game/scene/scene_transition.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/state/cases.h"

namespace game {
namespace {

CaseRecord DrugRecord() {
  CaseRecord r;
  r.name = DrugCase::Name;
  r.slot = 5;
  r.itemOnItemRank = 4;
  r.firstScene = DrugScenes::DrugDoors;
  r.scenes = {DrugScenes::DrugDoors, DrugScenes::DrugCocaineCleaning, DrugScenes::DrugCocaineHallway, DrugScenes::DrugCocaineOffice, DrugScenes::DrugExtasisKitchen, DrugScenes::DrugExtasisLiving, DrugScenes::DrugHospital, DrugScenes::DrugJointExterior, DrugScenes::DrugJointRoom};
  r.totalPrefs = PrefsKeysDrug::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysDrug::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {
      "picked_item_Batteries", "picked_item_Towell", "picked_item_Recorder", "picked_item_MosquitoNet",
      "MosquitoNetUsed", "picked_item_VacuumCleaner", "picked_item_Nylon", "picked_item_Cutter",
      "picked_item_Tape", "picked_item_NylonTape", "VentilationClogged", "WindowOpen", "picked_item_Waters",
      "picked_item_AluminumFoil", "picked_item_TowellWet", "picked_item_Brush", "TowelUsed", "VacuumUnclogged",
      "CocaineMelted", "picked_item_Casette", "picked_item_RemoteControl", "RemoteCoverOff", "BatteriesUsed",
      "AluminumFoilUsed", "HighTempAC", "ModeHot", "WaterHoseBroken", "CasetteBlankOn", "BirdSongRecorded",
      "picked_item_CasetteBird", "picked_item_CasetteMusicElectronic", "ExtasisExcited", "ExtasisKilled",
      "HospitalDone"
  };
  r.combinations = {
      "Recorder_Window", "Recorder_Casette", "Recorder_CasetteMusicRegular", "TowellWet_RoomDoor",
      "Towell_RoomDoor", "Towell_Ventilation", "TowellWet_Ventilation", "Nylon_Ventilation",
      "AluminumFoil_Ventilation", "Tape_Ventilation", "NylonTape_Ventilation", "RemoteControl_AC",
      "Cutter_Screw", "Cutter_RemoteControl", "Batteries_RemoteControl", "AluminumFoil_RemoteControl",
      "Cutter_WaterHose", "Recorder_Bird", "Casette_Bird", "CasseteCoverOn_Casette", "CasseteCoverOff_Casette",
      "MosquitoNet_Window", "MosquitoNet_Janitor", "VacuumCleaner_Cocaine", "Casette_Speakers",
      "CasetteBird_Speakers", "CasetteMusicElectronic_Speakers", "CasetteMusicRegular_Speakers",
      "Casette_CasseteCoverOff", "CasetteBird_CasseteCoverOff", "CasetteMusicElectronic_CasseteCoverOff",
      "CasetteMusicRegular_CasseteCoverOff", "Casette_CasseteCoverOn", "CasetteBird_CasseteCoverOn",
      "CasetteMusicElectronic_CasseteCoverOn", "CasetteMusicRegular_CasseteCoverOn", "Recorder_Student",
      "Casette_Student", "CasetteBird_Student", "CasetteMusicElectronic_Student",
      "CasetteMusicRegular_Student", "Towell_Faucet", "TowellWet_Faucet", "Waters_Faucet",
      "Waters_ExtasisDancer", "Waters_ExtasisChill", "Towell_Joint", "Waters_Joint", "Fridge_Waters",
      "TowellWet_Joint", "Floor_Towell", "Floor_TowellWet"
  };
  r.itemsCombinations = DoDrugItemsCombinations;
  r.machineAnimation = "junky";
  r.itemView = DrugPanels::ShowItemView;
  r.panelChecks = {PanelChecks::CheckForDrugRecorder, PanelChecks::CheckForDrugRemoteControl};
  r.leaveForEntrance = [] {
    // The rooms' music and loops do not follow the player out.
    if (SoundsManager* sounds = SoundsManager::Instance()) {
      sounds->DestroyAudioSource(MusicFx::ElectronicMusic);
      sounds->DestroyAudioSource(MusicFx::ChillMusic);
      sounds->DestroyAudioSource(SoundFx::BirdSing);
      sounds->DestroyAudioSource(MusicFx::FanLoop);
    }
    Tools::LoadScene(DrugScenes::DrugDoors);
  };
  r.interview.group = "DrugGroup";
  r.interview.speakers = {"DrugMan"};
  r.hud.blurScenes = {DrugScenes::DrugHospital};
  return r;
}

}  // namespace

CASEWORK_CASE(DrugRecord);

}  // namespace game
