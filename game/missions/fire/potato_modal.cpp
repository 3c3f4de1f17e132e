/*
 * Runs the potato puzzle on saved flags, so the panel object holds no progress of its own. Each
 * Add method saves its step, takes the item from the inventory, shows the matching part and ends
 * in CheckForLight. That method gives the reward once all three part flags are set, whatever the
 * order in which they came. ReadState redraws the parts from the same flags, and OnShown checks
 * for the light again.
 */
#include "game/missions/fire/potato_modal.h"

#include "engine/core/object.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

bool Is(const char* key) { return Tools::GetPrefBool(key); }
void Set(const char* key) { Tools::SetPrefBool(key, true); }
// For steps that count towards the case's progress; plain Set saves a flag without adding weight.
void SetWithProgress(const char* key) {
  Set(key);
  Tools::AddProgressPref(key);
}

}  // namespace

// The parts are looked up before the base's Awake, so the pointers are in place for whatever it
// runs.
void PotatoModal::Awake() {
  gameObject().name = kName;
  nails_ = Part(nails);
  cables_ = Part(cables);
  flashlight_ = Part(flashlight);
  light_ = Part(light);
  FirePanel::Awake();
}

// The light has no flag here but is derived from the other three: nails and cables without the
// flashlight leave it hidden. Nothing is saved or handed out; that is left to CheckForLight.
void PotatoModal::ReadState() {
  const bool n = Is(PrefsKeysFire::PotatoNailsUsed);
  const bool c = Is(PrefsKeysFire::PotatoCableUsed);
  const bool f = Is(PrefsKeysFire::PotatoFlashlightUsed);
  SetVisible(nails_, n);
  SetVisible(cables_, c);
  SetVisible(flashlight_, f);
  SetVisible(light_, n && c && f);
}

void PotatoModal::OnShown() {
  FirePanel::OnShown();
  // A combination may just have put the last part in: after the presenter was cleared, so its
  // line is heard.
  CheckForLight();
}

void PotatoModal::AddNails() {
  SetWithProgress(PrefsKeysFire::PotatoNailsUsed);
  Set(PrefsKeysFire::NailsUsed);
  RoomLinks::RemoveItem(Fire::Nails);
  SetVisible(nails_, true);
  CheckForLight();
}

// The flashlight may go in before the nails or the cables; CheckForLight then simply returns until
// they follow.
void PotatoModal::AddFlashlight() {
  Set(PrefsKeysFire::PotatoFlashlightUsed);
  Set(PrefsKeysFire::FlashlightUsed);
  Tools::AddProgressPref(PrefsKeysFire::PotatoFlashlightUsed);
  SetVisible(flashlight_, true);
  RoomLinks::RemoveItem(Fire::Flashlight);
  CheckForLight();
}

void PotatoModal::AddCables() {
  // Cables need the nails first. The refusal comes before any flag is saved or item removed, so
  // the player keeps the cables and can try again.
  if (!Is(PrefsKeysFire::PotatoNailsUsed)) {
    RoomLinks::GameShout("need.something.to.hold.cables");
    return;
  }
  SetWithProgress(PrefsKeysFire::PotatoCableUsed);
  Set(PrefsKeysFire::CablesUsed);
  RoomLinks::RemoveItem(Fire::Cables);
  SetVisible(cables_, true);
  CheckForLight();
}

void PotatoModal::CheckForLight() {
  if (!Is(PrefsKeysFire::PotatoNailsUsed) || !Is(PrefsKeysFire::PotatoCableUsed) ||
      !Is(PrefsKeysFire::PotatoFlashlightUsed)) {
    return;
  }
  // Shown before the test for an earlier success, so the light also appears when the reward was
  // given long ago.
  SetVisible(light_, true);
  // Once: a reopened panel shows the light without handing out a second flashlight.
  if (Is(PrefsKeysFire::PotatoBatteryOn)) return;
  {
    Tools::SaveScope save;
    // PotatoBatteryOn is the guard tested above; it is saved before the items change hands, so a
    // later call stops there.
    Set(PrefsKeysFire::PotatoBatteryOn);
    Set(PrefsKeysFire::PotatoesUsed);
    Set(PrefsKeysFire::FlashlightUsed);
  }
  RoomLinks::GameShout("potato.worked");
  RoomLinks::RemoveItem(Fire::Potatoes);
  RoomLinks::AddItem(Fire::FlashlightOn, true, true);
}

// Only comments on the state and changes nothing. The full set is tested first, so the second
// branch means that just the flashlight is lacking. Flashlight and nails without cables reach the
// third; nails alone fall through to the last.
void PotatoModal::ClickPotato() {
  const bool f = Is(PrefsKeysFire::PotatoFlashlightUsed);
  const bool n = Is(PrefsKeysFire::PotatoNailsUsed);
  const bool c = Is(PrefsKeysFire::PotatoCableUsed);
  if (f && n && c) {
    RoomLinks::GameShout("flashlight.working");
  } else if (n && c) {
    RoomLinks::GameShout("missing.device");
  } else if (f && !c) {
    RoomLinks::GameShout("flashlight.missing.connection");
  } else {
    RoomLinks::GameShout("potato.modal.empty");
  }
}

void PotatoModal::Describe(eng::TypeBuilder<PotatoModal>& t) {
  DescribeFirePanel(t);
  t.Field("nails", &PotatoModal::nails)
      .Field("cables", &PotatoModal::cables)
      .Field("flashlight", &PotatoModal::flashlight)
      .Field("light", &PotatoModal::light)
      .Method("ClickPotato", &PotatoModal::ClickPotato)
      .Method("AddNails", &PotatoModal::AddNails)
      .Method("AddFlashlight", &PotatoModal::AddFlashlight)
      .Method("AddCables", &PotatoModal::AddCables)
      .Method("CheckForLight", &PotatoModal::CheckForLight);
}

CASEWORK_COMPONENT(PotatoModal);

}  // namespace game
