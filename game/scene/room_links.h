#pragma once
// What the scene script base needs from the subsystems around a room: the HUD and its grid,
// the game and menu controllers, the dialogue presenter, the visual half of Tools, the scene
// transition, the inventory list and the combination table. The base calls only these, so the
// rest of it reads like the room's rules.
//
// Called directly: the inventory list, the combination table, the visual half of Tools, and the
// names of the two sides of a combination (a slot's itemName, the interactable's object name).
// Everything else goes to the hook its owner installs
// (RoomLinks::hooks(); the HUD installs the HUD's, the controllers' and the presenter's, see
// game/hud/hud_links.h); a missing hook does nothing and answers "no", so the base runs in tests
// with recording hooks. Not installed by anyone yet: genericModalShowing (GenericModal.Showing)
// and screenDensity (the engine has no screen density yet).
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
  std::function<void()> killDialog;  // whatever the presenter shows ends at once
  // Scene transition (Tools.LoadScene)
  std::function<void(std::string_view scene, float fadeOutTime, SoundFx sound)> loadScene;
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
void KillDialog();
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

// The visual helpers of Tools the base uses (game/scene/tools_visual.h).
void InitSpotlights();
void TurnOffArrows();
void HideBackButton();
void ShowBackButton();
void InitSpriteFadedOut(std::string_view name);
// father/name on, in from its current alpha over 0.5 s, then `done` (at once, logged, when there
// is no such object, so a flag it clears is never left set; a fade killed with its room never
// calls it: the room's clean-up covers that).
void FadeInSprite(std::string_view name, std::string_view father, std::function<void()> done);

}  // namespace RoomLinks
}  // namespace game
