/*
 * Runs the street, where each door handler first asks FirstVisit and only then goes through GoTo.
 * Three doors look up a saved scene name, written under a key that the rooms behind them share.
 * Start stops the case's loops before the base sets the scene up.
 */
#include "game/missions/drug/drug_doors_manager.h"

#include <string>

#include "game/hud/hud.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/state/tools_state.h"

namespace game {

void DrugDoorsManager::Start() {
  // Nothing of the rooms behind the doors plays on in the street.
  StopCaseLoops();
  DrugBaseManager::Start();
  EnterRoom();
  if (HUD* hud = HUD::Instance()) hud->HideIcons();
}

bool DrugDoorsManager::FirstVisit(std::string_view enteredFlag, std::string_view comment) {
  // One flag per door decides this, so each door gives its remark once.
  if (Flag(enteredFlag)) return false;
  SetFlag(enteredFlag);
  GameShout(comment);
  return true;
}

void DrugDoorsManager::GoTo(std::string_view scene) {
  StopSpeechAndSiren();
  LoadScene(scene, SoundFx::WoodDoorOpen);
}

void DrugDoorsManager::University() {
  if (FirstVisit(PrefsKeysDrug::UniversityDoorEntered, "university.door.entered.first.comment")) return;
  // The second argument is used when no room is saved yet: a first way in leads to the joint room.
  GoTo(Tools::GetPrefString(PrefsKeysDrug::LastScenePlayedUniversity, DrugScenes::DrugJointRoom));
}

void DrugDoorsManager::Office() {
  if (FirstVisit(PrefsKeysDrug::OfficeDoorEntered, "office.door.entered.first.comment")) return;
  GoTo(Tools::GetPrefString(PrefsKeysDrug::LastScenePlayedOffice, DrugScenes::DrugCocaineHallway));
}

void DrugDoorsManager::Party() {
  if (FirstVisit(PrefsKeysDrug::PartyDoorEntered, "party.door.entered.first.comment")) return;
  // Set before the load, because the kitchen reads and clears it in RestoreSceneState.
  SetFlag(PrefsKeysDrug::AvoidDoorsEffect);
  GoTo(Tools::GetPrefString(PrefsKeysDrug::LastScenePlayedParty, DrugScenes::DrugExtasisLiving));
}

void DrugDoorsManager::Hospital() {
  if (FirstVisit(PrefsKeysDrug::HospitalDoorEntered, "hospital.door.entered.first.comment")) return;
  // One room lies behind this door, so no last scene is looked up.
  GoTo(DrugScenes::DrugHospital);
}

void DrugDoorsManager::Describe(eng::TypeBuilder<DrugDoorsManager>& t) {
  t.Method("University", &DrugDoorsManager::University)
      .Method("Office", &DrugDoorsManager::Office)
      .Method("Party", &DrugDoorsManager::Party)
      .Method("Hospital", &DrugDoorsManager::Hospital);
}

CASEWORK_COMPONENT(DrugDoorsManager);

}  // namespace game
