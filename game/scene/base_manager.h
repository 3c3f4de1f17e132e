#pragma once
// The scene script of a room. Every room derives from it through its mission's base
// (one per case, in its folder), lives on the scene object named after its class
// (dialogue triggers reach it by that name), and rebuilds itself from saved state on every
// visit: nothing of a room is kept in memory between visits.
//
// Life of a room:
//   Awake      the start-up shared by every room (loading overlay off, drag threshold, resume
//              keys, corner text and selection cleared, hotspot markers transparent, back button
//              and arrows as the mission state says)
//   Start      the first frame: the mission base (HUD icons, the grid), then the room, which
//              records itself and calls RestoreSceneState (EnterRoom does both)
//   OnDestroy  the room's routines stop and every tween dies except the HUD's picked-item,
//              moving-item and pager animations
//
// A room reads like its description:
//
//   void HarborKitchenManager::Start() {
//     HarborBaseManager::Start();
//     EnterRoom();   // "LastScenePlayedGlobalHarbor", "LastScenePlayedGlobal", RestoreSceneState
//   }
//   void HarborKitchenManager::RestoreSceneState() {
//     InitPickableObject("Rope");
//     ShowElementIf("PlumberUsed", "PlungerDrawer");
//   }
//   void HarborKitchenManager::PickupRope() { PickUpItem("Rope", true); }
//   void HarborKitchenManager::DoCombination(GridItem* item, Interactable* object) {
//     const std::string c = GetCombination(item, object);
//     if (Is(c, "Lantern", "Drawer2")) {
//       SetFlagAndProgress("PlumberUsed");
//       FadeInElement("PlungerDrawer");
//       PlaySound(SoundFx::Plunger);
//       RemoveItem("Lantern");
//     } else {
//       CombinationFailed();
//     }
//   }
//   // Handlers the scene data binds ("HarborKitchenManager.PickupRope") are registered:
//   static void Describe(eng::TypeBuilder<HarborKitchenManager>& t) {
//     t.Method("PickupRope", &HarborKitchenManager::PickupRope);
//   }
//   CASEWORK_COMPONENT(HarborKitchenManager);  // in its .cpp
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/audio/sound_ids.h"

namespace eng {
class SkeletonAnimation;
}

namespace game {

class GridItem;
class GridManager;
class Interactable;

class BaseManager : public eng::Component {
 public:
  // Set on the first frame by the mission base: the grid inside the HUD.
  GridManager* gridManager = nullptr;

  // Tweens that outlive a room: the HUD's picked-item banner, its item flight, the pager.
  static constexpr std::array<std::string_view, 3> kSurvivingTweens{"item_sequence_pick", "item_move", "pager_effect"};
  static constexpr float kRoomFade = 0.4f;  // seconds each way of a room change

  // ---- lifecycle (the engine calls these)
  void Awake() override;
  void OnDestroy() override;

  // ---- what a room overrides
  // Rebuilds the room from the saved state; every flag a handler sets must be read here.
  virtual void RestoreSceneState() {}
  // An inventory item used on a scene object the mission's table lists (or any pair once the
  // mission is won). Test with Is(GetCombination(...), a, b); end with CombinationFailed().
  virtual void DoCombination(GridItem* item1, Interactable* item2);

  // ---- combinations
  // An inventory item used on a scene object (the interactable calls it): the table, the
  // puzzle panels, the room, or "does.not.work"; then the selection is put down.
  void CombineItems(GridItem* item1, Interactable* item2);
  // The item's id + "_" + the scene object's name.
  std::string GetCombination(GridItem* item1, Interactable* item2) const;
  void CombinationFailed();  // shout "does.not.work"
  // Either order: c is a + "_" + b or b + "_" + a.
  static bool Is(std::string_view c, std::string_view a, std::string_view b);

  // ---- shouts and talk
  // A shout in the rooms' colour through the dialogue presenter.
  void Shout(std::string_view key);
  // The game controller's shout, what most of a room's comments use.
  static void GameShout(std::string_view key);
  // The first talk with pName shows pDialog (and remembers it); later ones the menu pOptions.
  void TriggerCharacterConversation(std::string_view pName, std::string_view pDialog, std::string_view pOptions);

  // ---- items
  void PickUpItem(std::string_view item, bool disableSpot);  // with the pick-up sound
  // Into the inventory (progress "picked_item_" + item, sound, flight, banner); the item no
  // longer counts as returned; its marker goes when disableSpot.
  void PickUpItem(std::string_view item, bool sound, bool disableSpot);
  // The same without the progress entry; ignored while an item is being put back.
  void PickUpItemNoPref(std::string_view item, bool disableSpot);
  // For RestoreSceneState: the item's sprite and marker go when it was used or is held.
  void InitPickableObject(std::string_view obj);
  // The same when usedFlag is set or it is held (an item used up under another flag's name).
  void InitPickableObject(std::string_view obj, std::string_view usedFlag);
  // The same only when it is held.
  void InitPickableObjectNotUsed(std::string_view obj);
  // Puts an item back where it was taken (random cloth sound); with progress it counts as an
  // extra "returned_item_" + item.
  void ReturnItem(std::string_view item, bool withProgress);
  void ReturnItem(std::string_view item, SoundFx sound, bool withProgress);

