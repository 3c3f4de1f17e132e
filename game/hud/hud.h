#pragma once
// The HUD: the one persistent heads-up display of a mission. It carries the inventory panel and
// its grid, the dialogue presenter, the corner text, the item banner, the flight of a picked item
// to the briefcase, the icons, a case's guilt bar, the notification bar, the time-passed panel,
// the red panel, the tutorial overlay and the room-change curtain.
//
// Everything reaches it through HUD::Instance(), which builds it from "Prefabs/HUD" when there is
// none. The first HUD persists across scene changes; any later one destroys itself.
//
// The parts are objects of the prefab found below the HUD by the names in the comments of the
// part fields ("Inventory", "PickedItem", "LoaderBanner", ...); a missing part is logged when the
// HUD is made and the operations that need it do nothing. The prefab keeps two canvases: the HUD
// itself (sorting order 5, under the panels of the rooms) and the curtain (100, over everything);
// the presenter ("Prefabs/Common/Dialog") brings its own.
//
// Its operations are split over files by job: hud.cpp (life, icons, corner text, buttons, keys),
// hud_inventory.cpp (the panel and the item list), hud_banner.cpp (banners and the flight),
// hud_panels.cpp (notification bar, time-passed and red panels, guilt bar), hud_presenter.cpp
// (the dialogue presenter), hud_transition.cpp (the curtain) and hud_tutorial.cpp (the tutorial
// overlay's state; its steps are tutorial_overlay.h).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tween_handle.h"
#include "game/audio/sound_ids.h"
#include "game/dialogue/dialog_host.h"
#include "game/inventory/inventory_host.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class DialogController;
class GridManager;

class HUD : public eng::Component, public InventoryHost, public DialogHost {
 public:
  static constexpr const char* kPrefab = "Prefabs/HUD";
  static constexpr const char* kName = "HUD";
  // The standard durations of the HUD's animations, in seconds.
  static constexpr float kInventorySlide = 0.35f;
  static constexpr float kInventoryOpenY = -1200;  // the panel's y when open; 0 when closed
  static constexpr float kInventoryDim = 0.5f;     // the inventory backdrop's alpha when open
  static constexpr float kBannerFade = 0.5f;
  static constexpr float kBannerHold = 2;
  static constexpr float kSelectedHide = 0.25f;
  static constexpr float kFlight = 0.6f;
  static constexpr float kFlightAlpha = 0.3f;
  static constexpr float kTransition = 0.4f;   // the curtain, each way
  static constexpr float kNotibarSlide = 0.35f;
  static constexpr const char* kSaveFailedNotice = "save_failed_notice";
  static constexpr float kSaveFailedSeconds = 6;
  static constexpr float kTimePassedFade = 2;
  static constexpr float kMapFade = 0.5f;
  static constexpr float kActivationProgress = 0.9f;  // a background load is ready to switch
  // Tween ids. The first two survive a room change.
  static constexpr const char* kPickSequenceId = "item_sequence_pick";
  static constexpr const char* kItemMoveId = "item_move";
  static constexpr const char* kCurtainId = "hud_curtain";
  static constexpr const char* kFinishMissionId = "TweenFinishMission";

  // ---- life
  // The one HUD, built from "Prefabs/HUD" when missing (named "HUD"). nullptr when no engine is
  // bound or the prefab cannot be built (logged).
  static HUD* Instance();
  // The one HUD if there is one; never builds it.
  static HUD* Existing() { return instance_; }
  // Ends the HUD of a mission: clears the transient flags it owns, then destroys it.
  static void Destroy();
  static void DestroyIfExists();
  // Only makes sure the HUD exists.
  void Run() {}

  static inline bool destroyed = false;
  // The room change (hud_transition.cpp): FadingOut while the curtain closes and the next scene
  // loads, FadingIn while it opens, FadingScene during the whole change.
  static inline bool FadingIn = false;
  static inline bool FadingOut = false;
  static inline bool FadingScene = false;

