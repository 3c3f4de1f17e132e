/*
 * Passes a room's requests on to the subsystems around it. Most functions go through one shared
 * set of std::function hooks and do nothing, or return false, null or 0, while their hook is
 * empty. The item list, the combination table and the Tools visuals are called directly, so they
 * need no installation. LoadScene alone has a fallback of its own when its hook is empty.
 */
#include "game/scene/room_links.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/runtime/engine.h"
#include "game/context/game_engine.h"
#include "game/inventory/combinations.h"
#include "game/inventory/grid_item.h"
#include "game/inventory/items_manager.h"
#include "game/scene/interactable.h"
#include "game/scene/tools_visual.h"

namespace game::RoomLinks {
namespace {

// Calling an empty std::function throws, so an empty hook is skipped here. The hook's result is
// dropped, which is why wrappers that return an answer test their hook themselves.
template <class F, class... Args>
void Call(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// Null without a game engine, which lets LoadScene do nothing instead of reaching for a world.
eng::World* BoundWorld() { return HasGameEngine() ? &GameEngine().world() : nullptr; }

}  // namespace

RoomLinkHooks& hooks() {
  // Built on first use, so hooks can be installed during static initialization whatever the order
  // of the source files.
  static RoomLinkHooks installed;
  return installed;
}

// Replaces the whole set, so every owner has to install its hooks again afterwards.
void Reset() { hooks() = RoomLinkHooks{}; }

void ShowIcons() { Call(hooks().showIcons); }
void UpdateMouseText(std::string_view text) { Call(hooks().updateMouseText, text); }
void ClearSelectedItem() { Call(hooks().clearSelectedItem); }
void ShowFinishMission() { Call(hooks().showFinishMission); }
void KillPickedItems() { Call(hooks().killPickedItems); }
bool AddItem(std::string_view item, bool showItem, bool playSound, bool move, bool withPref) {
  return hooks().addItem ? hooks().addItem(item, showItem, playSound, move, withPref) : false;
}
void RemoveItem(std::string_view item) { Call(hooks().removeItem, item); }
void HideInventory(bool sound) { Call(hooks().hideInventory, sound); }
void HideSelectedItem() { Call(hooks().hideSelectedItem); }
GridManager* Grid() { return hooks().grid ? hooks().grid() : nullptr; }
void ClearGridSelection(GridManager& grid) { Call(hooks().clearGridSelection, grid); }

void HideLoading() { Call(hooks().hideLoading); }
void RunGameController() { Call(hooks().runGameController); }
void GameShout(std::string_view key) { Call(hooks().gameShout, key); }
void ClearEnteredKey() { Call(hooks().clearEnteredKey); }

void PresenterShout(std::string_view key, eng::Color color, bool close, float pTime) {
  Call(hooks().presenterShout, key, color, close, pTime);
}
void ShowDialog(std::string_view key) { Call(hooks().showDialog, key); }
void ShowOptions(std::string_view key) { Call(hooks().showOptions, key); }

// An installed hook takes over the whole request and reports nothing back. The direct change uses
// only the scene name: the fade time and the sound are dropped.
void LoadScene(std::string_view scene, float fadeOutTime, SoundFx sound) {
  if (hooks().loadScene) {
    hooks().loadScene(scene, fadeOutTime, sound);
    return;
  }
  // Without the HUD's curtain the room still changes, at once.
  if (eng::World* world = BoundWorld()) world->LoadScene(scene);
}

bool ContainsItem(std::string_view item) { return ItemsManager::ContainsItem(item); }
bool CombinationExists(std::string_view combination) { return Combinations::Exists(combination); }
bool CombinationEquals(std::string_view comb, std::string_view one, std::string_view two) {
  return Combinations::Equals(comb, one, two);
}

std::string ItemIdOf(const GridItem& item) { return item.itemName; }
std::string ObjectNameOf(const Interactable& object) { return object.objectName(); }
void KillDialog() { Call(hooks().killDialog); }

bool GenericModalShowing() { return hooks().genericModalShowing ? hooks().genericModalShowing() : false; }
float ScreenDensity() { return hooks().screenDensity ? hooks().screenDensity() : 0.f; }

void InitSpotlights() { Tools::InitSpotlights(); }
void TurnOffArrows() { Tools::TurnOffArrows(); }
void HideBackButton() { Tools::HideBackButton(); }
void ShowBackButton() { Tools::ShowBackButton(); }
void InitSpriteFadedOut(std::string_view name) { Tools::InitSpriteFadedOut(name); }
// Moves the callback on without calling it; when it runs is decided in Tools.
void FadeInSprite(std::string_view name, std::string_view father, std::function<void()> done) {
  Tools::FadeInSprite(name, father, std::move(done));
}

}  // namespace game::RoomLinks
