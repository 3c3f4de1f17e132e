// The Fire case's record: what the framework knows of it.
#include "game/missions/fire/fire_case.h"

#include <string>

#include "game/missions/fire/fire_panels.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/state/cases.h"

namespace game {
namespace {

CaseRecord FireRecord() {
  CaseRecord r;
  r.name = FireCase::Name;
  r.slot = 2;
  r.itemOnItemRank = 5;
  r.firstScene = FireScenes::FireDoors;
  r.scenes = {FireScenes::FireDoors, FireScenes::FireLiving, FireScenes::FireBathroom, FireScenes::FireBedroom, FireScenes::FireKitchen};
  r.totalPrefs = PrefsKeysFire::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysFire::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {
      "picked_item_Nails", "picked_item_Fork", "picked_item_Clamp", "picked_item_Pan", "picked_item_Potatoes",
      "picked_item_ThreeDGlasses", "picked_item_Zippo", "DrawerOpen", "picked_item_Flashlight",
      "picked_item_NailClippers", "picked_item_Swab", "picked_item_Cables", "picked_item_Prescription",
      "picked_item_Pills", "picked_item_FireAlarm", "PotatoNailsUsed", "PotatoCableUsed",
      "PotatoFlashlightUsed", "ThreeDGlassesUsed", "FlashlightOnUsed", "FireAlarmMelted", "FireAlarmOpen",
      "picked_item_PillsOpen", "PassageBoxOpen", "ElectricityFixed", "ThermalKeyOn", "picked_item_Clock",
      "EvidencePan", "EvidenceClock", "EvidenceAlarm", "EvidencePrescription", "EvidencePills"
  };
  r.combinations = {
      "Swab_FireAlarm", "Fork_Drawer", "NailClippers_Drawer", "Potatoes_Cables", "Potatoes_Flashlight",
      "Potatoes_Nails", "Prescription_Flashlight", "Prescription_Zippo", "Prescription_ThreeDGlasses",
      "Prescription_FlashlightOn", "ElectricalPassageBox_NailClippers", "ElectricalPassageBox_Fork",
      "Zippo_FireAlarm", "NailClippers_FireAlarm", "Fork_FireAlarm", "EvidenceTable_Pan",
      "EvidenceTable_Clock", "EvidenceTable_Pills", "EvidenceTable_PillsOpen", "EvidenceTable_FireAlarm",
      "EvidenceTable_Prescription"
  };
  r.itemsCombinations = DoFireItemsCombinations;
  r.machineAnimation = "fireman";
  // Each segment of the guilt bar takes the six pieces of evidence.
  for (const char* bar : {"Bar1", "Bar2", "Bar3", "Bar4", "Bar5", "Bar6"}) {
    for (const char* evidence : {"Pan", "Clock", "Pills", "PillsOpen", "FireAlarm", "Prescription"}) {
      r.combinations.push_back(std::string(bar) + "_" + evidence);
    }
  }
  r.itemView = FirePanels::ShowItemView;
  r.panelChecks = {PanelChecks::CheckForPotatoModal, PanelChecks::CheckForPrescriptionModal,
                   PanelChecks::CheckForAlarmModal, PanelChecks::CheckForEvidenceModal};
  r.interview.group = "FireGroup";
  r.interview.speakers = {"FireMan"};
  r.hud.guiltBar = true;
  r.hud.panelsOverDialogue = {"EvidenceModal"};
  r.hud.emotionTapped = [] {
    PanelChecks::DestroyModals();
    // Hides the inventory (with its sound) and opens the evidence table.
    PanelChecks::ShowEvidenceModal();
  };
  return r;
}

}  // namespace

CASEWORK_CASE(FireRecord);

}  // namespace game
