// Item on item in the Fire case, tested in the order of the case's table.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_panels.h"

namespace game {
namespace {

void OpenPotato() { InventoryPanels::Open("PotatoModal", "Prefabs/Fire/PotatoModal"); }
void OpenPrescription() { InventoryPanels::Open("PrescriptionModal", "Prefabs/Fire/PrescriptionModal"); }
void OpenAlarm(const std::string& combination) {
  InventoryPanels::OpenWith("AlarmModal", "Prefabs/Fire/AlarmModal", combination);
}

}  // namespace

bool DoFireItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  if (is("Potatoes", "Nails")) {
    FirePanels::CloseFirePanels();
    FlagAndProgress("PotatoNailsUsed");
    Flag("NailsUsed");
    grid.RemoveItem("Nails");
    OpenPotato();
  } else if (is("Potatoes", "Cables")) {
    FirePanels::CloseFirePanels();
    if (IsFlag("PotatoNailsUsed")) {
      FlagAndProgress("PotatoCableUsed");
      Flag("CablesUsed");
      grid.RemoveItem("Cables");
    } else {
      grid.ScheduleDelayedShout();  // after the panel is up: the cables need the nails first
    }
    OpenPotato();
  } else if (is("Potatoes", "Flashlight")) {
    FirePanels::CloseFirePanels();
    FlagAndProgress("PotatoFlashlightUsed");
    Flag("FlashlightUsed");
    grid.RemoveItem("Flashlight");
    OpenPotato();
  } else if (is("Potatoes", "Clock")) {
    if (!IsFlag("PotatoNailsUsed") || !IsFlag("PotatoCableUsed")) return false;
    Shout("use.potato.battery.on.clock");
  } else if (is("FireAlarm", "Zippo")) {
    FirePanels::CloseFirePanels();
    FlagAndProgress("FireAlarmMelted");
    OpenAlarm(c);
  } else if (is("FireAlarm", "NailClippers")) {
    FirePanels::CloseFirePanels();
    if (!IsFlag("FireAlarmMelted")) {
      Shout("fire.alarm.not.melted");
    } else if (IsFlag("FireAlarmOpen")) {
      Shout("fire.alarm.already.open");
    } else {
      OpenAlarm(c);  // the panel opens the cover and takes the clippers
    }
  } else if (is("Pills", "Clamp")) {
    Sound(SoundFx::Textile1);
    grid.RemoveItem("Clamp");
    grid.RemoveItem("Pills");
    Flag("ClampUsed");
    Flag("PillsUsed");
    AddSilently(grid, "PillsOpen");
  } else if (is("Prescription", "Flashlight")) {
    Shout("flashlight.should.be.on.batteries");
  } else if (is("Pan", "Potatoes")) {
    Shout("use.pan.on.potatos");
  } else if (is("Prescription", "FlashlightOn")) {
    FirePanels::CloseFirePanels();
    FlagAndProgress("FlashlightOnUsed");
    grid.RemoveItem("FlashlightOn");
    OpenPrescription();
  } else if (is("Prescription", "ThreeDGlasses")) {
    FirePanels::CloseFirePanels();
    FlagAndProgress("ThreeDGlassesUsed");
    grid.RemoveItem("ThreeDGlasses");
    OpenPrescription();
  } else if (is("FireAlarm", "Fork")) {
    Shout("use.fork.on.alarm");
  } else if (is("FireAlarm", "FlashlightOn")) {
    Shout("use.alarm.on.flashlight.on");
  } else {
    return false;
  }
  return true;
}

}  // namespace game
