// Item on item: every row of the six mission tables, each in both orders, with what it leaves
// in the inventory, the flags, progress, shouts, sounds and panels; the delayed shout of the
// cables; the handlers tried whatever the mission; pairs nobody takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "game/inventory/items_manager.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace {

using game::ItemsManager;
using game::SoundFx;
using game::StringList;
using inventorytest::InventoryTest;
using inventorytest::PanelLog;
namespace Tools = game::Tools;

// One combination: the state before, the pair, and the state expected after. The lists `after`,
// `shouts`, `sounds`, `panelCalls` and `later` are compared whole, so leaving one out claims that
// it is empty. `flags`, `notFlags`, `progress`, `open` and `closed` are checked entry by entry, so
// something that is not listed there does not fail the row.
struct Row {
  // Must be unique and made of letters and digits, since GoogleTest builds the test's name from it
  // and rejects duplicates and other characters such as spaces.
  const char* name;  // for the test's name
  // Becomes the current mission before any item is added. It need not be the mission the pair
  // belongs to: the last rows play a War pair in Dog and a Monster pair in Fire.
  const char* mission;
  // The order counts, because the saved list is compared in order. In SickleRollClothBroom, {Map,
  // SickleRollCloth, Broom, Key} becomes {Map, Key, BroomSickle}: the pair leaves, the others keep
  // their order and the product goes to the end.
  StringList held;  // the inventory before, in order; the pair's two items among them
  // First and second only fix the order of the plain run; the reversed run swaps them and expects
  // the same outcome.
  const char* first;
  const char* second;
  // Set to true after the items are added and before the pair is combined. They choose between
  // outcomes of one pair: AluminumFoil on RemoteControl opens the panel with RemoteCoverOff set,
  // and only shouts "need.to.remove.cover.first" without it.
  StringList flagsBefore = {};
  // Gives the combination something to close or to reuse. With RemoteControlModal already up,
  // CutterRemoteControl must still end with exactly one of it, not two.
  StringList panelsBefore = {};  // panels open before
  // The expected return value of DoCombination. A refusal that only shouts, such as Sickle on
  // Broom, still counts as handled; false means that no handler took the pair in that state, and
  // then nothing is shouted either.
  bool handled = true;
  // A row that leaves the inventory alone has to say kSame, because the default claims an empty
  // list. A consumed item is missing here and a kept one stays: Waters on Towell leaves {Waters,
  // TowellWet}.
  StringList after = {};  // the saved list after; "=" means unchanged
  StringList flags = {};  // set after
  // For rows where a condition is not met. Cables before the nails must leave PotatoCableUsed and
  // CablesUsed unset, since the cables stay in the inventory.
  StringList notFlags = {};
  // Steps the progress record must contain. A merge product shows up as "picked_item_" plus its
  // id, while other steps share the name of a flag, such as FireAlarmMelted.
  StringList progress = {};
  // Keys shouted during the combination itself, in order. A shout that comes after a delay belongs
  // in `later`, and would fail the row if it were listed here.
  StringList shouts = {};
  // Exact and in order, so an empty list demands silence. VacuumCleanerBrush is the row that
  // expects both a sound and a shout.
  std::vector<SoundFx> sounds = {};
  // The whole panel log in order. A panel can be open without an entry here:
  // MagnifyingGlassNegative expects NegativeModal to be up but no logged call.
  StringList panelCalls = {};  // "{c}" stands for the combination as built
  StringList open = {};        // panels open after (exactly one of each)
  // Holds both for panels that were open before and had to go, and for panels that must not have
  // been opened, as with RemoteControlModal while the cover is on.
  StringList closed = {};      // panels not open after
  // Stands for the call with the sound switched on. A hide without sound is logged as
  // "HideInventory(0)" and would count as not hidden.
  bool hides = false;          // the inventory was hidden
  // Only the cables used before the nails have an entry: the potato panel opens at once and the
  // shout follows. In the other rows the empty default demands that nothing more is shouted.
  StringList later = {};       // shouts half a second later
  // Is 1 only for MonsterRope on Basket, in the Monster mission and in the Fire mission alike, so
  // the step does not depend on the mission.
  int tutorialSteps = 0;
};

// A marker that is compared as a whole list and then replaced by the row's `held`. It works
// because "=" is not the id of any item in the tables.
const StringList kSame{"="};
// Used as `closed` by the two nail clipper rows that end in a shout. In the not-melted row
// PotatoModal is open beforehand, so even a refusal that leaves the inventory showing has to close
// it.
const StringList kFirePanels{"PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal"};

