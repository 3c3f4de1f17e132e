/*
 * Moves proofs from the inventory to the table and counts them into the guilt total. A tap with an
 * item selected goes to DoCombination, which clears the selection and picks a handler by item id;
 * the handler checks its own condition and calls Lay, which stores the flag, takes the item, shows
 * the picture and ends in AddGuilt. Pictures, flags and lines are matched by position, proof n
 * being at index n - 1. While General::ActionsInactive is set, taps on the table and its proofs
 * are ignored and CanClose says no.
 */
#include "game/missions/fire/evidence_modal.h"

#include "engine/core/object.h"
#include "game/hud/hud.h"
#include "game/inventory/grid_item.h"
#include "game/missions/fire/fire_ending.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// The order here must match kProofFlags and the paths listed in Awake; moving an entry in just one
// of them pairs a proof with another's line or picture.
constexpr const char* kProofLines[5] = {"hit.proof1.pan", "hit.proof2.clock", "hit.proof3.alarm",
                                        "hit.proof4.prescription", "hit.proof5.pills"};
constexpr const char* kProofFlags[5] = {PrefsKeysFire::EvidencePan, PrefsKeysFire::EvidenceClock,
                                        PrefsKeysFire::EvidenceAlarm, PrefsKeysFire::EvidencePrescription,
                                        PrefsKeysFire::EvidencePills};

void Say(const char* key) { RoomLinks::RoomShout(key); }

}  // namespace

void EvidenceModal::Awake() {
  gameObject().name = kName;
  const std::string* paths[5] = {&proof1, &proof2, &proof3, &proof4, &proof5};
  for (int i = 0; i < 5; ++i) proofs_[i] = Part(*paths[i]);
  FirePanel::Awake();
}

void EvidenceModal::ReadState() {
  for (int i = 0; i < 5; ++i) SetVisible(proofs_[i], Tools::GetPrefBool(kProofFlags[i]));
}

void EvidenceModal::Show(std::string_view) { ShowTable(); }

void EvidenceModal::ShowTable() {
  // The pictures are read again at each showing, so they follow the stored flags and not what was
  // last drawn.
  OnShown();
  ReadState();
}

bool EvidenceModal::CanClose() const { return !General::ActionsInactive; }

void EvidenceModal::ClickTable() {
  if (General::ActionsInactive) return;
  if (GridItem* item = SceneHooks::SelectedItem(RoomLinks::Grid())) {
    DoCombination(*item);
    return;
  }
  Say("hit.evidence.table");
}

void EvidenceModal::DoCombination(GridItem& item) {
  // The id is taken first, so that the choice below no longer depends on the selection, which is
  // cleared next.
  const std::string id = RoomLinks::ItemIdOf(item);
  RoomLinks::HideSelectedItem();
  if (GridManager* grid = RoomLinks::Grid()) RoomLinks::ClearGridSelection(*grid);
  RoomLinks::UpdateMouseText("");
  if (id == Fire::Pan) {
    Pan();
  } else if (id == Fire::Clock) {
    Clock();
  } else if (id == Fire::Pills) {
    // Closed and opened tablets are two different items, so this refusal sits here; the alarm and
    // the prescription keep one id, and their handlers test a flag instead.
    Say("should.open.pills.first");
  } else if (id == Fire::PillsOpen) {
    Pills();
  } else if (id == Fire::FireAlarm) {
    Alarm();
  } else if (id == Fire::Prescription) {
    Prescription();
  } else {
    Say("does.not.work");
  }
}

void EvidenceModal::Lay(const char* evidenceFlag, const char* item, int proof, const char* shout) {
  // Once: a proof on the table is not laid again (its item is gone, but a damaged store or a
  // second table must not count it twice).
  if (Tools::GetPrefBool(evidenceFlag)) return;
  {
    // The proof's flag and its progress entry are written within one save scope.
    Tools::SaveScope save;
    Tools::SetPrefBool(evidenceFlag, true);
    Tools::AddProgressPref(evidenceFlag);
  }
  RoomLinks::RemoveItem(item);
  // Proofs count from 1 but the array from 0: the alarm, proof 3, is proofs_[2].
  SetVisible(proofs_[proof - 1], true);
  Say(shout);
  // This comes last because it may start the ending, by which time the flag is stored, the item
  // gone and the picture on.
  AddGuilt();
}

