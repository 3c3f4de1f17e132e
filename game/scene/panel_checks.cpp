#include "game/scene/panel_checks.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/scene/room_links.h"
#include "game/state/missions.h"
#include "game/state/tools_state.h"

namespace game::PanelChecks {
namespace {

using RoomLinks::CombinationEquals;

eng::World& TheWorld() { return GameEngine().world(); }

bool InMission(const char* mission) { return Tools::GetCurrentMission() == mission; }

// The active object `name`, or nullptr.
eng::GameObject* Active(std::string_view name) { return TheWorld().Find(name); }

// Calls `method` on the active panel `name` when it is up; a panel gone meanwhile is logged.
void OnPanel(std::string_view name, std::string_view method) {
  if (eng::GameObject* panel = Active(name)) {
    InvokePanel(*panel, method);
  } else {
    eng::log::Warning("No open ", name, " for ", method);
  }
}

constexpr std::array kCoverObjects{"CasseteCoverOff", "CasseteCoverOn"};

bool WithEitherCover(std::string_view c, std::string_view item) {
  for (const char* cover : kCoverObjects) {
    if (CombinationEquals(c, item, cover)) return true;
  }
  return false;
}

// "Bar1" ... "Bar6": the segments of the Fire guilt bar.
bool WithAnyBar(std::string_view c, std::string_view item) {
  for (int i = 1; i <= 6; ++i) {
    if (CombinationEquals(c, item, "Bar" + std::to_string(i))) return true;
  }
  return false;
}

}  // namespace

bool InvokePanel(eng::GameObject& panel, std::string_view method) {
  for (const auto& c : panel.components()) {
    if (c->type() && c->type()->HasMethod(method)) return eng::Registry::Invoke(*c, method);
  }
  eng::log::Warning("Panel ", panel.name, " has no operation ", method);
  return false;
}

eng::GameObject* OpenPanel(std::string_view prefab, std::string_view name) {
  eng::GameObject* panel = TheWorld().InstantiatePrefab(prefab);
  if (!panel) return nullptr;
  panel->name = std::string(name);
  InvokePanel(*panel, "Show");
  return panel;
}

bool CheckForDrugRecorder(std::string_view c) {
  if (!InMission(Missions::Drug) || !Active("RecorderModal")) return false;
  struct Row {
    const char* cassette;
    const char* method;
  };
  static constexpr Row kRows[] = {
      {"Casette", "InsertCasetteEmpty"},
      {"CasetteMusicElectronic", "InsertCasetteElectronic"},
      {"CasetteBird", "InsertCasetteBirds"},
      {"CasetteMusicRegular", "InsertCasetteChill"},
  };
  for (const Row& row : kRows) {
    if (WithEitherCover(c, row.cassette)) {
      OnPanel("RecorderModal", row.method);
      return true;
    }
  }
  return false;
}

bool CheckForDrugRemoteControl(std::string_view c) {
  if (!InMission(Missions::Drug) || !Active("RemoteControl")) return false;
  if (CombinationEquals(c, "RemoteControl", "AC")) {
    if (Tools::GetPrefBool("ExtasisKilled")) {
      RoomLinks::GameShout("should.leave.ac.alone");
    } else if (!(Active("RemoteControlModal") && RoomLinks::GenericModalShowing())) {
      RoomLinks::HideInventory(true);
      OpenPanel("Prefabs/Drug/RemoteControlModal", "RemoteControlModal");
    }
    return true;
  }
  if (CombinationEquals(c, "Cutter", "Screw")) {
    OnPanel("RemoteControlModal", "RemoveCover");
    return true;
  }
  if (CombinationEquals(c, "Batteries", "RemoteControl")) {
    if (Tools::GetPrefBool("RemoteCoverOff")) {
      if (!Tools::GetPrefBool("AluminumFoilUsed")) RoomLinks::GameShout("batteries.too.small");
      OnPanel("RemoteControlModal", "AddBatteries");
    } else {
      RoomLinks::GameShout("need.to.remove.cover.first");
    }
    return true;
  }
  if (CombinationEquals(c, "AluminumFoil", "RemoteControl")) {
    if (Tools::GetPrefBool("RemoteCoverOff")) {
      OnPanel("RemoteControlModal", "AddAluminumFoil");
    } else {
      RoomLinks::GameShout("need.to.remove.cover.first");
    }
    return true;
  }
  return false;
}

bool CheckForPotatoModal(std::string_view c) {
  if (!InMission(Missions::Fire) || !Active("PotatoModal")) return false;
  struct Row {
    const char* item;
    const char* method;
  };
  static constexpr Row kRows[] = {{"Nails", "AddNails"}, {"Flashlight", "AddFlashlight"}, {"Cables", "AddCables"}};
  for (const Row& row : kRows) {
    if (CombinationEquals(c, "Potatoes", row.item)) {
      OnPanel("PotatoModal", row.method);
      return true;
    }
  }
  return false;
}

bool CheckForPrescriptionModal(std::string_view c) {
  if (!InMission(Missions::Fire) || !Active("PrescriptionModal")) return false;
  if (CombinationEquals(c, "Prescription", "ThreeDGlasses")) {
    OnPanel("PrescriptionModal", "AddGlasses");
  } else if (CombinationEquals(c, "Prescription", "FlashlightOn")) {
    OnPanel("PrescriptionModal", "AddFlashlight");
  } else if (CombinationEquals(c, "Prescription", "Flashlight")) {
    RoomLinks::GameShout("flashlight.should.be.on.batteries");
  } else if (CombinationEquals(c, "Prescription", "Zippo")) {
    RoomLinks::GameShout("use.zippo.on.prescription");
  } else {
    return false;
  }
  return true;
}

bool CheckForAlarmModal(std::string_view c) {
  if (!InMission(Missions::Fire) || !Active("AlarmModal")) return false;
  if (CombinationEquals(c, "NailClippers", "FireAlarm")) {
    OnPanel("AlarmModal", "OpenCover");
  } else if (CombinationEquals(c, "Zippo", "FireAlarm")) {
    OnPanel("AlarmModal", "HeatCover");
  } else if (CombinationEquals(c, "Fork", "FireAlarm")) {
    RoomLinks::GameShout("use.fork.on.alarm");
  } else {
    return false;
  }
  return true;
}

bool CheckForEvidenceModal(std::string_view c) {
  if (!InMission(Missions::Fire)) return false;
  struct Row {
    const char* item;
    const char* method;
  };
  static constexpr Row kRows[] = {{"Pan", "Pan"},
                                  {"Prescription", "Prescription"},
                                  {"FireAlarm", "Alarm"},
                                  {"PillsOpen", "Pills"},
                                  {"Clock", "Clock"}};
  for (const Row& row : kRows) {
    if (WithAnyBar(c, row.item)) {
      DestroyModals();
      if (eng::GameObject* panel = ShowEvidenceModal()) InvokePanel(*panel, row.method);
      return true;
    }
  }
  if (WithAnyBar(c, "Pills")) {
    RoomLinks::RoomShout("should.open.pills.first");
    return true;
  }
  return false;
}

bool AnyPanelHandled(std::string_view c) {
  // Every check runs, even after one has acted: each guards its own panel.
  bool handled = false;
  handled |= CheckForDrugRecorder(c);
  handled |= CheckForDrugRemoteControl(c);
  handled |= CheckForPotatoModal(c);
  handled |= CheckForPrescriptionModal(c);
  handled |= CheckForAlarmModal(c);
  handled |= CheckForEvidenceModal(c);
  return handled;
}

void DestroyModals() {
  for (const char* name : {"PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal"}) {
    if (eng::GameObject* panel = Active(name)) TheWorld().Destroy(panel);
  }
}

eng::GameObject* ShowEvidenceModal() {
  RoomLinks::HideInventory(true);
  return OpenPanel("Prefabs/Fire/EvidenceModal", "EvidenceModal");
}

}  // namespace game::PanelChecks
