#pragma once
// What the inventory asks of the HUD around it (and, through the HUD, of the dialogue
// presenter, the game controller and the hint pager).
//
// The HUD derives from InventoryHost and installs itself with SetInventoryHost(this) when it
// becomes the one HUD, and SetInventoryHost(nullptr) when it goes. The operations carry the
// HUD's own names, so the HUD's methods simply override them. Until a host is installed every
// operation does nothing and every question gets the answer of a closed, idle HUD; sounds
// still play through the SoundsManager.
//
// The HUD also drives the grid (see grid_manager.h): HUD.AddItem forwards to
// GridManager::AddInventoryItem, HUD.RemoveItem to GridManager::RemoveItem, RestoreState to
// GridManager::RestoreItems, UnselectItem / ClearSelectedItem / HideInventory to
// GridManager::ClearSelection, and HideInventory destroys the drag copy "CLONE".
//
// Play scripts open the inventory by tapping the briefcase button, found by its binding:
// the HUD binds it to "HUD.ShowInventory", the view button to "HUD.ViewItem" and the use
// button to "HUD.UseItem" (see inventory_script_verbs.h).
#include <string_view>

#include "game/audio/sound_ids.h"

namespace game {

// What a tap on an inventory slot does (`HUD.selectedAction`). USE whenever the inventory
// opens or closes.
enum class Action { VIEW = 0, USE = 1 };

class InventoryHost {
 public:
  virtual ~InventoryHost() = default;

  // ---- HUD state
  virtual bool IsMovingInventory() const { return false; }  // the panel is sliding
  virtual bool IsInventoryShowing() const { return false; }  // opening or open
  virtual Action GetSelectedAction() const { return Action::USE; }

  // ---- HUD operations
  virtual void HideInventory(bool /*pSound*/) {}
  virtual void UpdateMouseText(std::string_view /*text*/) {}  // the corner text
  virtual void ShowSelectedItem(std::string_view /*item*/) {}  // the banner with the item in hand
  virtual void HideSelectedItem() {}
  virtual void ClearQueuedItems() {}  // forgets the banners waiting to be shown
  virtual void ShowPickedItem(std::string_view /*item*/) {}  // the picked-item banner
  virtual void MoveItem(std::string_view /*pName*/, bool /*isItem*/) {}  // the flight to the briefcase

  // ---- tutorial overlay
  virtual bool IsTutorial() const { return false; }
  virtual bool IsTutorialDragActivated() const { return false; }  // step 5: only a drag works
  virtual void UpdateTutorial() {}

  // ---- dialogue presenter and game controller
  virtual bool IsDialogShowing() const { return false; }  // an option menu, a dialogue or a shout
  virtual void ClickEmpty() {}                            // DialogController.ClickEmpty
  virtual void Shout(std::string_view /*key*/) {}         // GameController.Shout(key)
  virtual void RequestHint() {}                           // the hint of the "Pager" slot
  // The hint pager ("Prefabs/Pager") with `text` as it stands (not a key), without its
  // more-hints button: an item's own hint.
  virtual void ShowItemHint(std::string_view /*text*/) {}

  // ---- sound; by default through the SoundsManager
  virtual void PlaySound(SoundFx sound);
};

// The host in charge; nullptr puts the idle default back.
void SetInventoryHost(InventoryHost* host);
// Never null.
InventoryHost& GetInventoryHost();

}  // namespace game