void EvidenceModal::Pan() {
  Tools::SetPrefBool(PrefsKeysFire::PanUsed, true);
  Lay(PrefsKeysFire::EvidencePan, Fire::Pan, 1, kProofLines[0]);
}

void EvidenceModal::Clock() {
  // The bedroom reads this flag to keep the clock hidden after it has left the inventory.
  Tools::SetPrefBool(PrefsKeysFire::ClockUsed, true);
  Lay(PrefsKeysFire::EvidenceClock, Fire::Clock, 2, kProofLines[1]);
}

void EvidenceModal::Alarm() {
  // AlarmModal::OpenCover sets this flag. On a refusal nothing is stored and the item stays in the
  // inventory.
  if (!Tools::GetPrefBool(PrefsKeysFire::GuiltSumFire)) {
    Say("should.open.alarm.first");
    return;
  }
  Tools::SetPrefBool(PrefsKeysFire::FireAlarmUsed, true);
  Lay(PrefsKeysFire::EvidenceAlarm, Fire::FireAlarm, 3, kProofLines[2]);
}

void EvidenceModal::Prescription() {
  // As with the alarm, the test comes before any flag is written, so an unread prescription can be
  // tried again later.
  if (!Tools::GetPrefBool(PrefsKeysFire::GuiltSumPrescription)) {
    Say("should.read.prescription.first");
    return;
  }
  Tools::SetPrefBool(PrefsKeysFire::PrescriptionUsed, true);
  Lay(PrefsKeysFire::EvidencePrescription, Fire::Prescription, 4, kProofLines[3]);
}

// Unlike the other four this one sets no separate used flag, only the evidence flag inside Lay.
void EvidenceModal::Pills() { Lay(PrefsKeysFire::EvidencePills, Fire::PillsOpen, 5, kProofLines[4]); }

void EvidenceModal::AddGuilt() {
  // A count that was never stored reads as 0, so the first proof makes it 1.
  const int old = Tools::GetPrefInt(PrefsKeysFire::Guilt, 0);
  Tools::SetPrefInt(PrefsKeysFire::Guilt, old + 1);
  if (HUD* hud = HUD::Existing()) hud->UpdateGuiltUI();
  // The test is for equality, so the ending begins on the proof that reaches the total and not on
  // a count beyond it.
  if (old + 1 == FireEnding::kProofs) FireEnding::Begin();
}

void EvidenceModal::ClickItem(int i) {
  // The range check keeps i - 1 inside the table of five lines, as ClickItem can be called with
  // any number.
  if (General::ActionsInactive || i < 1 || i > 5) return;
  Say(kProofLines[i - 1]);
}

void EvidenceModal::Describe(eng::TypeBuilder<EvidenceModal>& t) {
  // The bound Show is the version without an argument; the override that takes a combination leads
  // to the same place.
  t.Method("Show", &EvidenceModal::ShowTable).Method("Close", &EvidenceModal::ClosePanel);
  t.Field("proof1", &EvidenceModal::proof1)
      .Field("proof2", &EvidenceModal::proof2)
      .Field("proof3", &EvidenceModal::proof3)
      .Field("proof4", &EvidenceModal::proof4)
      .Field("proof5", &EvidenceModal::proof5)
      .Method("ClickTable", &EvidenceModal::ClickTable)
      .Method("ClickItem", &EvidenceModal::ClickItem)
      .Method("ClickItem1", &EvidenceModal::ClickItem1)
      .Method("ClickItem2", &EvidenceModal::ClickItem2)
      .Method("ClickItem3", &EvidenceModal::ClickItem3)
      .Method("ClickItem4", &EvidenceModal::ClickItem4)
      .Method("ClickItem5", &EvidenceModal::ClickItem5)
      .Method("Pan", &EvidenceModal::Pan)
      .Method("Clock", &EvidenceModal::Clock)
      .Method("Alarm", &EvidenceModal::Alarm)
      .Method("Prescription", &EvidenceModal::Prescription)
      .Method("Pills", &EvidenceModal::Pills)
      .Method("AddGuilt", &EvidenceModal::AddGuilt);
}

CASEWORK_COMPONENT(EvidenceModal);

}  // namespace game
