/*
 * Runs a small room with two things to pick up and one door back to the hallway. Start gives
 * EnterLocationRoom the same key the street reads to choose the room behind the office door.
 */
#include "game/missions/drug/drug_cocaine_cleaning_manager.h"

#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/prefs_keys_drug.h"

namespace game {

void DrugCocaineCleaningManager::Start() {
  DrugBaseManager::Start();
  EnterLocationRoom(PrefsKeysDrug::LastScenePlayedOffice);
}

void DrugCocaineCleaningManager::RestoreSceneState() {
  InitPickableObject(Drug::VacuumCleaner);
  // The sheet stays hidden in three states: in hand, joined to the tape, or with the ventilation
  // already clogged. Testing one alone would show it again after it was used.
  if (Flag(PrefsKeysDrug::VentilationClogged) || Holds(Drug::Nylon) || Holds(Drug::NylonTape)) {
    HideSpriteAndSpot(Drug::Nylon);
  }
}

void DrugCocaineCleaningManager::PickupNylon() { PickUpItem(Drug::Nylon, true); }

void DrugCocaineCleaningManager::PickupVacuumCleaner() { PickUpItem(Drug::VacuumCleaner, true); }

void DrugCocaineCleaningManager::ClickDoor() { LoadScene(DrugScenes::DrugCocaineHallway, SoundFx::WoodDoorClose); }

// No item has a use in this room, so both arguments are ignored.
void DrugCocaineCleaningManager::DoCombination(GridItem*, Interactable*) { CombinationFailed(); }

void DrugCocaineCleaningManager::Describe(eng::TypeBuilder<DrugCocaineCleaningManager>& t) {
  t.Method("PickupNylon", &DrugCocaineCleaningManager::PickupNylon)
      .Method("PickupVacuumCleaner", &DrugCocaineCleaningManager::PickupVacuumCleaner)
      .Method("ClickDoor", &DrugCocaineCleaningManager::ClickDoor);
}

CASEWORK_COMPONENT(DrugCocaineCleaningManager);

}  // namespace game