  // ---- parts, found in the prefab when the HUD is made (object names in quotes)
  DialogController* dialogController = nullptr;  // the DialogController below the HUD
  GridManager* gridManager = nullptr;            // the GridManager below the HUD
  eng::Text* mouseText = nullptr;                // "MouseText" (its backing "CornerText")
  eng::Text* mouseTextTut = nullptr;             // "MouseTextTut", above the tutorial overlay
  eng::Image* viewButton = nullptr;              // "ViewButton"
  eng::Image* useButton = nullptr;               // "UseButton"
  eng::GameObject* inventory = nullptr;          // "Inventory": the backdrop holding the panel
  eng::GameObject* inventoryPanel = nullptr;     // "InventoryPanel": what slides
  eng::GameObject* blur = nullptr;               // "Blur"
  eng::GameObject* briefcaseOpen = nullptr;      // "BriefcaseOpen"
  eng::GameObject* pickedItem = nullptr;         // "PickedItem", children "Item" and "Name"
  eng::GameObject* menuButton = nullptr;         // "MenuButton"
  eng::GameObject* exitMission = nullptr;        // "ExitMission"
  eng::GameObject* briefcaseIcon = nullptr;      // "BriefcaseButton"
  eng::GameObject* pagerIcon = nullptr;          // "PagerButton"
  eng::GameObject* mapIcon = nullptr;            // "MapIcon"
  eng::GameObject* emotions = nullptr;           // "Emotions", children "Bar1" ... "Bar6"
  eng::GameObject* notibar = nullptr;            // "Notibar", child "Text"
  eng::GameObject* timePassedPanel = nullptr;    // "TimePassedPanel", child "Message"
  eng::GameObject* redPanel = nullptr;           // "RedPanel"
  eng::GameObject* continuePanel = nullptr;      // "ContinuePanel" (with a CanvasGroup)
  eng::GameObject* blurScreen = nullptr;         // "BlurScreen" (a room's, gone when it goes)
  eng::GameObject* tutorial = nullptr;           // "Tutorial" (Prefabs/HUD/Tutorial)
  eng::GameObject* circlesTutorial = nullptr;    // "CirclesTutorial"
  eng::GameObject* textsTutorial = nullptr;      // "TextsTutorial"
  eng::GameObject* loaderBanner = nullptr;       // "LoaderBanner": the curtain

  // Where the inventory buttons' pictures are ("view", "view_selected", "use", "use_selected").
  std::string inventoryAtlas = "Sprites/UI/HUD";

  // ---- state
  Action selectedAction = Action::USE;
  bool Showing = false;           // the inventory is fully open
  bool showingInventory = false;  // opening or open
  bool movingInventory = false;
  bool processing = false;        // an open or close is under way
  bool showingPickedItem = false;
  bool fadingOutSelectedItem = false;
  bool showingTimePassed = false;
  bool ShowingLost = false;
  std::deque<std::string> queuedItems;
  eng::SequenceHandle seqPickedItems;
  eng::SequenceHandle sequenceNotibar;
  eng::RoutineId redPanelRoutine = 0;
  std::string currentMission;
  int tutorialStep = 0;
  bool initalizingTutorial = false;
  eng::SequenceHandle circleSequence;
  std::shared_ptr<eng::SceneLoad> syncSceneLoad;

  // ---- icons
  void ShowIcons();
  void HideIcons();
  void HideAllIcons();
  void ActivateMapIcon();
  void DeactivateMapIcon();
  void ShowFinishMission();
  void HideFinishMission();

  // ---- corner text and the presenter's state
  void UpdateMouseText(std::string_view text) override;
  void CleanCornerText() override { UpdateMouseText(""); }
  // The presenter (hud_presenter.cpp).
  bool IsDialogShowing() const override;      // an option menu, a dialogue line or a shout
  bool IsDialogShouting() const;              // the same, a shout between lines included
  bool IsDialogConverstationShowing() const;  // an option menu or a dialogue, not a shout
  void ClickEmpty() override;                 // the presenter's tap
  void Shout(std::string_view key) override;  // the game controller's shout
  void Shout(std::string_view key, const std::vector<std::string>& pars);
  void KillDialog();                          // ends whatever the presenter shows, at once

  // ---- inventory (hud_inventory.cpp)
  void ShowInventory();
  void HideInventory(bool pSound) override;
  void UnselectItem();
  void ViewItem();
  void UseItem();
  void ClearSelectedItem();
  // Adds an item under the inventory's rules: false (shout "briefcase.full") when full.
  bool AddItem(std::string_view name, bool showItem = true, bool playSound = true, bool move = true,
               bool withPref = true);
  void RemoveItem(std::string_view name);
  void RestoreState();
  bool IsMovingInventory() const override { return movingInventory; }
  bool IsInventoryShowing() const override { return showingInventory; }
  bool IsShowingTimePassed() const override { return showingTimePassed; }
  Action GetSelectedAction() const override { return selectedAction; }

