// Item on item in the Fire mission, tested in the order of the mission's table.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"

namespace game {
namespace {

void OpenPotato() { InventoryPanels::Open("PotatoModal", "Prefabs/Fire/PotatoModal"); }
void OpenPrescription() { InventoryPanels::Open("PrescriptionModal", "Prefabs/Fire/PrescriptionModal"); }
void OpenAlarm(const std::string& combination) {
  InventoryPanels::OpenWith("AlarmModal", "Prefabs/Fire/AlarmModal", combination);
}

}  // namespace

// Finds the first matching pair and returns true once it is handled, even if the only outcome is a
// shout; false lets other cases try it. Branches that open a panel first close the Fire panels and
// record their flags, so the new panel starts from the updated state.
bool GridManager::DoFireItemsCombinations(const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  if (is("Potatoes", "Nails")) {
    InventoryPanels::CloseFirePanels();
    FlagAndProgress("PotatoNailsUsed");
    Flag("NailsUsed");
    // Only the added part is used up; the Potatoes stay in the grid for the next parts.
    RemoveItem("Nails");
    OpenPotato();
  } else if (is("Potatoes", "Cables")) {
    InventoryPanels::CloseFirePanels();
    // Order matters for the cables: with PotatoNailsUsed unset, no flag is set and the Cables
    // stay, so the player can try again after the nails. The potato panel opens either way.
    if (IsFlag("PotatoNailsUsed")) {
      FlagAndProgress("PotatoCableUsed");
      Flag("CablesUsed");
      RemoveItem("Cables");
    } else {
      ScheduleDelayedShout();  // after the panel is up: the cables need the nails first
    }
    OpenPotato();
  } else if (is("Potatoes", "Flashlight")) {
    InventoryPanels::CloseFirePanels();
    FlagAndProgress("PotatoFlashlightUsed");
    Flag("FlashlightUsed");
    RemoveItem("Flashlight");
    OpenPotato();
  } else if (is("Potatoes", "Clock")) {
    // Both parts must already be in place. With the nails used but not the cables, this returns
    // false, so the pair counts as not handled here and gets no shout from this branch.
    if (!IsFlag("PotatoNailsUsed") || !IsFlag("PotatoCableUsed")) return false;
    Shout("use.potato.battery.on.clock");
  } else if (is("FireAlarm", "Zippo")) {
    InventoryPanels::CloseFirePanels();
    FlagAndProgress("FireAlarmMelted");
    // The panel receives the combination string itself, which tells it which item was used on the
    // alarm; the Zippo is not removed here.
    OpenAlarm(c);
  } else if (is("FireAlarm", "NailClippers")) {
    InventoryPanels::CloseFirePanels();
    // The alarm goes through three states: not melted gives one shout, melted and already open
    // gives another, and only melted but still closed opens the panel. The open panels have been
    // closed in all three.
    if (!IsFlag("FireAlarmMelted")) {
      Shout("fire.alarm.not.melted");
    } else if (IsFlag("FireAlarmOpen")) {
      Shout("fire.alarm.already.open");
    } else {
      OpenAlarm(c);  // the panel opens the cover and takes the clippers
    }
  } else if (is("Pills", "Clamp")) {
    Sound(SoundFx::Textile1);
    // The ingredients are removed first so that a full list still has room for PillsOpen.
    RemoveItem("Clamp");
    RemoveItem("Pills");
    Flag("ClampUsed");
    Flag("PillsUsed");
    AddSilently(*this, "PillsOpen");
  } else if (is("Prescription", "Flashlight")) {
    Shout("flashlight.should.be.on.batteries");
  } else if (is("Pan", "Potatoes")) {
    Shout("use.pan.on.potatos");
  } else if (is("Prescription", "FlashlightOn")) {
    InventoryPanels::CloseFirePanels();
    FlagAndProgress("FlashlightOnUsed");
    // The light is used up but the Prescription stays, so it can still be combined with the
    // ThreeDGlasses, in either order.
    RemoveItem("FlashlightOn");
    OpenPrescription();
  } else if (is("Prescription", "ThreeDGlasses")) {
    InventoryPanels::CloseFirePanels();
    FlagAndProgress("ThreeDGlassesUsed");
    RemoveItem("ThreeDGlasses");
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