// The initializers name their fields, and C++ requires them in the order in which Row declares
// them. Where the outcome depends on state, one pair has several rows. FireAlarm with NailClippers
// shouts "not melted" without flags, shouts "already open" with FireAlarmMelted and FireAlarmOpen,
// and opens AlarmModal with FireAlarmMelted alone. Three paper pieces merge into the card, but two
// of them, or three with the card panel already up, leave the list unchanged.
std::vector<Row> Rows() {
  return {
      // ---- War
      {.name = "SickleBroom", .mission = "War", .held = {"Sickle", "Broom"}, .first = "Sickle", .second = "Broom",
       .after = kSame, .shouts = {"need.somthing.to.hold.together"}},
      {.name = "SickleRollClothBroom", .mission = "War", .held = {"Map", "SickleRollCloth", "Broom", "Key"},
       .first = "SickleRollCloth", .second = "Broom", .after = {"Map", "Key", "BroomSickle"},
       .progress = {"picked_item_BroomSickle"}, .sounds = {SoundFx::Textile1}},
      {.name = "BroomRollClothSickle", .mission = "War", .held = {"BroomRollCloth", "Sickle"},
       .first = "BroomRollCloth", .second = "Sickle", .after = {"BroomSickle"},
       .progress = {"picked_item_BroomSickle"}, .sounds = {SoundFx::Textile1}},
      {.name = "SickleRollCloth", .mission = "War", .held = {"Sickle", "RollCloth"}, .first = "Sickle",
       .second = "RollCloth", .after = {"SickleRollCloth"}, .progress = {"picked_item_SickleRollCloth"},
       .sounds = {SoundFx::Textile1}},
      {.name = "BroomRollCloth", .mission = "War", .held = {"Broom", "RollCloth"}, .first = "Broom",
       .second = "RollCloth", .after = {"BroomRollCloth"}, .progress = {"picked_item_BroomRollCloth"},
       .sounds = {SoundFx::Textile1}},
      {.name = "PennantTablecloth", .mission = "War", .held = {"Pennant", "Tablecloth"}, .first = "Pennant",
       .second = "Tablecloth", .after = kSame, .shouts = {"use.pennant.on.cloth"}},
      {.name = "FishingRodCarrot", .mission = "War", .held = {"FishingRod", "Carrot"}, .first = "FishingRod",
       .second = "Carrot", .after = {"FishingRodCarrot"}, .flags = {"CarrotsUsed"},
       .progress = {"picked_item_FishingRodCarrot"}, .sounds = {SoundFx::Textile1}},
      {.name = "FishingRodTomato", .mission = "War", .held = {"FishingRod", "Tomato"}, .first = "FishingRod",
       .second = "Tomato", .after = kSame, .shouts = {"use.tomato.on.fishing.rod"}},
      {.name = "JarTomato", .mission = "War", .held = {"Jar", "Tomato"}, .first = "Jar", .second = "Tomato",
       .after = kSame, .shouts = {"use.tomato.on.jar"}},
      {.name = "JarHelmetSouce", .mission = "War", .held = {"Jar", "HelmetSouce"}, .first = "Jar",
       .second = "HelmetSouce", .after = kSame, .shouts = {"use.souce.on.jar"}},
      {.name = "WoodHelmet", .mission = "War", .held = {"Wood", "Helmet"}, .first = "Wood", .second = "Helmet",
       .after = kSame, .shouts = {"use.wood.on.empty.helmet"}},
      {.name = "TomatoHelmet", .mission = "War", .held = {"Tomato", "Helmet"}, .first = "Tomato", .second = "Helmet",
       .after = {"HelmetTomato"}, .flags = {"TomatoUsed"}, .progress = {"picked_item_HelmetTomato"},
       .sounds = {SoundFx::Textile1}},
      {.name = "WoodHelmetTomato", .mission = "War", .held = {"Wood", "HelmetTomato"}, .first = "Wood",
       .second = "HelmetTomato", .after = {"HelmetSouce"}, .flags = {"WoodUsed"},
       .progress = {"picked_item_HelmetSouce"}, .sounds = {SoundFx::Textile1}},
      {.name = "WoodTomato", .mission = "War", .held = {"Wood", "Tomato"}, .first = "Wood", .second = "Tomato",
       .after = kSame, .shouts = {"use.wood.with.tomate"}},
      {.name = "BucketWarTomato", .mission = "War", .held = {"BucketWar", "Tomato"}, .first = "BucketWar",
       .second = "Tomato", .after = kSame, .shouts = {"use.bucket.tomato"}},
      {.name = "WarOtherPair", .mission = "War", .held = {"Broom", "Jar"}, .first = "Broom", .second = "Jar",
       .handled = false, .after = kSame},

      // ---- Old lady
      {.name = "TunaValerianPlant", .mission = "OldLady", .held = {"Tuna", "ValerianPlant"}, .first = "Tuna",
       .second = "ValerianPlant", .after = {"TunaPlant"}, .progress = {"picked_item_TunaPlant"},
       .sounds = {SoundFx::Textile1}},
      {.name = "PliersHanger", .mission = "OldLady", .held = {"Pliers", "Hanger", "Chalk"}, .first = "Pliers",
       .second = "Hanger", .after = {"Chalk", "HangerBent"}, .flags = {"PliersUsed"},
       .progress = {"picked_item_HangerBent"}, .sounds = {SoundFx::Textile1}},
      {.name = "HammerHanger", .mission = "OldLady", .held = {"Hammer", "Hanger"}, .first = "Hammer",
       .second = "Hanger", .after = kSame, .shouts = {"use.hammer.on.hanger"}},
      {.name = "LadderWheel1", .mission = "OldLady", .held = {"Ladder", "Wheel1"}, .first = "Ladder",
       .second = "Wheel1", .after = {"StretcherOneWheel"}, .flags = {"LadderUsed"},
       .progress = {"picked_item_StretcherOneWheel"}, .sounds = {SoundFx::Wood}},
      {.name = "LadderRudder", .mission = "OldLady", .held = {"Ladder", "Rudder"}, .first = "Ladder",
       .second = "Rudder", .after = {"StretcherRudder"}, .flags = {"LadderUsed"},
       .progress = {"picked_item_StretcherRudder"}, .sounds = {SoundFx::Wood}},
      {.name = "RudderWheel1", .mission = "OldLady", .held = {"Rudder", "Wheel1"}, .first = "Rudder",
       .second = "Wheel1", .after = kSame, .shouts = {"need.something.middle"}},
      {.name = "MagnifyingGlassChristmassCard", .mission = "OldLady", .held = {"MagnifyingGlass", "ChristmassCard"},
       .first = "MagnifyingGlass", .second = "ChristmassCard", .panelsBefore = {"InvitationModal", "NegativeModal"},
       .after = kSame, .panelCalls = {"ChristmassCardModal.Show"}, .open = {"ChristmassCardModal"},
       .closed = {"InvitationModal", "NegativeModal"}, .hides = true},
      {.name = "MagnifyingGlassInvitation", .mission = "OldLady", .held = {"MagnifyingGlass", "Invitation"},
       .first = "MagnifyingGlass", .second = "Invitation", .panelsBefore = {"ChristmassCardModal", "InvitationModal"},
       .after = kSame, .flags = {"ViewInvitation"}, .progress = {"ViewInvitation"},
       .panelCalls = {"InvitationModal.Show"}, .open = {"InvitationModal"}, .closed = {"ChristmassCardModal"},
       .hides = true},
      {.name = "StretcherRudderWheel1", .mission = "OldLady", .held = {"StretcherRudder", "Wheel1"},
       .first = "StretcherRudder", .second = "Wheel1", .after = {"Stretcher"}, .progress = {"picked_item_Stretcher"},
       .sounds = {SoundFx::Wood}},
      {.name = "StretcherOneWheelRudder", .mission = "OldLady", .held = {"StretcherOneWheel", "Rudder"},
       .first = "StretcherOneWheel", .second = "Rudder", .after = {"Stretcher"},
       .progress = {"picked_item_Stretcher"}, .sounds = {SoundFx::Wood}},
      {.name = "MagnifyingGlassNegative", .mission = "OldLady", .held = {"MagnifyingGlass", "Negative"},
       .first = "MagnifyingGlass", .second = "Negative", .panelsBefore = {"ChristmassCardModal", "InvitationModal"},
       .after = kSame, .flags = {"NegativeWatched"}, .progress = {"NegativeWatched"}, .open = {"NegativeModal"},
       .closed = {"ChristmassCardModal", "InvitationModal"}, .hides = true},
      {.name = "MagnifyingGlassNegativeAlreadyOpen", .mission = "OldLady", .held = {"MagnifyingGlass", "Negative"},
       .first = "MagnifyingGlass", .second = "Negative", .panelsBefore = {"NegativeModal", "InvitationModal"},
       .after = kSame, .notFlags = {"NegativeWatched"}, .open = {"NegativeModal"}, .closed = {"InvitationModal"},
       .hides = true},
      {.name = "IdentikitChristmassCard", .mission = "OldLady", .held = {"Identikit", "ChristmassCard"},
       .first = "Identikit", .second = "ChristmassCard", .after = kSame, .shouts = {"use.identikit.on.card"}},
      {.name = "IdentikitPaperPiece1", .mission = "OldLady", .held = {"Identikit", "PaperPiece1"},
       .first = "Identikit", .second = "PaperPiece1", .after = kSame, .shouts = {"use.identikit.on.card"}},
      {.name = "IdentikitPaperPiece2", .mission = "OldLady", .held = {"Identikit", "PaperPiece2"},
       .first = "Identikit", .second = "PaperPiece2", .after = kSame, .shouts = {"use.identikit.on.card"}},
      {.name = "IdentikitPaperPiece3", .mission = "OldLady", .held = {"Identikit", "PaperPiece3"},
       .first = "Identikit", .second = "PaperPiece3", .after = kSame, .shouts = {"use.identikit.on.card"}},
      {.name = "BlankPaperPencil", .mission = "OldLady", .held = {"BlankPaper", "Pencil"}, .first = "BlankPaper",
       .second = "Pencil", .after = {"Identikit"}, .progress = {"picked_item_Identikit"},
       .sounds = {SoundFx::Textile1}},
      {.name = "PaperPiecesAllThree", .mission = "OldLady", .held = {"PaperPiece1", "Tuna", "PaperPiece2", "PaperPiece3"},
       .first = "PaperPiece1", .second = "PaperPiece2", .after = {"Tuna", "ChristmassCard"},
       .flags = {"PaperPiece1Used", "PaperPiece2Used", "PaperPiece3Used"}, .progress = {"picked_item_ChristmassCard"},
       .panelCalls = {"ChristmassCardModal.Show"}, .open = {"ChristmassCardModal"}, .hides = true},
      {.name = "PaperPiecesTwoOfThree", .mission = "OldLady", .held = {"PaperPiece1", "PaperPiece3"},
       .first = "PaperPiece1", .second = "PaperPiece3", .after = kSame, .notFlags = {"PaperPiece1Used"},
       .panelCalls = {"ChristmassCardModal.Show"}, .open = {"ChristmassCardModal"}, .hides = true},
      {.name = "PaperPiecesWithTheCardUp", .mission = "OldLady", .held = {"PaperPiece1", "PaperPiece2", "PaperPiece3"},
       .first = "PaperPiece2", .second = "PaperPiece3", .panelsBefore = {"ChristmassCardModal"}, .after = kSame,
       .notFlags = {"PaperPiece1Used"}, .open = {"ChristmassCardModal"}, .hides = true},
      {.name = "OldLadyOtherPair", .mission = "OldLady", .held = {"Tuna", "Hammer"}, .first = "Tuna",
       .second = "Hammer", .handled = false, .after = kSame},

      // ---- Dog
      {.name = "RubberRollingPin", .mission = "Dog", .held = {"Paper", "Rubber", "RollingPin"}, .first = "Rubber",
       .second = "RollingPin", .after = {"Paper", "Plunger"}, .flags = {"RolllingPinUsed"},
       .progress = {"picked_item_Plunger"}, .sounds = {SoundFx::Textile1}},
      {.name = "DogOtherPair", .mission = "Dog", .held = {"Rubber", "Corn"}, .first = "Rubber", .second = "Corn",
       .handled = false, .after = kSame},

      // ---- Monster
      {.name = "MonsterRopeBasket", .mission = "Monster", .held = {"MonsterRope", "Basket"}, .first = "MonsterRope",
       .second = "Basket", .after = {"BasketRope"}, .flags = {"BasketUsed", "MonsterRopeUsed"},
       .progress = {"picked_item_BasketRope"}, .sounds = {SoundFx::Textile1}, .tutorialSteps = 1},

      // ---- Drug
      {.name = "TapeNylon", .mission = "Drug", .held = {"Tape", "Nylon"}, .first = "Tape", .second = "Nylon",
       .after = {"NylonTape"}, .progress = {"picked_item_NylonTape"}, .sounds = {SoundFx::Textile1}},
      {.name = "WatersTowell", .mission = "Drug", .held = {"Waters", "Towell"}, .first = "Waters", .second = "Towell",
       .after = {"Waters", "TowellWet"}, .progress = {"picked_item_TowellWet"}, .sounds = {SoundFx::WaterDrip}},
      {.name = "WatersTowellWet", .mission = "Drug", .held = {"Waters", "TowellWet"}, .first = "Waters",
       .second = "TowellWet", .after = kSame, .shouts = {"already.wet"}},
      {.name = "VacuumCleanerBrush", .mission = "Drug", .held = {"VacuumCleaner", "Brush"}, .first = "VacuumCleaner",
       .second = "Brush", .after = {"VacuumCleaner"}, .flags = {"VacuumUnclogged"}, .progress = {"VacuumUnclogged"},
       .shouts = {"unclogged.vacuum"}, .sounds = {SoundFx::Textile1}},
      {.name = "AluminumFoilTape", .mission = "Drug", .held = {"AluminumFoil", "Tape"}, .first = "AluminumFoil",
       .second = "Tape", .after = kSame, .shouts = {"use.tape.with.aluminum"}},
      {.name = "CutterVacuumCleaner", .mission = "Drug", .held = {"Cutter", "VacuumCleaner"}, .first = "Cutter",
       .second = "VacuumCleaner", .after = kSame, .shouts = {"use.cutter.on.cleaner"}},
      {.name = "AluminumFoilRemoteControl", .mission = "Drug", .held = {"AluminumFoil", "RemoteControl"},
       .first = "AluminumFoil", .second = "RemoteControl", .flagsBefore = {"RemoteCoverOff"},
       .panelsBefore = {"RemoteControlModal"}, .after = kSame,
       .panelCalls = {"RemoteControlModal.Show", "RemoteControlModal.AddAluminumFoil"}, .open = {"RemoteControlModal"},
       .hides = true},
      {.name = "AluminumFoilRemoteControlCovered", .mission = "Drug", .held = {"AluminumFoil", "RemoteControl"},
       .first = "AluminumFoil", .second = "RemoteControl", .after = kSame, .shouts = {"need.to.remove.cover.first"},
       .closed = {"RemoteControlModal"}},
      {.name = "BatteriesRemoteControl", .mission = "Drug", .held = {"Batteries", "RemoteControl"},
       .first = "Batteries", .second = "RemoteControl", .flagsBefore = {"RemoteCoverOff"}, .after = kSame,
       .panelCalls = {"RemoteControlModal.Show", "RemoteControlModal.AddBatteries"}, .open = {"RemoteControlModal"},
       .hides = true},
      {.name = "BatteriesRemoteControlCovered", .mission = "Drug", .held = {"Batteries", "RemoteControl"},
       .first = "Batteries", .second = "RemoteControl", .after = kSame, .shouts = {"need.to.remove.cover.first"}},
      {.name = "CutterRemoteControl", .mission = "Drug", .held = {"Cutter", "RemoteControl"}, .first = "Cutter",
       .second = "RemoteControl", .panelsBefore = {"RemoteControlModal"}, .after = kSame,
       .panelCalls = {"RemoteControlModal.Show", "RemoteControlModal.RemoveCover"}, .open = {"RemoteControlModal"},
       .hides = true},
      {.name = "CasetteRecorder", .mission = "Drug", .held = {"Casette", "Recorder"}, .first = "Casette",
       .second = "Recorder", .panelsBefore = {"RecorderModal"}, .after = kSame,
       .panelCalls = {"RecorderModal.Show(Casette)"}, .open = {"RecorderModal"}, .hides = true},
      {.name = "CasetteBirdRecorder", .mission = "Drug", .held = {"CasetteBird", "Recorder"}, .first = "CasetteBird",
       .second = "Recorder", .after = kSame, .panelCalls = {"RecorderModal.Show(CasetteBird)"},
       .open = {"RecorderModal"}, .hides = true},
      {.name = "CasetteMusicElectronicRecorder", .mission = "Drug", .held = {"CasetteMusicElectronic", "Recorder"},
       .first = "CasetteMusicElectronic", .second = "Recorder", .after = kSame,
       .panelCalls = {"RecorderModal.Show(CasetteMusicElectronic)"}, .open = {"RecorderModal"}, .hides = true},
      {.name = "CasetteMusicRegularRecorder", .mission = "Drug", .held = {"CasetteMusicRegular", "Recorder"},
       .first = "CasetteMusicRegular", .second = "Recorder", .after = kSame,
       .panelCalls = {"RecorderModal.Show(CasetteMusicRegular)"}, .open = {"RecorderModal"}, .hides = true},
      {.name = "CasetteRecorderAfterTheBirds", .mission = "Drug", .held = {"Casette", "Recorder"},
       .first = "Casette", .second = "Recorder", .flagsBefore = {"GaveBirdsMusic"}, .after = kSame,
       .shouts = {"bird.sond.already.recorded"}, .closed = {"RecorderModal"}},
      {.name = "DrugOtherPair", .mission = "Drug", .held = {"Tape", "Brush"}, .first = "Tape", .second = "Brush",
       .handled = false, .after = kSame},

      // ---- Fire
      {.name = "PotatoesNails", .mission = "Fire", .held = {"Potatoes", "Nails"}, .first = "Potatoes",
       .second = "Nails", .panelsBefore = {"AlarmModal", "EvidenceModal", "PotatoModal"}, .after = {"Potatoes"},
       .flags = {"PotatoNailsUsed", "NailsUsed"}, .progress = {"PotatoNailsUsed"},
       .panelCalls = {"PotatoModal.Show"}, .open = {"PotatoModal"},
       .closed = {"AlarmModal", "EvidenceModal", "PrescriptionModal"}, .hides = true},
      {.name = "PotatoesCables", .mission = "Fire", .held = {"Potatoes", "Cables"}, .first = "Potatoes",
       .second = "Cables", .flagsBefore = {"PotatoNailsUsed"}, .panelsBefore = {"PrescriptionModal"},
       .after = {"Potatoes"}, .flags = {"PotatoCableUsed", "CablesUsed"}, .progress = {"PotatoCableUsed"},
       .panelCalls = {"PotatoModal.Show"}, .open = {"PotatoModal"}, .closed = {"PrescriptionModal"}, .hides = true},
      {.name = "PotatoesCablesBeforeTheNails", .mission = "Fire", .held = {"Potatoes", "Cables"}, .first = "Potatoes",
       .second = "Cables", .after = kSame, .notFlags = {"PotatoCableUsed", "CablesUsed"},
       .panelCalls = {"PotatoModal.Show"}, .open = {"PotatoModal"}, .hides = true,
       .later = {"need.something.to.hold.cables"}},
      {.name = "PotatoesFlashlight", .mission = "Fire", .held = {"Potatoes", "Flashlight"}, .first = "Potatoes",
       .second = "Flashlight", .after = {"Potatoes"}, .flags = {"PotatoFlashlightUsed", "FlashlightUsed"},
       .progress = {"PotatoFlashlightUsed"}, .panelCalls = {"PotatoModal.Show"}, .open = {"PotatoModal"},
       .hides = true},
      {.name = "PotatoesClockAsABattery", .mission = "Fire", .held = {"Potatoes", "Clock"}, .first = "Potatoes",
       .second = "Clock", .flagsBefore = {"PotatoNailsUsed", "PotatoCableUsed"}, .after = kSame,
       .shouts = {"use.potato.battery.on.clock"}},
      {.name = "PotatoesClockWithoutCables", .mission = "Fire", .held = {"Potatoes", "Clock"}, .first = "Potatoes",
       .second = "Clock", .flagsBefore = {"PotatoNailsUsed"}, .handled = false, .after = kSame},
      {.name = "FireAlarmZippo", .mission = "Fire", .held = {"FireAlarm", "Zippo"}, .first = "FireAlarm",
       .second = "Zippo", .panelsBefore = {"PotatoModal"}, .after = kSame, .flags = {"FireAlarmMelted"},
       .progress = {"FireAlarmMelted"}, .panelCalls = {"AlarmModal.Show({c})"}, .open = {"AlarmModal"},
       .closed = {"PotatoModal"}, .hides = true},
      {.name = "FireAlarmNailClippersNotMelted", .mission = "Fire", .held = {"FireAlarm", "NailClippers"},
       .first = "FireAlarm", .second = "NailClippers", .panelsBefore = {"PotatoModal"}, .after = kSame,
       .shouts = {"fire.alarm.not.melted"}, .closed = kFirePanels},
      {.name = "FireAlarmNailClippersAlreadyOpen", .mission = "Fire", .held = {"FireAlarm", "NailClippers"},
       .first = "FireAlarm", .second = "NailClippers", .flagsBefore = {"FireAlarmMelted", "FireAlarmOpen"},
       .after = kSame, .shouts = {"fire.alarm.already.open"}, .closed = kFirePanels},
      {.name = "FireAlarmNailClippers", .mission = "Fire", .held = {"FireAlarm", "NailClippers"},
       .first = "FireAlarm", .second = "NailClippers", .flagsBefore = {"FireAlarmMelted"},
       .panelsBefore = {"EvidenceModal"}, .after = kSame, .panelCalls = {"AlarmModal.Show({c})"},
       .open = {"AlarmModal"}, .closed = {"EvidenceModal"}, .hides = true},
      {.name = "PillsClamp", .mission = "Fire", .held = {"Pills", "Clamp"}, .first = "Pills", .second = "Clamp",
       .after = {"PillsOpen"}, .flags = {"ClampUsed", "PillsUsed"}, .progress = {"picked_item_PillsOpen"},
       .sounds = {SoundFx::Textile1}},
      {.name = "PrescriptionFlashlight", .mission = "Fire", .held = {"Prescription", "Flashlight"},
       .first = "Prescription", .second = "Flashlight", .after = kSame, .shouts = {"flashlight.should.be.on.batteries"}},
      {.name = "PanPotatoes", .mission = "Fire", .held = {"Pan", "Potatoes"}, .first = "Pan", .second = "Potatoes",
       .after = kSame, .shouts = {"use.pan.on.potatos"}},
      {.name = "PrescriptionFlashlightOn", .mission = "Fire", .held = {"Prescription", "FlashlightOn"},
       .first = "Prescription", .second = "FlashlightOn", .panelsBefore = {"AlarmModal"}, .after = {"Prescription"},
       .flags = {"FlashlightOnUsed"}, .progress = {"FlashlightOnUsed"}, .panelCalls = {"PrescriptionModal.Show"},
       .open = {"PrescriptionModal"}, .closed = {"AlarmModal"}, .hides = true},
      {.name = "PrescriptionThreeDGlasses", .mission = "Fire", .held = {"Prescription", "ThreeDGlasses"},
       .first = "Prescription", .second = "ThreeDGlasses", .after = {"Prescription"}, .flags = {"ThreeDGlassesUsed"},
       .progress = {"ThreeDGlassesUsed"}, .panelCalls = {"PrescriptionModal.Show"}, .open = {"PrescriptionModal"},
       .hides = true},
      {.name = "FireAlarmFork", .mission = "Fire", .held = {"FireAlarm", "Fork"}, .first = "FireAlarm",
       .second = "Fork", .after = kSame, .shouts = {"use.fork.on.alarm"}},
      {.name = "FireAlarmFlashlightOn", .mission = "Fire", .held = {"FireAlarm", "FlashlightOn"},
       .first = "FireAlarm", .second = "FlashlightOn", .after = kSame, .shouts = {"use.alarm.on.flashlight.on"}},
      {.name = "FireOtherPair", .mission = "Fire", .held = {"Pan", "Clock"}, .first = "Pan", .second = "Clock",
       .handled = false, .after = kSame},

      // ---- The handlers are tried whatever the mission.
      {.name = "WarPairInTheDogMission", .mission = "Dog", .held = {"Sickle", "RollCloth"}, .first = "Sickle",
       .second = "RollCloth", .after = {"SickleRollCloth"}, .progress = {"picked_item_SickleRollCloth"},
       .sounds = {SoundFx::Textile1}},
      {.name = "MonsterPairInTheFireMission", .mission = "Fire", .held = {"MonsterRope", "Basket"},
       .first = "MonsterRope", .second = "Basket", .after = {"BasketRope"}, .flags = {"BasketUsed"},
       .progress = {"picked_item_BasketRope"}, .sounds = {SoundFx::Textile1}, .tutorialSteps = 1},
  };
}

