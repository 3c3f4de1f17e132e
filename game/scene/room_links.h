#pragma once
// What the scene script base needs from the subsystems around a room: the HUD and its grid,
// the game and menu controllers, the dialogue presenter, the visual half of Tools, the scene
// transition, the inventory list and the combination table. The base calls only these, so the
// rest of it reads like the room's rules.
//
// The inventory list and the combination table are called directly. The rest goes to the hook
// its owner installs (RoomLinks::hooks()); a missing hook does nothing and answers "no". The
// visual helpers are built in: they switch and fade objects by name.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "game/audio/sound_ids.h"

namespace game {

class GridItem;
class GridManager;
class Interactable;

struct RoomLinkHooks {
  // HUD
  std::function<void()> showIcons;
  std::function<void(std::string_view)> updateMouseText;
  std::function<void()> clearSelectedItem;
  std::function<void()> showFinishMission;
  std::function<void()> killPickedItems;
  std::function<bool(std::string_view item, bool showItem, bool playSound, bool move, bool withPref)> addItem;
  std::function<void(std::string_view item)> removeItem;
  std::function<void(bool sound)> hideInventory;
  std::function<void()> hideSelectedItem;
  std::function<GridManager*()> grid;                  // the grid inside the HUD
  std::function<void(GridManager&)> clearGridSelection;  // its selectedItem := none
  // Menu controller: hide the loading overlay (and deactivate its container)
  std::function<void()> hideLoading;
  // Game controller
  std::function<void()> runGameController;
  std::function<void(std::string_view key)> gameShout;
  std::function<void()> clearEnteredKey;
  // Dialogue presenter
  std::function<void(std::string_view key, eng::Color color, bool close, float pTime)> presenterShout;
  std::function<void(std::string_view key)> showDialog;
  std::function<void(std::string_view key)> showOptions;
  // Scene transition (Tools.LoadScene)
  std::function<void(std::string_view scene, float fadeOutTime, SoundFx sound)> loadScene;
  // The two sides of an item used on a scene object
  std::function<std::string(const GridItem&)> itemIdOf;
  std::function<std::string(const Interactable&)> objectNameOf;
  // Generic panels
  std::function<bool()> genericModalShowing;
  // Screen density in dots per inch; 0 when unknown
  std::function<float()> screenDensity;
};

namespace RoomLinks {

RoomLinkHooks& hooks();
// Back to no hooks (tests).
void Reset();

// HUD
void ShowIcons();
void UpdateMouseText(std::string_view text);
void ClearSelectedItem();
void ShowFinishMission();
void KillPickedItems();
bool AddItem(std::string_view item, bool showItem, bool playSound, bool move = true, bool withPref = true);
void RemoveItem(std::string_view item);
void HideInventory(bool sound);
void HideSelectedItem();
GridManager* Grid();
void ClearGridSelection(GridManager& grid);
// Controllers
void HideLoading();
void RunGameController();
void GameShout(std::string_view key);
void ClearEnteredKey();
// Presenter
void PresenterShout(std::string_view key, eng::Color color, bool close, float pTime);
// The rooms' own shout colour: red 242, green 180, blue 9, alpha 0.
inline constexpr eng::Color kRoomShoutColor{242.f / 255.f, 180.f / 255.f, 9.f / 255.f, 0.f};
// A shout in the rooms' colour, closeable, for the line's own time.
inline void RoomShout(std::string_view key) { PresenterShout(key, kRoomShoutColor, true, -1.f); }
void ShowDialog(std::string_view key);
void ShowOptions(std::string_view key);
// Transition
void LoadScene(std::string_view scene, float fadeOutTime, SoundFx sound);
// Inventory and combinations
bool ContainsItem(std::string_view item);
bool CombinationExists(std::string_view combination);
// Either order: comb is one + "_" + two or two + "_" + one.
bool CombinationEquals(std::string_view comb, std::string_view one, std::string_view two);
std::string ItemIdOf(const GridItem& item);
std::string ObjectNameOf(const Interactable& object);
bool GenericModalShowing();
float ScreenDensity();

// Visual helpers, by name (built in: they need only the world).
// Every hotspot marker (tag "Spotlight") fully transparent.
void InitSpotlights();
// Every object tagged "Arrow" switched off.
void TurnOffArrows();
// The child "Back" of "BackButton", when there is one.
void HideBackButton();
void ShowBackButton();
// The active object `name`: alpha 0 at once, then switched off.
void InitSpriteFadedOut(std::string_view name);
// Activates father/name and fades it in over 0.5 s from its current alpha; `done` at the end
// (at once when there is no such object, so a flag it clears is never left set; a fade killed
// with its room never calls it: the room's clean-up covers that).
void FadeInSprite(std::string_view name, std::string_view father, std::function<void()> done);

}  // namespace RoomLinks
}  // namespace game
