/*
 * Drives the inventory as a player would, through taps and drags on named objects, and checks its
 * contents through the saved list. Each verb opens the panel first, then turns item ids into slot
 * names through the active grid, and stops at the first step that returns an error; an empty
 * optional means success. The conditions need neither the panel nor the grid.
 */
#include "game/inventory/inventory_script_verbs.h"

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/playscript/play_script.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/inventory/inventory_host.h"
#include "game/inventory/items_manager.h"

namespace game {
namespace {

using Args = eng::PlayScript::Args;
using Result = std::optional<std::string>;

constexpr const char* kOpenInventory = "@ShowInventory";
constexpr const char* kViewButton = "@ViewItem";
constexpr int kMaxSlideFrames = 90;  // 3 s on the simulated clock, far beyond a slide

// Until the inventory panel stops sliding.
void WaitForInventory(eng::PlayScript& script) {
  // Running out of frames is not an error: the caller carries on, and a panel still sliding can
  // only show up as a failure of a later step.
  for (int i = 0; i < kMaxSlideFrames && GetInventoryHost().IsMovingInventory(); ++i) script.Frames(1);
}

Result OpenInventory(eng::PlayScript& script) {
  // The button is tapped only when the inventory is neither open nor opening; in both cases the
  // slide is waited for before slots are touched.
  if (!GetInventoryHost().IsInventoryShowing()) {
    if (Result error = script.Tap(kOpenInventory)) return "cannot open the inventory: " + *error;
  }
  WaitForInventory(script);
  return std::nullopt;
}

// The name of the slot holding `item` (slots are named "GridItem" + index).
Result SlotName(const std::string& item, std::string& name) {
  GridManager* grid = GridManager::Active();
  if (!grid) return std::string("there is no inventory grid");
  GridItem* slot = grid->GetGridItem(item);
  if (!slot) return "no inventory slot holds " + item;
  // The name is copied at once and the slot pointer is not kept, because later script steps run
  // frames in which slots may go away.
  name = slot->gameObject().name;
  return std::nullopt;
}

Result Use(eng::PlayScript& script, const Args& a) {
  if (a.size() != 2) return std::string("use takes ITEM NAME");
  if (Result error = OpenInventory(script)) return error;
  std::string slot;
  if (Result error = SlotName(a[0], slot)) return error;
  if (Result error = script.Tap(slot)) return error;
  // The tap on the slot may set the panel sliding, so the scene object is tapped only after it has
  // come to rest.
  WaitForInventory(script);
  return script.Tap(a[1]);
}

Result Combine(eng::PlayScript& script, const Args& a) {
  if (a.size() != 2) return std::string("combine takes ITEM ITEM");
  if (Result error = OpenInventory(script)) return error;
  std::string from, to;
  // Both slots are resolved before the drag begins, so a missing second item leaves the first one
  // untouched.
  if (Result error = SlotName(a[0], from)) return error;
  if (Result error = SlotName(a[1], to)) return error;
  return script.Drag(from, to);
}

Result View(eng::PlayScript& script, const Args& a) {
  if (a.size() != 1) return std::string("view takes ITEM");
  if (Result error = OpenInventory(script)) return error;
  // VIEW has to be chosen after opening, since opening the inventory puts the selected action back
  // to USE.
  if (Result error = script.Tap(kViewButton)) return "cannot choose VIEW: " + *error;
  std::string slot;
  if (Result error = SlotName(a[0], slot)) return error;
  return script.Tap(slot);
}

}  // namespace

void AddInventoryVerbs(eng::PlayScript& script) {
  eng::PlayScript* s = &script;
  // The verbs hold a raw pointer to the script, so it must stay at the same address while they can
  // still run.
  script.AddVerb("use", [s](const Args& a) { return Use(*s, a); });
  script.AddVerb("combine", [s](const Args& a) { return Combine(*s, a); });
  script.AddVerb("view", [s](const Args& a) { return View(*s, a); });
  script.AddCondition("item", [](const Args& a, std::string& why) {
    if (a.size() != 1) {
      why = "item takes ITEM";
      return false;
    }
    if (ItemsManager::ContainsItem(a[0])) return true;
    why = "the inventory does not hold " + a[0];
    return false;
  });
  // This is not a plain negation of "item": with a wrong number of arguments both conditions fail
  // and fill in why.
  script.AddCondition("no-item", [](const Args& a, std::string& why) {
    if (a.size() != 1) {
      why = "no-item takes ITEM";
      return false;
    }
    if (!ItemsManager::ContainsItem(a[0])) return true;
    why = "the inventory holds " + a[0];
    return false;
  });
}

}  // namespace game
