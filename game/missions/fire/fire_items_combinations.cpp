// Item on item in the Fire case, tested in the order of the case's table.
#include "game/inventory/combinations.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_panels.h"
#include "game/inventory/item_steps.h"
#include "game/missions/fire/fire_case.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/fire_panels.h"
#include "game/missions/fire/prefs_keys_fire.h"

namespace game {
namespace {

void OpenPotato() { InventoryPanels::Open("PotatoModal", "Prefabs/Fire/PotatoModal"); }
void OpenPrescription() { InventoryPanels::Open("PrescriptionModal", "Prefabs/Fire/PrescriptionModal"); }
// Unlike the other two panels, this one is given the pair, since both the Zippo and the
// NailClippers lead to it.
void OpenAlarm(const std::string& combination) {
  InventoryPanels::OpenWith("AlarmModal", "Prefabs/Fire/AlarmModal", combination);
}

}  // namespace

// The first matching branch wins. True means the pair was dealt with, even if only by a spoken
// line; false leaves it to the caller as not being one of this case's.
bool DoFireItemsCombinations(GridManager& grid, const std::string& c) {
  using namespace ItemSteps;
  const auto is = [&c](const char* a, const char* b) { return Combinations::Equals(c, a, b); };
  if (is(Fire::Potatoes, Fire::Nails)) {
    // Any Fire panel still up is destroyed first, so a potato panel already showing is replaced.
    // The flags are written before the new one opens, so they are already current for it.
    FirePanels::CloseFirePanels();
    FlagAndProgress(PrefsKeysFire::PotatoNailsUsed);
    Flag(PrefsKeysFire::NailsUsed);
    grid.RemoveItem(Fire::Nails);
    OpenPotato();
  } else if (is(Fire::Potatoes, Fire::Cables)) {
    FirePanels::CloseFirePanels();
    // Without the nails, the cables stay in the inventory and no flag is set, so the player can
    // try again later. The panel opens either way.
    if (IsFlag(PrefsKeysFire::PotatoNailsUsed)) {
      FlagAndProgress(PrefsKeysFire::PotatoCableUsed);
      Flag(PrefsKeysFire::CablesUsed);
      grid.RemoveItem(Fire::Cables);
    } else {
      grid.ScheduleDelayedShout();  // after the panel is up: the cables need the nails first
    }
    OpenPotato();
  } else if (is(Fire::Potatoes, Fire::Flashlight)) {
    FirePanels::CloseFirePanels();
    FlagAndProgress(PrefsKeysFire::PotatoFlashlightUsed);
    Flag(PrefsKeysFire::FlashlightUsed);
    grid.RemoveItem(Fire::Flashlight);
    OpenPotato();
  } else if (is(Fire::Potatoes, Fire::Clock)) {
    // Until both nails and cables are in, this pair counts as unknown and the caller gets false.
    if (!IsFlag(PrefsKeysFire::PotatoNailsUsed) || !IsFlag(PrefsKeysFire::PotatoCableUsed)) return false;
    Shout("use.potato.battery.on.clock");
  } else if (is(Fire::FireAlarm, Fire::Zippo)) {
    FirePanels::CloseFirePanels();
    // This flag is what lets the clippers work in the next branch. The Zippo is not removed from
    // the inventory.
    FlagAndProgress(PrefsKeysFire::FireAlarmMelted);
    OpenAlarm(c);
  } else if (is(Fire::FireAlarm, Fire::NailClippers)) {
    // The panels close before the state is tested, so an open one goes even when only a line
    // follows.
    FirePanels::CloseFirePanels();
    if (!IsFlag(PrefsKeysFire::FireAlarmMelted)) {
      Shout("fire.alarm.not.melted");
    } else if (IsFlag(PrefsKeysFire::FireAlarmOpen)) {
      Shout("fire.alarm.already.open");
    } else {
      OpenAlarm(c);  // the panel opens the cover and takes the clippers
    }
  } else if (is(Fire::Pills, Fire::Clamp)) {
    Sound(SoundFx::Textile1);
    // Two items go and one comes back: PillsOpen is the form the evidence table accepts.
    grid.RemoveItem(Fire::Clamp);
    grid.RemoveItem(Fire::Pills);
    Flag(PrefsKeysFire::ClampUsed);
    Flag(PrefsKeysFire::PillsUsed);
    AddSilently(grid, Fire::PillsOpen);
  } else if (is(Fire::Prescription, Fire::Flashlight)) {
    Shout("flashlight.should.be.on.batteries");
  } else if (is(Fire::Pan, Fire::Potatoes)) {
    Shout("use.pan.on.potatos");
  } else if (is(Fire::Prescription, Fire::FlashlightOn)) {
    // The lit flashlight and the glasses have separate flags, so they can be used on the
    // prescription in either order.
    FirePanels::CloseFirePanels();
    FlagAndProgress(PrefsKeysFire::FlashlightOnUsed);
    grid.RemoveItem(Fire::FlashlightOn);
    OpenPrescription();
  } else if (is(Fire::Prescription, Fire::ThreeDGlasses)) {
    FirePanels::CloseFirePanels();
    FlagAndProgress(PrefsKeysFire::ThreeDGlassesUsed);
    grid.RemoveItem(Fire::ThreeDGlasses);
    OpenPrescription();
  } else if (is(Fire::FireAlarm, Fire::Fork)) {
    Shout("use.fork.on.alarm");
  } else if (is(Fire::FireAlarm, Fire::FlashlightOn)) {
    Shout("use.alarm.on.flashlight.on");
  } else {
    return false;
  }
  return true;
}

}  // namespace game
