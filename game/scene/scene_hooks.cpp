/*
 * Lets scene objects query and notify the HUD, inventory, scene script and controller through one
 * shared set of hooks. Each wrapper tests its hook before the call, since calling an empty
 * std::function throws, and otherwise returns false, null or an empty string. PlaySound instead
 * falls back to the SoundsManager.
 */
#include "game/scene/scene_hooks.h"

#include "game/audio/sounds_manager.h"

namespace game::SceneHooks {

SceneHookSet& hooks() {
  static SceneHookSet installed;
  return installed;
}

void Reset() { hooks() = SceneHookSet{}; }

void UpdateMouseText(std::string_view text) {
  if (hooks().updateMouseText) hooks().updateMouseText(text);
}
bool IsDialogShowing() { return hooks().isDialogShowing ? hooks().isDialogShowing() : false; }
bool IsDialogShouting() { return hooks().isDialogShouting ? hooks().isDialogShouting() : false; }
void ClickEmpty() {
  if (hooks().clickEmpty) hooks().clickEmpty();
}
bool FadingOut() { return hooks().fadingOut ? hooks().fadingOut() : false; }
bool ShowingLost() { return hooks().showingLost ? hooks().showingLost() : false; }
bool IsTutorial() { return hooks().isTutorial ? hooks().isTutorial() : false; }
void HideInventory(bool sound) {
  if (hooks().hideInventory) hooks().hideInventory(sound);
}
GridManager* Grid() { return hooks().grid ? hooks().grid() : nullptr; }
GridItem* SelectedItem(GridManager* grid) {
  // The hook takes the grid by reference, so a null grid has to stop here.
  if (!grid || !hooks().selectedItem) return nullptr;
  return hooks().selectedItem(*grid);
}
std::string ItemIdOf(const GridItem& item) { return hooks().itemIdOf ? hooks().itemIdOf(item) : std::string(); }
// True means only that a hook was there to take the pair, not that the combination worked.
bool CombineItems(GridItem* item, Interactable& object) {
  if (!hooks().combineItems) return false;
  hooks().combineItems(item, object);
  return true;
}
void SetEnteredKey(std::optional<std::string> name) {
  if (hooks().setEnteredKey) hooks().setEnteredKey(std::move(name));
}
void PlaySound(SoundFx sound) {
  if (hooks().playSound) {
    hooks().playSound(sound);
    return;
  }
  // Without a SoundsManager instance the sound is skipped.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace game::SceneHooks