  // ---- banners and the flight (hud_banner.cpp)
  void ShowSelectedItem(std::string_view item) override;
  void HideSelectedItem() override { HideSelectedItem(kSelectedHide); }
  void HideSelectedItem(float speed);
  void ClearQueuedItems() override { queuedItems.clear(); }
  void ShowPickedItem(std::string_view item) override;
  void ShowPickedItem(std::string_view item, std::string_view fullUrlAtlas);
  void KillPickedItems();
  void MoveItem(std::string_view pName, bool isItem) override { MoveItem(pName, isItem, {}, {}); }
  void MoveItem(std::string_view pName, bool isItem, eng::Vec2 position, eng::Vec2 scale);

  // ---- notification bar, time-passed and red panels, guilt bar (hud_panels.cpp)
  void ShowNotibar(std::string_view message, float seconds);
  void HideNotibar(float speed);
  // The panel outlives rooms; callbacks given with their `owner` (the room that asked) are
  // dropped if that object is gone by the time they are due.
  void ShowTimePassed(std::string_view value, std::function<void()> middleCallback,
                      std::function<void()> finalCallback, float time, eng::GameObject* owner = nullptr);
  void ShowRedPanel();
  void Hide();
  void HideRedPanel();
  void ActivateRedPanel();
  void UpdateGuiltUI();
  void ClickEmotion(int val);

  // ---- buttons
  void ClickPause();
  void ClickShowPager();
  void ClickMap();

  // Destroys every object of the active scene whose name contains "Modal" (any letter case).
  static void DestroyAllModalsInActiveScene();

  // ---- tutorial overlay (hud_tutorial.cpp; its steps belong to the overlay's own code)
  bool IsTutorial() const override;
  bool IsTutorialShowing() const;
  bool IsTutorialDragActivated() const override;
  void TurnOnTutorial();
  void TurnOffTutorial();
  void UpdateTutorial() override;

  // ---- room change (hud_transition.cpp)
  void LoadScene(std::string_view aLevelName, float fadeTime, SoundFx sound);
  void FadeScene(float speed, std::string_view scene);
  void LoadSceneAsync(std::string_view scene);
  eng::Routine FadeCompleted(float speed);
  void DoFadeOutScene(float speed);

  // ---- what the inventory and the presenter ask of the HUD
  void RequestHint() override;
  void ShowItemHint(std::string_view text) override;
  void HideBackButton() override;
  void ShowBackButton() override;
  void SetCursorDefault() override;
  void SetCursorOver() override;

  // ---- what "idle" means to a play script: nothing of the HUD is moving
  bool IsTransitionRunning() const;
  bool IsBannerRunning() const;
  bool IsItemFlying() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<HUD>& t);

 private:
  void FindParts();
  void Initialize();
  void HandleKeys();
  void SetInventoryButtons(std::string_view use, std::string_view view);
  void ShowNextQueuedItem();
  void PlayPickedSequence(std::string_view item, std::string_view fullUrlAtlas);
  // Fades the banner, its picture and (withName) its name; the handle is the banner's own fade.
  eng::TweenHandle FadeBanner(float to, float seconds, bool withName);
  eng::Routine RedPanelContinue();
  eng::Routine HideRoutine();
  eng::Routine TimePassed(std::string value, std::function<void()> middle, std::function<void()> final, float time);
  void ClickEmotion1() { ClickEmotion(1); }
  void ClickEmotion2() { ClickEmotion(2); }
  void ClickEmotion3() { ClickEmotion(3); }
  void ClickEmotion4() { ClickEmotion(4); }
  void ClickEmotion5() { ClickEmotion(5); }
  void ClickEmotion6() { ClickEmotion(6); }
  void HideInventoryWithSound() { HideInventory(true); }
  void HideNotibarNow() { HideNotibar(kNotibarSlide); }

  static inline HUD* instance_ = nullptr;
  static inline bool building_ = false;  // Instance is building the prefab
  bool initialized_ = false;
};

}  // namespace game
