#pragma once
// What the interactables, the cursor and the hotspot markers ask of the HUD, the inventory grid,
// the room's scene script and the game controller. Those owners fill these hooks
// (SceneHooks::hooks()); a missing hook does nothing and answers "no", so taps, keys and fades
// work in a scene without a HUD (menus, tests).
//
//   HUD            updateMouseText (the corner text), isDialogShowing, isDialogShouting,
//                  clickEmpty (the presenter's tap), fadingOut (a room change is closing),
//                  showingLost, isTutorial, hideInventory
//   inventory      grid (the HUD's grid), selectedItem (the item in hand), itemIdOf
//   scene script   combineItems (BaseManager.CombineItems of the room)
//   controller     setEnteredKey (GameController.enteredKey)
//   sounds         playSound; without a hook the SoundsManager plays it
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/audio/sound_ids.h"

namespace game {

class GridItem;
class GridManager;
class Interactable;

struct SceneHookSet {
  // HUD
  std::function<void(std::string_view text)> updateMouseText;
  std::function<bool()> isDialogShowing;   // an option menu, a dialogue line or a shout
  std::function<bool()> isDialogShouting;  // the same, the pause between shout lines included
  std::function<void()> clickEmpty;        // DialogController.ClickEmpty
  std::function<bool()> fadingOut;         // HUD.FadingOut
  std::function<bool()> showingLost;       // HUD.ShowingLost
  std::function<bool()> isTutorial;        // HUD.IsTutorial
  std::function<void(bool sound)> hideInventory;
  // Inventory
  std::function<GridManager*()> grid;
  std::function<GridItem*(GridManager& grid)> selectedItem;
  std::function<std::string(const GridItem& item)> itemIdOf;
  // The room's scene script: an inventory item used on a scene object.
  std::function<void(GridItem* item, Interactable& object)> combineItems;
  // Game controller: the scene object under a pressed finger (none when lifted).
  std::function<void(std::optional<std::string> name)> setEnteredKey;
  // Sounds
  std::function<void(SoundFx sound)> playSound;
  // Scene changes: the cursor back to its default, then the curtain (the HUD's) closes over
  // the old room and opens on `scene`. False when there is no curtain to draw.
  std::function<void()> defaultCursor;
  std::function<bool(std::string_view scene, float fadeOutTime, SoundFx sound)> curtainLoad;
};

namespace SceneHooks {

SceneHookSet& hooks();
// Back to no hooks (tests).
void Reset();

void UpdateMouseText(std::string_view text);
bool IsDialogShowing();
bool IsDialogShouting();
void ClickEmpty();
bool FadingOut();
bool ShowingLost();
bool IsTutorial();
void HideInventory(bool sound);
GridManager* Grid();
GridItem* SelectedItem(GridManager* grid);  // nullptr without a grid
std::string ItemIdOf(const GridItem& item);
// False when no scene script takes the combination.
bool CombineItems(GridItem* item, Interactable& object);
void SetEnteredKey(std::optional<std::string> name);
void PlaySound(SoundFx sound);

}  // namespace SceneHooks
}  // namespace game
