// The Fire case's record: what the framework knows of it.
#include "game/missions/fire/fire_case.h"

#include <string>

#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/fire_panels.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/state/cases.h"

namespace game {
namespace {

// Fills a fresh record on each call and returns it by value, without reading or changing any saved
// state. The names and function pointers set here are the links by which the framework reaches the
// Fire code.
CaseRecord FireRecord() {
  CaseRecord r;
  r.name = FireCase::Name;
  r.slot = 2;
  r.itemOnItemRank = 5;
  r.firstScene = FireScenes::FireDoors;
  // All five FireScenes constants are listed, so a new room needs a constant there and an entry
  // here.
  r.scenes = {FireScenes::FireDoors, FireScenes::FireLiving, FireScenes::FireBathroom, FireScenes::FireBedroom,
              FireScenes::FireKitchen};
  r.totalPrefs = PrefsKeysFire::TotalPrefs;
  r.totalPrefsExtras = PrefsKeysFire::TotalPrefsExtras;
  // In the order a player meets the steps; a repeated key is kept as it is (the second one is
  // never the current step, since the first is reached at the same moment).
  r.help = {PickedItem(Fire::Nails),
            PickedItem(Fire::Fork),
            PickedItem(Fire::Clamp),
            PickedItem(Fire::Pan),
            PickedItem(Fire::Potatoes),
            PickedItem(Fire::ThreeDGlasses),
            PickedItem(Fire::Zippo),
            PrefsKeysFire::DrawerOpen,
            PickedItem(Fire::Flashlight),
            PickedItem(Fire::NailClippers),
            PickedItem(Fire::Swab),
            PickedItem(Fire::Cables),
            PickedItem(Fire::Prescription),
            PickedItem(Fire::Pills),
            PickedItem(Fire::FireAlarm),
            PrefsKeysFire::PotatoNailsUsed,
            PrefsKeysFire::PotatoCableUsed,
            PrefsKeysFire::PotatoFlashlightUsed,
            PrefsKeysFire::ThreeDGlassesUsed,
            PrefsKeysFire::FlashlightOnUsed,
            PrefsKeysFire::FireAlarmMelted,
            PrefsKeysFire::FireAlarmOpen,
            PickedItem(Fire::PillsOpen),
            PrefsKeysFire::PassageBoxOpen,
            PrefsKeysFire::ElectricityFixed,
            PrefsKeysFire::ThermalKeyOn,
            PickedItem(Fire::Clock),
            PrefsKeysFire::EvidencePan,
            PrefsKeysFire::EvidenceClock,
            PrefsKeysFire::EvidenceAlarm,
            PrefsKeysFire::EvidencePrescription,
            PrefsKeysFire::EvidencePills};
  // This table only names the pairs; what they do is decided elsewhere. Swab with FireAlarm, for
  // instance, is carried out by FireLivingManager::DoCombination. Pairs that earn no more than a
  // spoken line belong here too, such as Prescription with Zippo, which CheckForPrescriptionModal
  // answers with a shout.
  r.combinations = {Cases::Pair(Fire::Swab, Fire::FireAlarm),
                    Cases::Pair(Fire::Fork, Fire::Drawer),
                    Cases::Pair(Fire::NailClippers, Fire::Drawer),
                    Cases::Pair(Fire::Potatoes, Fire::Cables),
                    Cases::Pair(Fire::Potatoes, Fire::Flashlight),
                    Cases::Pair(Fire::Potatoes, Fire::Nails),
                    Cases::Pair(Fire::Prescription, Fire::Flashlight),
                    Cases::Pair(Fire::Prescription, Fire::Zippo),
                    Cases::Pair(Fire::Prescription, Fire::ThreeDGlasses),
                    Cases::Pair(Fire::Prescription, Fire::FlashlightOn),
                    Cases::Pair(Fire::ElectricalPassageBox, Fire::NailClippers),
                    Cases::Pair(Fire::ElectricalPassageBox, Fire::Fork),
                    Cases::Pair(Fire::Zippo, Fire::FireAlarm),
                    Cases::Pair(Fire::NailClippers, Fire::FireAlarm),
                    Cases::Pair(Fire::Fork, Fire::FireAlarm),
                    Cases::Pair(Fire::EvidenceTable, Fire::Pan),
                    Cases::Pair(Fire::EvidenceTable, Fire::Clock),
                    Cases::Pair(Fire::EvidenceTable, Fire::Pills),
                    Cases::Pair(Fire::EvidenceTable, Fire::PillsOpen),
                    Cases::Pair(Fire::EvidenceTable, Fire::FireAlarm),
                    Cases::Pair(Fire::EvidenceTable, Fire::Prescription)};
  r.itemsCombinations = DoFireItemsCombinations;
  r.machineAnimation = "fireman";
  // Each segment of the guilt bar takes the six pieces of evidence.
  for (const char* bar : {"Bar1", "Bar2", "Bar3", "Bar4", "Bar5", "Bar6"}) {
    // Six bars times six items add 36 keys, from "Bar1_Pan" to "Bar6_Prescription". Both forms of
    // the pills are needed: PillsOpen is accepted as evidence, while Pills gets the line saying
    // they must be opened first. The bar names have to match the ones WithAnyBar builds from
    // Fire::Bar and a number.
    for (const char* evidence :
         {Fire::Pan, Fire::Clock, Fire::Pills, Fire::PillsOpen, Fire::FireAlarm, Fire::Prescription}) {
      r.combinations.push_back(std::string(bar) + "_" + evidence);
    }
  }
  r.itemView = FirePanels::ShowItemView;
  // The first three checks return false unless their own panel is up. The evidence check has no
  // such condition, because it opens its panel itself. No pair is claimed by two of them, so their
  // order does not change the result.
  r.panelChecks = {PanelChecks::CheckForPotatoModal, PanelChecks::CheckForPrescriptionModal,
                   PanelChecks::CheckForAlarmModal, PanelChecks::CheckForEvidenceModal};
  r.interview.group = "FireGroup";
  r.interview.speakers = {"FireMan"};
  r.hud.guiltBar = true;
  r.hud.panelsOverDialogue = {"EvidenceModal"};
  r.hud.emotionTapped = [] {
    // The evidence table is among the panels destroyed, so tapping the emotion while it is up
    // replaces it instead of stacking a second one.
    PanelChecks::DestroyModals();
    // Hides the inventory (with its sound) and opens the evidence table.
    PanelChecks::ShowEvidenceModal();
  };
  return r;
}

}  // namespace

// FireRecord has internal linkage, so this line is its only tie to the rest of the program.
CASEWORK_CASE(FireRecord);

}  // namespace game
