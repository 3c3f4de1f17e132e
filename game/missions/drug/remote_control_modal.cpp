/*
 * Runs the close-up of the air conditioner's remote: its cover comes off, batteries and foil go
 * in, and then its buttons change the mode, temperature and fan speed. All of these are saved
 * values, which ReadState and SetupControl turn into icons and text. Each setting button first
 * passes Accepts, which either speaks a refusal or clicks and lets the change through. Changes of
 * temperature are also passed on to the living room's own display, as is the state on closing.
 */
#include "game/missions/drug/remote_control_modal.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/missions/drug/drug_case.h"
#include "game/missions/drug/drug_extasis_living_manager.h"
#include "game/missions/drug/drug_names.h"
#include "game/missions/drug/drug_party_state.h"
#include "game/missions/drug/drug_room_tools.h"
#include "game/missions/drug/prefs_keys_drug.h"
#include "game/scene/room_links.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

bool Flag(const char* key) { return Tools::GetPrefBool(key); }
// The flag and its progress step share one key, so a single call records both.
void SetFlagAndProgress(const char* key) {
  Tools::SaveScope save;
  Tools::SetPrefBool(key, true);
  Tools::AddProgressPref(key);
}
int FanSpeed() { return Tools::GetPrefInt(PrefsKeysDrug::ACFanSpeed, 0); }

}  // namespace

void RemoteControlModal::Awake() {
  gameObject().name = kName;
  eng::GameObject* t = Part(temperatureObject);
  // May stay null when the part or its text is not found, so each use of it tests the pointer.
  temperature = t ? t->GetComponent<eng::Text>() : nullptr;
  heat = Part(heatObject);
  cold = Part(coldObject);
  fanSpeedLow = Part(fanSpeedLowObject);
  fanSpeedMed = Part(fanSpeedMedObject);
  fanSpeedHigh = Part(fanSpeedHighObject);
  cover = Part(coverObject);
  screw = Part(screwObject);
  batteries = Part(batteriesObject);
  aluminumFoil = Part(aluminumFoilObject);
  DrugPanel::Awake();
}

void RemoteControlModal::ReadState() {
  if (Flag(PrefsKeysDrug::RemoteControlOn)) {
    // The display lights up only once the remote has been switched on; before that the icons are
    // hidden and the temperature is blank.
    SetupControl();
  } else {
    for (eng::GameObject* icon : {fanSpeedLow, fanSpeedMed, fanSpeedHigh, heat, cold}) SetVisible(icon, false);
    if (temperature) temperature->text.clear();
  }
  if (Flag(PrefsKeysDrug::RemoteCoverOff)) {
    SetVisible(screw, false);
    SetVisible(cover, false);
  }
  ShowCompartment();
}

void RemoteControlModal::ShowCompartment() {
  SetVisible(batteries, Flag(PrefsKeysDrug::BatteriesUsed));
  SetVisible(aluminumFoil, Flag(PrefsKeysDrug::AluminumFoilUsed));
}

void RemoteControlModal::SetupControl() {
  const bool heating = Flag(PrefsKeysDrug::ACColdModeOff);
  SetVisible(heat, heating);
  SetVisible(cold, !heating);
  if (temperature) temperature->text = std::to_string(DrugParty::ACTemp());
  const int speed = FanSpeed();
  // Exactly one icon shows for speeds 0 to 2; any other value would show none.
  SetVisible(fanSpeedLow, speed == 0);
  SetVisible(fanSpeedMed, speed == 1);
  SetVisible(fanSpeedHigh, speed == 2);
}

// ---- the compartment

void RemoteControlModal::RemoveCover() {
  DrugRoomTools::Sound(SoundFx::OpenCasette);
  SetVisible(cover, false);
  SetFlagAndProgress(PrefsKeysDrug::RemoteCoverOff);
  DrugRoomTools::Sound(SoundFx::PlasticOpen);
  SetVisible(screw, false);
  ShowCompartment();
  // The cutter goes once both its jobs are done: the screw, and the kitchen's hose.
  if (Flag(PrefsKeysDrug::CutterUsed)) RoomLinks::RemoveItem(Drug::Cutter);
}

