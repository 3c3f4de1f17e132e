/*
 * Routes item pairs to the Fire panels, either to one already up or to the evidence table, which
 * is opened for the purpose. Each check returns true once it has dealt with the pair, even if only
 * by a line, and false otherwise. Panels and their methods are reached by strings, so a renamed
 * method still compiles here but is no longer found. DestroyModals and CloseFirePanels list the
 * same four panels and must be kept in step.
 */
#include "game/missions/fire/fire_panels.h"

#include <string>

#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/inventory_panels.h"
#include "game/missions/fire/fire_names.h"
#include "game/scene/panel_checks.h"
#include "game/scene/room_links.h"

namespace game {
namespace PanelChecks {
namespace {

using RoomLinks::CombinationEquals;

// "Bar1" ... "Bar6": the segments of the guilt bar.
bool WithAnyBar(std::string_view c, std::string_view item) {
  // Pan on the third segment, for example, matches at i = 3. The range must cover the bars listed
  // in the case's record.
  for (int i = 1; i <= 6; ++i) {
    if (CombinationEquals(c, item, Fire::Bar + std::to_string(i))) return true;
  }
  return false;
}

}  // namespace

bool CheckForPotatoModal(std::string_view c) {
  // With the panel down, the pair is left for other handlers.
  if (!ActivePanel("PotatoModal")) return false;
  struct Row {
    const char* item;
    const char* method;
  };
  static constexpr Row kRows[] = {
      {Fire::Nails, "AddNails"}, {Fire::Flashlight, "AddFlashlight"}, {Fire::Cables, "AddCables"}};
  for (const Row& row : kRows) {
    if (CombinationEquals(c, Fire::Potatoes, row.item)) {
      OnPanel("PotatoModal", row.method);
      return true;
    }
  }
  return false;
}

bool CheckForPrescriptionModal(std::string_view c) {
  if (!ActivePanel("PrescriptionModal")) return false;
  if (CombinationEquals(c, Fire::Prescription, Fire::ThreeDGlasses)) {
    OnPanel("PrescriptionModal", "AddGlasses");
  } else if (CombinationEquals(c, Fire::Prescription, Fire::FlashlightOn)) {
    OnPanel("PrescriptionModal", "AddFlashlight");
  } else if (CombinationEquals(c, Fire::Prescription, Fire::Flashlight)) {
    // The unlit flashlight is a different item from FlashlightOn and only earns a hint.
    RoomLinks::GameShout("flashlight.should.be.on.batteries");
  } else if (CombinationEquals(c, Fire::Prescription, Fire::Zippo)) {
    RoomLinks::GameShout("use.zippo.on.prescription");
  } else {
    return false;
  }
  return true;
}

bool CheckForAlarmModal(std::string_view c) {
  if (!ActivePanel("AlarmModal")) return false;
  if (CombinationEquals(c, Fire::NailClippers, Fire::FireAlarm)) {
    OnPanel("AlarmModal", "OpenCover");
  } else if (CombinationEquals(c, Fire::Zippo, Fire::FireAlarm)) {
    OnPanel("AlarmModal", "HeatCover");
  } else if (CombinationEquals(c, Fire::Fork, Fire::FireAlarm)) {
    RoomLinks::GameShout("use.fork.on.alarm");
  } else {
    return false;
  }
  return true;
}

bool CheckForEvidenceModal(std::string_view c) {
  struct Row {
    const char* item;
    const char* method;
  };
  // Item and method names differ in two rows: FireAlarm calls "Alarm", and PillsOpen calls
  // "Pills".
  static constexpr Row kRows[] = {{Fire::Pan, Fire::Pan},
                                  {Fire::Prescription, Fire::Prescription},
                                  {Fire::FireAlarm, "Alarm"},
                                  {Fire::PillsOpen, Fire::Pills},
                                  {Fire::Clock, Fire::Clock}};
  for (const Row& row : kRows) {
    if (WithAnyBar(c, row.item)) {
      // Which segment was hit makes no difference. A table already up is destroyed too, so the
      // method runs on the newly opened one.
      DestroyModals();
      if (eng::GameObject* panel = ShowEvidenceModal()) InvokePanel(*panel, row.method);
      return true;
    }
  }
  // Unopened pills are refused with a line, and no panel is opened or closed.
  if (WithAnyBar(c, Fire::Pills)) {
    RoomLinks::RoomShout("should.open.pills.first");
    return true;
  }
  return false;
}

void DestroyModals() {
  for (const char* name : {"PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal"}) {
    if (eng::GameObject* panel = ActivePanel(name)) GameEngine().world().Destroy(panel);
  }
}

eng::GameObject* ShowEvidenceModal() {
  RoomLinks::HideInventory(true);
  return OpenPanel("Prefabs/Fire/EvidenceModal", "EvidenceModal");
}

}  // namespace PanelChecks

namespace FirePanels {

void CloseFirePanels() {
  InventoryPanels::DestroyOpen({"PotatoModal", "AlarmModal", "PrescriptionModal", "EvidenceModal"});
}

bool ShowItemView(GridItem& item) {
  struct View {
    const char* item;
    const char* panel;
  };
  static constexpr View kViews[] = {
      {Fire::Potatoes, "PotatoModal"}, {Fire::FireAlarm, "AlarmModal"}, {Fire::Prescription, "PrescriptionModal"}};
  for (const View& view : kViews) {
    if (item.itemName != view.item) continue;
    // Done only after a match, so an item without a view leaves the open panels alone. The
    // prefab's path is built from the panel's name, so the two must agree.
    CloseFirePanels();
    InventoryPanels::Open(view.panel, std::string("Prefabs/Fire/") + view.panel);
    return true;
  }
  return false;
}

}  // namespace FirePanels
}  // namespace game