  // ---- leaving
  void LoadScene(std::string_view name, SoundFx sound = SoundFx::None);  // 0.4 s curtain

  // ---- idle animations
  // Endless random idles "idle-1" ... "idle-<idls>" on track 0, each after a random delay up
  // to maxDelay seconds (none when 0).
  void RunGenericIdle(eng::SkeletonAnimation* skeleton, int idls, float maxDelay);
  // The same, the first idle "idle-<indexForced>" unless indexForced is -1.
  void RunGenericIdleForced(eng::SkeletonAnimation* skeleton, int idls, int indexForced, float maxDelay);

 protected:
  // The first frame of every mission base: the case's lines if none are loaded (a room reached
  // without the machine: a resumed game, a test start; without them no trigger can close the
  // case), the HUD icons (unless showIcons is false), and the grid inside the HUD as
  // gridManager.
  void StartMissionBase(bool showIcons = true);
  // For a mission base's Awake: a room started straight in (a test, --scene) makes its case the
  // current mission, as the machine would, before the base reads it.
  static void EnterCase(std::string_view caseName);

  // ---- the room's vocabulary
  // Records the room as the mission's resume point ("LastScenePlayedGlobal" + mission and
  // "LastScenePlayedGlobal", plus any extra mission-scoped keys, e.g. "LastSceneHouse"), then
  // RestoreSceneState().
  void EnterRoom(std::initializer_list<std::string_view> extraSceneKeys = {});

  // Mission-scoped flags and progress of the current mission.
  static bool Flag(std::string_view key);
  static void SetFlag(std::string_view key, bool value = true);
  static void AddProgress(std::string_view key, float weight = 1);
  static void SetFlagAndProgress(std::string_view key);  // the flag and its progress step
  // The inventory.
  static bool Holds(std::string_view item);
  static void RemoveItem(std::string_view item);

  // Scene objects by container: "Items/<name>", "SceneElements/<name>", "Spotlights/<name>Spot"
  // (inactive ones too; nullptr when absent).
  eng::GameObject* ItemObject(std::string_view name) const;
  eng::GameObject* Element(std::string_view name) const;
  eng::GameObject* Spot(std::string_view name) const;
  void ShowItem(std::string_view name, bool show = true) const;
  void ShowElement(std::string_view name, bool show = true) const;
  void ShowSpot(std::string_view name, bool show = true) const;
  // For RestoreSceneState: the element is on exactly when the flag is set (or not set).
  void ShowElementIf(std::string_view flag, std::string_view element) const;
  void HideElementIf(std::string_view flag, std::string_view element) const;
  // Switches the element on and fades it in over 0.5 s.
  void FadeInElement(std::string_view name) const;
  void PlaySound(SoundFx sound) const;
  static void PlaySoundAt(SoundFx sound, float volume);

  // The sprite of that name under "Items" or, failing that, "SceneElements" (nullptr if none).
  eng::GameObject* Sprite(std::string_view name) const;
  // For RestoreSceneState: the sprite clear at once and off (a later fade-in brings it back).
  void HideSprite(std::string_view name) const;
  // A sprite and its marker gone.
  void HideSpriteAndSpot(std::string_view name) const;
  // The sprite on and in over 0.5 s, under whichever container holds it.
  void FadeInSprite(std::string_view name) const;
  // The object at `path` ("Characters/Captain"): the first segment active, the rest active or
  // not (a character switched off on restore is switched on again later). A plain name is
  // looked for anywhere in the room, active or not.
  eng::GameObject* FindObject(std::string_view path) const;
  // The skeleton of the object at `path`; logged and nullptr if missing.
  eng::SkeletonAnimation* FindSkeleton(std::string_view path) const;
  // Switches the object at `path` (a character, a tappable) off or on, if it exists.
  void SetObjectActive(std::string_view path, bool active) const;
  void Deactivate(std::string_view path) const { SetObjectActive(path, false); }
  // One frame of the talk hook: track 1 follows whether the opponent is talking.
  void SyncTalk(eng::SkeletonAnimation* skeleton) const;
  // Plays `anim` on a track of a skeleton (nothing when the skeleton is missing); a mix of 0
  // when `snap` (a restore shows the end state at once).
  static void Play(eng::SkeletonAnimation* skeleton, int track, std::string_view anim, bool loop, bool snap = false);
  // Whatever is said or spoken ends: the presenter's empty tap, every voice-over gone. Safe
  // where no HUD exists (it builds none).
  static void DestroySounds();

 private:
  void UpdateThreshold();
  eng::Routine UpdateThresholdLater();
  eng::GameObject* InContainer(std::string_view container, std::string_view name) const;
};

}  // namespace game
