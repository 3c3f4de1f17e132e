/*
 * Fills the two hook tables through which rooms and interactables call the HUD, its grid and
 * presenter, and the game and menu controllers. The lambdas look their target up when called, not
 * when installed, so the tables can be filled before a HUD exists. Two kinds of lookup matter:
 * Instance builds a missing HUD, while Existing leaves it missing and the hook then does nothing
 * or answers false or null. Some hooks, such as hideInventory and grid, are in both tables and
 * differ in just this.
 */
#include "game/hud/hud_links.h"

#include "engine/core/math.h"  // the presenter header uses eng::Color
#include "game/dialogue/dialog_controller.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/hud/menu_controller.h"
#include "game/hud/save_notice.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/grid_manager.h"
#include "game/localization/string_tools.h"
#include "game/scene/room_links.h"
#include "game/scene/scene_hooks.h"
#include "game/scene/scene_transition.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// Rooms reach the HUD as the design does, through Instance: asking for it builds it.
template <class F>
void WithHud(F&& f) {
  // The callback runs before this returns, so hooks may capture their string_view arguments
  // without copying the text.
  if (HUD* hud = HUD::Instance()) f(*hud);
}

template <class F>
void WithPresenter(F&& f) {
  // The call is dropped when the HUD carries no presenter.
  HUD* hud = HUD::Instance();
  if (hud && hud->dialogController) f(*hud->dialogController);
}

void InstallSceneHooks() {
  // Bound by reference: assignments to a copy would never reach the shared table.
  SceneHookSet& h = SceneHooks::hooks();
  h.updateMouseText = [](std::string_view text) { WithHud([text](HUD& hud) { hud.UpdateMouseText(text); }); };
  // Questions about the HUD do not build it: a scene without one has nothing showing.
  h.isDialogShowing = [] { return HUD::Existing() && HUD::Existing()->IsDialogShowing(); };
  h.isDialogShouting = [] { return HUD::Existing() && HUD::Existing()->IsDialogShouting(); };
  h.clickEmpty = [] {
    if (HUD* hud = HUD::Existing()) hud->ClickEmpty();
  };
  // Static, so no HUD is needed to read it. It turns false once the new scene may activate, which
  // is before the curtain opens again.
  h.fadingOut = [] { return HUD::FadingOut; };
  h.showingLost = [] { return HUD::Existing() && HUD::Existing()->ShowingLost; };
  h.isTutorial = [] { return HUD::Existing() && HUD::Existing()->IsTutorial(); };
  h.hideInventory = [](bool sound) {
    if (HUD* hud = HUD::Existing()) hud->HideInventory(sound);
  };
  h.grid = []() -> GridManager* {
    HUD* hud = HUD::Existing();
    return hud ? hud->gridManager : nullptr;
  };
  h.selectedItem = [](GridManager& g) { return g.selectedItem; };
  h.itemIdOf = [](const GridItem& item) { return item.itemName; };
  h.setEnteredKey = [](std::optional<std::string> name) {
    // Without a controller the key is dropped, not kept for later; an empty optional clears the
    // stored key.
    if (GameController* controller = GameController::Existing()) controller->enteredKey = std::move(name);
  };
  h.defaultCursor = [] {
    if (MenuController* menu = MenuController::Instance()) menu->SetDefaultCursor();
  };
  // The HUD is made when a scene change first needs its curtain (the menu has none of its own).
  h.curtainLoad = [](std::string_view scene, float fadeOutTime, SoundFx sound) {
    HUD* hud = HUD::Instance();
    if (!hud) return false;
    hud->UnselectItem();
    hud->LoadScene(scene, fadeOutTime, sound);
    // True means that a HUD took the call, not that a load began: HUD::LoadScene ignores a request
    // while FadingOut is set.
    return true;
  };
}

void InstallRoomLinks() {
  RoomLinkHooks& h = RoomLinks::hooks();
  h.showIcons = [] { WithHud([](HUD& hud) { hud.ShowIcons(); }); };
  h.updateMouseText = [](std::string_view text) { WithHud([text](HUD& hud) { hud.UpdateMouseText(text); }); };
  h.clearSelectedItem = [] { WithHud([](HUD& hud) { hud.ClearSelectedItem(); }); };
  h.showFinishMission = [] { WithHud([](HUD& hud) { hud.ShowFinishMission(); }); };
  h.killPickedItems = [] { WithHud([](HUD& hud) { hud.KillPickedItems(); }); };
  h.addItem = [](std::string_view item, bool showItem, bool playSound, bool move, bool withPref) {
    HUD* hud = HUD::Instance();
    // False covers a missing HUD and a HUD without a grid as well as the grid's own false.
    return hud && hud->AddItem(item, showItem, playSound, move, withPref);
  };
  h.removeItem = [](std::string_view item) { WithHud([item](HUD& hud) { hud.RemoveItem(item); }); };
  h.hideInventory = [](bool sound) { WithHud([sound](HUD& hud) { hud.HideInventory(sound); }); };
  h.killDialog = [] { WithHud([](HUD& hud) { hud.KillDialog(); }); };
  h.hideSelectedItem = [] { WithHud([](HUD& hud) { hud.HideSelectedItem(); }); };
  h.grid = []() -> GridManager* {
    // Unlike the scene hook of the same name, this one builds the HUD, so null is left for a HUD
    // without a grid.
    HUD* hud = HUD::Instance();
    return hud ? hud->gridManager : nullptr;
  };
  h.clearGridSelection = [](GridManager& grid) { grid.ClearSelection(); };

  h.hideLoading = [] {
    if (MenuController* menu = MenuController::Instance()) menu->HideLoading();
  };
  // The returned pointer is not needed; the call to Instance is the whole job.
  h.runGameController = [] { GameController::Instance(); };
  h.gameShout = [](std::string_view key) {
    if (GameController* controller = GameController::Instance()) controller->Shout(key);
  };
  h.clearEnteredKey = [] {
    // Existing is enough here: without a controller there is no entered key to clear.
    if (GameController* controller = GameController::Existing()) controller->enteredKey.reset();
  };

  h.presenterShout = [](std::string_view key, eng::Color color, bool close, float pTime) {
    WithPresenter([&](DialogController& dialog) { dialog.Shout(key, color, close, pTime); });
  };
  h.showDialog = [](std::string_view key) { WithPresenter([key](DialogController& d) { d.ShowDialog(key); }); };
  h.showOptions = [](std::string_view key) { WithPresenter([key](DialogController& d) { d.ShowOptions(key); }); };

  h.loadScene = [](std::string_view scene, float fadeOutTime, SoundFx sound) {
    Tools::LoadScene(scene, fadeOutTime, sound);
  };
}

}  // namespace

// Only stores callbacks and calls none of them, and the two tables are separate, so the installers
// do not depend on each other's order.
void InstallHudLinks() {
  InstallRoomLinks();
  InstallSceneHooks();
  Tools::SetSaveStatusHandler(SaveNotice::OnSaveStatus);
}

}  // namespace game