// Holds its own copy of the row, so it stays valid after the vector returned by Rows() is gone.
struct Param {
  Row row;
  bool reversed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Param.
// Without it a failure would print the raw bytes of the struct instead of, say, "JarTomato
// reversed".
void PrintTo(const Param& p, std::ostream* out) { *out << p.row.name << (p.reversed ? " reversed" : ""); }

// Turns each row into two parameters, plain and then reversed, so a handler that recognises a pair
// in only one order fails the second.
std::vector<Param> Params() {
  std::vector<Param> out;
  for (const Row& row : Rows()) {
    out.push_back({row, false});
    out.push_back({row, true});
  }
  return out;
}

// Replaces the first occurrence only and returns the text unchanged if there is none, which lets
// the test pass each expected call through it. In "AlarmModal.Show({c})" the mark is found at
// index 16 and its three characters give way to the combination.
std::string Replace(std::string s, const std::string& what, const std::string& with) {
  if (const size_t at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
  return s;
}

// Each parameter gets its own SetUp, so no items, flags or panels carry over from the row before.
class ItemOnItem : public InventoryTest, public ::testing::WithParamInterface<Param> {};

// Builds the state of the row, combines the pair once, then compares what was saved, what the grid
// shows, what the HUD was asked and which panels are up. At the end it lets time pass for delayed
// shouts.
TEST_P(ItemOnItem, HasTheOutcomeOfItsRow) {
  const Row& row = GetParam().row;
  const bool reversed = GetParam().reversed;
  // Replaces the Monster mission that SetUp started, and loads the dialogue script of the row's
  // mission.
  Play(row.mission);
  for (const std::string& item : row.held) grid->AddItem(item);
  for (const std::string& flag : row.flagsBefore) Tools::SetPrefBool(flag, true);
  // An assertion, not an expectation: if a panel could not be opened, a later check that it was
  // closed would pass for the wrong reason.
  for (const std::string& name : row.panelsBefore) ASSERT_NE(OpenTestPanel(name), nullptr);
  // The reversed run swaps the arguments of DoCombination only; the items keep their order in the
  // inventory, so the same `after` list applies to both runs.
  game::GridItem* a = Slot(reversed ? row.second : row.first);
  game::GridItem* b = Slot(reversed ? row.first : row.second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Taken before DoCombination, while both slots still hold the pair, and in the order of this
  // run. That makes "{c}" stand for a different text in the reversed run if the order matters to
  // GetCombination.
  const std::string combination = game::GridManager::GetCombination(*a, *b);

  EXPECT_EQ(grid->DoCombination(a, b), row.handled);

  // An unchanged row is compared with `held`, so the order must be intact as well as the contents.
  const StringList after = row.after == kSame ? row.held : row.after;
  // This is the saved list; the slots are checked separately below, because a merge has to update
  // both.
  EXPECT_EQ(ItemsManager::GetItems(), after);
  // SlotItems counts empty slots too, so a merge that takes two items and adds one must leave free
  // slots behind instead of removing them.
  EXPECT_EQ(SlotItems().size(), 15u) << "the grid keeps its size";
  for (const std::string& item : after) EXPECT_NE(Slot(item), nullptr) << item << " has a slot";
  // Only the listed names are looked at, here and in the next two loops, so a new flag or step
  // needs an entry in its row to be covered.
  for (const std::string& flag : row.flags) EXPECT_TRUE(Tools::GetPrefBool(flag)) << flag;
  for (const std::string& flag : row.notFlags) EXPECT_FALSE(Tools::GetPrefBool(flag)) << flag;
  for (const std::string& step : row.progress) EXPECT_TRUE(Tools::ContainsProgressPref(step)) << step;
  // The log is not cleared after the items are added, so adding them must not shout or play a
  // sound either.
  EXPECT_EQ(hud.shouts, row.shouts);
  EXPECT_EQ(hud.sounds, row.sounds);
  StringList calls;
  // The log holds the combination as text, so the mark has to be filled in before the lists can be
  // compared.
  for (const std::string& call : row.panelCalls) calls.push_back(Replace(call, "{c}", combination));
  EXPECT_EQ(PanelLog(), calls);
  // Exactly one: zero means that the panel did not open, and two that a second copy was put over
  // one already up. Destroyed and inactive panels are not counted.
  for (const std::string& name : row.open) EXPECT_EQ(OpenCount(name), 1) << name;
  for (const std::string& name : row.closed) EXPECT_EQ(OpenCount(name), 0) << name;
  // Compares in both directions, so a row with `hides` false fails if the inventory is closed with
  // sound.
  EXPECT_EQ(hud.Called("HideInventory(1)"), row.hides);
  EXPECT_EQ(hud.tutorialSteps, row.tutorialSteps);
  // The product of a merge is the last entry of `after`, so this is the announcement it would have
  // caused. In an unchanged row the last entry is an item added by the test itself, which must
  // come in unannounced as well.
  EXPECT_FALSE(hud.Called("ShowPickedItem(" + (after.empty() ? std::string() : after.back()) + ")"))
      << "merged items come in silently";

  // Drops the shouts already checked, so only delayed ones can appear below.
  hud.shouts.clear();
  // Brackets the delay from both sides: nothing may be shouted in the first 0.4 seconds, and by
  // 0.6 the shout must be there. Seconds rounds down to whole frames and adds one, so each wait
  // runs up to a frame long but not short.
  Seconds(0.4f);
  EXPECT_TRUE(hud.shouts.empty());
  Seconds(0.2f);
  // In rows without a delayed shout this checks that the handler left nothing pending.
  EXPECT_EQ(hud.shouts, row.later);
}

INSTANTIATE_TEST_SUITE_P(AllTables, ItemOnItem, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<Param>& p) {
                           // Uses an underscore where PrintTo has a space, since spaces are not
                           // allowed in test names. The reversed run of JarTomato is thus
                           // JarTomato_Reversed, which can be picked with a test filter.
                           return std::string(p.param.row.name) + (p.param.reversed ? "_Reversed" : "");
                         });

// The table checks read the store that the merge wrote to; this one reads it again after
// reopening, so the list, the flag and the progress step must all have reached the save directory.
TEST_F(InventoryTest, AMergeSurvivesARestartOfTheGame) {
  Play("Dog");
  grid->AddItem("Rubber");
  grid->AddItem("RollingPin");
  // Stops here if the merge was refused, because the checks after the restart would then say
  // nothing about saving.
  ASSERT_TRUE(grid->DoCombination(Slot("Rubber"), Slot("RollingPin")));
  // Unbound first so that nothing uses the store while the engine reopens it, then bound to the
  // one the engine now holds. SetUp follows the same order.
  game::Prefs::Bind(nullptr);  // what quitting and starting again does to the store
  engine().ReopenPrefs();
  game::Prefs::Bind(&engine().prefs());
  EXPECT_EQ(ItemsManager::GetItems(), StringList{"Plunger"});
  EXPECT_TRUE(Tools::GetPrefBool("RolllingPinUsed"));
  EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Plunger"));
}

// Covers a missing slot on either side. The result must be a plain false, as for a pair nobody
// takes, and without a shout, so the player hears no refusal when there was no second item.
// MonsterRope is a real half of a pair, so a handler that looks at one side only would be caught.
TEST_F(InventoryTest, NoHandlerTakesAMissingSlot) {
  grid->AddItem("MonsterRope");
  EXPECT_FALSE(grid->DoCombination(Slot("MonsterRope"), nullptr));
  EXPECT_FALSE(grid->DoCombination(nullptr, Slot("MonsterRope")));
  EXPECT_TRUE(hud.shouts.empty());
}

}  // namespace
