/*
 * Two saved flags, melted and open, decide which cover picture the panel draws and what each
 * action answers. A combination handed to Show is matched against the two pairs known here and
 * runs either the heating or the cutting step, while a tap only speaks a line for the current
 * state. Heating has to come first, because cutting refuses until the melted flag is set.
 */
#include "game/missions/fire/alarm_modal.h"

#include "engine/core/object.h"
#include "game/missions/fire/fire_names.h"
#include "game/missions/fire/prefs_keys_fire.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

bool Melted() { return Tools::GetPrefBool(PrefsKeysFire::FireAlarmMelted); }
bool Open() { return Tools::GetPrefBool(PrefsKeysFire::FireAlarmOpen); }

}  // namespace

void AlarmModal::Awake() {
  gameObject().name = kName;
  // ReadState works on these two pointers, so they are filled before the base class takes over.
  cover1_ = Part(cover1);
  cover2_ = Part(cover2);
  FirePanel::Awake();
}

void AlarmModal::ReadState() {
  // At most one cover is visible: the intact one with neither flag set, the melted one with only
  // the melted flag, and none once the alarm is open.
  SetVisible(cover1_, !Open() && !Melted());
  SetVisible(cover2_, !Open() && Melted());
}

// A combination that matches neither pair still shows the panel and changes nothing else.
void AlarmModal::Show(std::string_view combination) {
  ShowPanel();
  if (RoomLinks::CombinationEquals(combination, Fire::Zippo, Fire::FireAlarm)) {
    HeatCover();
  } else if (RoomLinks::CombinationEquals(combination, Fire::NailClippers, Fire::FireAlarm)) {
    OpenCover();
  }
}

void AlarmModal::HeatCover() {
  {
    Tools::SaveScope save;
    Tools::SetPrefBool(PrefsKeysFire::FireAlarmMelted, true);
    Tools::AddProgressPref(PrefsKeysFire::FireAlarmMelted);
    Tools::SetPrefBool(PrefsKeysFire::ZippoUsed, true);
  }
  RoomLinks::RemoveItem(Fire::Zippo);
  // On an alarm that is already open both covers stay hidden.
  if (!Open()) {
    SetVisible(cover1_, false);
    SetVisible(cover2_, true);
  }
  RoomLinks::GameShout("fire.alarm.melted");
}

void AlarmModal::OpenCover() {
  if (!Melted()) {
    RoomLinks::GameShout("fire.alarm.not.melted");
    return;
  }
  if (Open()) {
    RoomLinks::GameShout("fire.alarm.already.open");
    return;
  }
  {
    Tools::SaveScope save;
    // The clippers go once both their jobs are done (the passage box is the other one).
    if (Tools::GetPrefBool(PrefsKeysFire::PassageBoxOpen)) Tools::SetPrefBool(PrefsKeysFire::NailClippersUsed, true);
    Tools::SetPrefBool(PrefsKeysFire::FireAlarmOpen, true);
    Tools::AddProgressPref(PrefsKeysFire::FireAlarmOpen);
    // EvidenceModal::Alarm refuses to lay the alarm on the table until this flag is set.
    Tools::SetPrefBool(PrefsKeysFire::GuiltSumFire, true);
  }
  // With the passage box still closed the clippers stay in the inventory, as they are needed
  // there.
  if (Tools::GetPrefBool(PrefsKeysFire::PassageBoxOpen)) RoomLinks::RemoveItem(Fire::NailClippers);
  SetVisible(cover1_, false);
  SetVisible(cover2_, false);
  RoomLinks::GameShout("fire.alarm.open");
}

void AlarmModal::ClickAlarm() {
  if (Open()) {
    RoomLinks::GameShout("fire.alarm.open");
  } else if (Melted()) {
    RoomLinks::GameShout("fire.alarm.melted");
  } else {
    RoomLinks::GameShout("fire.alarm.stuck");
  }
}

void AlarmModal::Describe(eng::TypeBuilder<AlarmModal>& t) {
  DescribeFirePanel(t);
  t.Field("cover1", &AlarmModal::cover1)
      .Field("cover2", &AlarmModal::cover2)
      .Method("ClickAlarm", &AlarmModal::ClickAlarm)
      .Method("HeatCover", &AlarmModal::HeatCover)
      .Method("OpenCover", &AlarmModal::OpenCover);
}

CASEWORK_COMPONENT(AlarmModal);

}  // namespace game
