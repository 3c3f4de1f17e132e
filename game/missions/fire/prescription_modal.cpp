/*
 * Lets the prescription be read once two saved flags are both set, one for the glasses and one for
 * the lit flashlight. ReadState draws the panel from them, and ShowRead switches it to the
 * readable look. SetRead saves the proof, which is a separate act: adding the glasses last only
 * reveals the text, and a tap, a reopening or the close then records it.
 */
#include "game/missions/fire/prescription_modal.h"

#include "engine/core/object.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

bool Glasses() { return Tools::GetPrefBool(PrefsKeysFire::ThreeDGlassesUsed); }
bool Light() { return Tools::GetPrefBool(PrefsKeysFire::FlashlightOnUsed); }

}  // namespace

void PrescriptionModal::Awake() {
  gameObject().name = kName;
  glasses_ = Part(glasses);
  redStain_ = Part(redStain);
  redStain2_ = Part(redStain2);
  white_ = Part(flashlightWhite);
  red_ = Part(flashlightRed);
  FirePanel::Awake();
}

// Starts from the stained, unlit look and then lays the saved state over it, so nothing from an
// earlier showing remains. With both flags set, the glasses shown first are hidden again by
// ShowRead; with light alone, the white beam lies over the stains.
void PrescriptionModal::ReadState() {
  SetVisible(glasses_, Glasses());
  SetVisible(redStain_, true);
  SetVisible(redStain2_, true);
  SetVisible(white_, false);
  SetVisible(red_, false);
  if (Glasses() && Light()) {
    ShowRead();
  } else if (Light()) {
    SetVisible(white_, true);
  }
}

void PrescriptionModal::OnShown() {
  FirePanel::OnShown();
  // A panel opened with both aids already in place counts as read at once, without a tap.
  if (!Glasses() || !Light()) return;
  SetRead();
  RoomLinks::GameShout("prescription.guilt.pills");
}

void PrescriptionModal::ShowRead() {
  SetVisible(red_, true);
  SetVisible(white_, false);
  SetVisible(redStain_, false);
  SetVisible(redStain2_, false);
  SetVisible(glasses_, false);
}

// May run many times, on taps, showings and closes, since it only sets the same two flags to true
// again.
void PrescriptionModal::SetRead() {
  Tools::SaveScope save;
  Tools::SetPrefBool(PrefsKeysFire::ReadPrescription, true);
  Tools::SetPrefBool(PrefsKeysFire::GuiltSumPrescription, true);
}

void PrescriptionModal::ClickPresctiption() {
  if (Glasses() && Light()) {
    SetRead();
    RoomLinks::GameShout("prescription.guilt.pills");
  } else if (Glasses()) {
    RoomLinks::GameShout("need.some.light");
  } else if (Light()) {
    RoomLinks::GameShout("need.some.color");
  } else {
    RoomLinks::GameShout("cant.read.text");
  }
}

void PrescriptionModal::AddFlashlight() {
  // Only the glasses are tested, because the flashlight's own flag is not saved until further down
  // and Light() could still be false here.
  if (Glasses()) {
    ShowRead();
    SetRead();
    RoomLinks::GameShout("prescription.guilt.pills");
  } else {
    SetVisible(white_, true);
  }
  Tools::SetPrefBool(PrefsKeysFire::FlashlightOnUsed, true);
  Tools::AddProgressPref(PrefsKeysFire::FlashlightOnUsed);
  RoomLinks::RemoveItem(Fire::FlashlightOn);
}

void PrescriptionModal::AddGlasses() {
  // Saved before the test below, so ReadState and ClosePrescription already count the glasses.
  Tools::SetPrefBool(PrefsKeysFire::ThreeDGlassesUsed, true);
  Tools::AddProgressPref(PrefsKeysFire::ThreeDGlassesUsed);
  if (Light()) {
    // Readable now; the reading itself waits for the next tap or the close.
    ShowRead();
  } else {
    SetVisible(glasses_, true);
  }
  RoomLinks::RemoveItem(Fire::ThreeDGlasses);
}

void PrescriptionModal::ClosePrescription() {
  // Catches the player who added the glasses last and closes without tapping the text; the proof
  // would otherwise not be saved here.
  if (Glasses() && Light()) SetRead();
  ClosePanel();
}

void PrescriptionModal::Describe(eng::TypeBuilder<PrescriptionModal>& t) {
  // Show and Close are registered by hand, because Close must lead to ClosePrescription and not
  // straight to ClosePanel.
  t.Method("Show", &PrescriptionModal::ShowPanel).Method("Close", &PrescriptionModal::ClosePrescription);
  t.Field("glasses", &PrescriptionModal::glasses)
      .Field("redStain", &PrescriptionModal::redStain)
      .Field("redStain2", &PrescriptionModal::redStain2)
      .Field("flashlightWhite", &PrescriptionModal::flashlightWhite)
      .Field("flashlightRed", &PrescriptionModal::flashlightRed)
      .Method("ClickPresctiption", &PrescriptionModal::ClickPresctiption)
      .Method("AddFlashlight", &PrescriptionModal::AddFlashlight)
      .Method("AddGlasses", &PrescriptionModal::AddGlasses);
}

CASEWORK_COMPONENT(PrescriptionModal);

}  // namespace game