// Called after either part goes in, so batteries and foil may come in any order. The first call
// finds the other flag missing and returns; the second switches the remote on and draws its
// display.
void RemoteControlModal::SwitchOnIfReady() {
  if (!Flag(PrefsKeysDrug::BatteriesUsed) || !Flag(PrefsKeysDrug::AluminumFoilUsed)) return;
  Tools::SetPrefBool(PrefsKeysDrug::RemoteControlOn, true);
  SetupControl();
}

void RemoteControlModal::AddBatteries() {
  SetVisible(batteries, true);
  // The flag must be set before SwitchOnIfReady, which reads the flags and not what is visible.
  SetFlagAndProgress(PrefsKeysDrug::BatteriesUsed);
  RoomLinks::RemoveItem(Drug::Batteries);
  DrugRoomTools::Sound(SoundFx::MetalMechanism3);
  SwitchOnIfReady();
}

void RemoteControlModal::AddAluminumFoil() {
  SetVisible(aluminumFoil, true);
  SetFlagAndProgress(PrefsKeysDrug::AluminumFoilUsed);
  RoomLinks::RemoveItem(Drug::AluminumFoil);
  DrugRoomTools::Sound(SoundFx::Textile3);
  SwitchOnIfReady();
}

// ---- the buttons

bool RemoteControlModal::Accepts(Button button) const {
  // Silences the last refusal before a new one may speak. The tests then run from the button's own
  // limit to the parts and the room, and the first that fails gives the reason. The click sounds
  // only when all have passed.
  DrugRoomTools::StopVoiceOvers();
  if (button == Button::Mode) {
    // Heating is final: once it is on, the mode button is refused, so nothing in this panel goes
    // back to cooling.
    if (Flag(PrefsKeysDrug::ACColdModeOff)) {
      RoomLinks::GameShout("should.leave.AC.mode");
      return false;
    }
  } else if (DrugParty::ACTemp() > kHotAbove) {
    RoomLinks::GameShout("should.leave.AC.temp");
    // Above the limit plus, less and speed are all refused, but less is the one that does not
    // count the step.
    if (button != Button::Less) Tools::AddProgressPref(PrefsKeysDrug::HighTempAC);
    return false;
  }
  if (!Flag(PrefsKeysDrug::BatteriesUsed)) {
    RoomLinks::GameShout("hit.remote.no.batteries");
    return false;
  }
  if (!Flag(PrefsKeysDrug::AluminumFoilUsed)) {
    RoomLinks::GameShout("batteries.too.small");
    return false;
  }
  if (!InScene(DrugScenes::DrugExtasisLiving)) {
    RoomLinks::GameShout("should.use.remote.in.house.living");
    return false;
  }
  DrugRoomTools::Sound(SoundFx::ACButton);
  return true;
}

void RemoteControlModal::ClickPlus() {
  if (!Accepts(Button::Plus)) return;
  // From the default 19, the eighth press gives 27, the first value above 26. Accepts refuses the
  // next press, so plus cannot go beyond 27.
  const int next = DrugParty::ACTemp() + 1;
  Tools::SaveScope save;
  Tools::SetPrefInt(PrefsKeysDrug::ACTemp, next);
  if (next > kHotAbove) {
    // The step is "raised above 26": reached the moment it is, not only by a refused press.
    Tools::AddProgressPref(PrefsKeysDrug::HighTempAC);
    RoomLinks::GameShout("progress.extasis.kill.AC.temp");
  }
  if (temperature) temperature->text = std::to_string(next);
  RefreshRoomDisplay();
}

void RemoteControlModal::ClickLess() {
  if (!Accepts(Button::Less)) return;
  const int now = DrugParty::ACTemp();
  // At the lowest temperature the press still clicks, since Accepts has already played the sound,
  // but nothing is saved or redrawn.
  if (now <= kMinTemp) return;
  Tools::SetPrefInt(PrefsKeysDrug::ACTemp, now - 1);
  if (temperature) temperature->text = std::to_string(now - 1);
  RefreshRoomDisplay();
}

void RemoteControlModal::ClickMode() {
  if (!Accepts(Button::Mode)) return;
  // Only heating can result here, so the icons are set directly instead of through SetupControl.
  SetVisible(heat, true);
  SetVisible(cold, false);
  {
    Tools::SaveScope save;
    Tools::AddProgressPref(PrefsKeysDrug::ModeHot);
    Tools::SetPrefBool(PrefsKeysDrug::ACColdModeOff, true);
  }
  RoomLinks::GameShout("progress.extasis.kill.AC.mode");
}

void RemoteControlModal::ClickSpeed() {
  if (!Accepts(Button::Speed)) return;
  // Steps low, medium, high and round again: from 2, (2 + 1) % 3 gives 0.
  Tools::SetPrefInt(PrefsKeysDrug::ACFanSpeed, (FanSpeed() + 1) % 3);
  SetupControl();
}

void RemoteControlModal::ClickPower() {
  // Power only closes the panel; the saved mode, temperature and speed stay as they are.
  DrugRoomTools::Sound(SoundFx::ACButton);
  ClosePanel();
}

void RemoteControlModal::ClickRemote() {
  DrugRoomTools::StopVoiceOvers();
  // Names the first thing still missing, in the order the player must deal with them: cover,
  // batteries, foil.
  if (!Flag(PrefsKeysDrug::RemoteCoverOff)) {
    RoomLinks::GameShout("remote.cover.closed");
  } else if (!Flag(PrefsKeysDrug::BatteriesUsed)) {
    RoomLinks::GameShout("hit.remote.no.batteries");
  } else if (!Flag(PrefsKeysDrug::AluminumFoilUsed)) {
    RoomLinks::GameShout("batteries.too.small");
  } else {
    RoomLinks::GameShout("remote.should.work");
  }
}

// Tapping the screw only brings a remark; RemoveCover is what hides it.
void RemoteControlModal::ClickScrew() { RoomLinks::GameShout("hit.remote.screw"); }

// Brings the room up to date on closing, which also covers a change of mode, as ClickMode does not
// refresh the room itself.
void RemoteControlModal::BeforeClose() { RefreshRoomDisplay(); }

void RemoteControlModal::RefreshRoomDisplay() {
  // The panel can be open in other rooms too, so a missing manager is normal and simply means
  // there is no display to update.
  if (eng::GameObject* room = world().Find("DrugExtasisLivingManager")) {
    if (auto* living = room->GetComponent<DrugExtasisLivingManager>()) living->UpdateTemp();
  }
}

void RemoteControlModal::Describe(eng::TypeBuilder<RemoteControlModal>& t) {
  using M = RemoteControlModal;
  // The cast fixes which Show is registered: the one without arguments.
  t.Method("Show", static_cast<void (PuzzlePanel::*)()>(&PuzzlePanel::Show));
  t.Method("Close", &M::ClosePanel);
  t.Field("temperatureObject", &M::temperatureObject)
      .Field("heatObject", &M::heatObject)
      .Field("coldObject", &M::coldObject)
      .Field("fanSpeedLowObject", &M::fanSpeedLowObject)
      .Field("fanSpeedMedObject", &M::fanSpeedMedObject)
      .Field("fanSpeedHighObject", &M::fanSpeedHighObject)
      .Field("coverObject", &M::coverObject)
      .Field("screwObject", &M::screwObject)
      .Field("batteriesObject", &M::batteriesObject)
      .Field("aluminumFoilObject", &M::aluminumFoilObject)
      .Method("RemoveCover", &M::RemoveCover)
      .Method("AddBatteries", &M::AddBatteries)
      .Method("AddAluminumFoil", &M::AddAluminumFoil)
      .Method("ClickPlus", &M::ClickPlus)
      .Method("ClickLess", &M::ClickLess)
      .Method("ClickMode", &M::ClickMode)
      .Method("ClickSpeed", &M::ClickSpeed)
      .Method("ClickPower", &M::ClickPower)
      .Method("ClickRemote", &M::ClickRemote)
      .Method("ClickScrew", &M::ClickScrew)
      .Method("ClickCover", &M::ClickCover);
}

CASEWORK_COMPONENT(RemoteControlModal);

}  // namespace game
