/*
 * Builds, initializes and tears down the single persistent HUD, and runs its icons, corner text,
 * buttons and keys. Instance instantiates the prefab, Awake claims the singleton slot and finds
 * the parts, and Initialize then sets their starting state once, called from Instance or from
 * Start. After that, Update polls the keys while buttons arrive through the method names bound in
 * Describe. Pause and pager requests are refused while FadingScene or General::ActionsInactive is
 * set, so code that sets those flags must also clear them.
 */
#include "game/hud/hud.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds_manager.h"
#include "game/context/game_engine.h"
#include "engine/core/math.h"  // the presenter header uses eng::Color
#include "game/dialogue/dialog_controller.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud_seams.h"
#include "game/hud/named_objects.h"
#include "game/hud/save_notice.h"
#include "game/hud/ui_alpha.h"
#include "game/inventory/grid_manager.h"
#include "game/scene/puzzle_panel.h"
#include "game/state/cases.h"
#include "game/state/general.h"
#include "game/state/missions.h"
#include "game/state/prefs_keys.h"
#include "game/state/scenes.h"
#include "game/state/tools_state.h"
#include "game/scene/tools_visual.h"

#include "game/context/persistent_singleton.h"

namespace game {

CASEWORK_COMPONENT(HUD);

void HUD::Describe(eng::TypeBuilder<HUD>& t) {
  // The strings are the bound names and need not match the C++ ones. "HideInventory" and
  // "HideNotibar" go to wrappers without parameters, which supply the sound flag and the slide
  // time.
  t.Field("inventoryAtlas", &HUD::inventoryAtlas)
      .Method("ShowInventory", &HUD::ShowInventory)
      .Method("HideInventory", &HUD::HideInventoryWithSound)
      .Method("ViewItem", &HUD::ViewItem)
      .Method("UseItem", &HUD::UseItem)
      .Method("UnselectItem", &HUD::UnselectItem)
      .Method("ClickPause", &HUD::ClickPause)
      .Method("ClickShowPager", &HUD::ClickShowPager)
      .Method("ClickMap", &HUD::ClickMap)
      .Method("ShowRedPanel", &HUD::ShowRedPanel)
      .Method("Hide", &HUD::Hide)
      .Method("ActivateRedPanel", &HUD::ActivateRedPanel)
      .Method("HideNotibar", &HUD::HideNotibarNow)
      .Method("UpdateGuiltUI", &HUD::UpdateGuiltUI)
      .Method("ClickEmotion1", &HUD::ClickEmotion1)
      .Method("ClickEmotion2", &HUD::ClickEmotion2)
      .Method("ClickEmotion3", &HUD::ClickEmotion3)
      .Method("ClickEmotion4", &HUD::ClickEmotion4)
      .Method("ClickEmotion5", &HUD::ClickEmotion5)
      .Method("ClickEmotion6", &HUD::ClickEmotion6)
      .Method("TurnOffTutorial", &HUD::TurnOffTutorial);
}

// ---------------------------------------------------------------- life

HUD* HUD::Instance() {
  // building_ stops recursion: a component that calls Instance while the prefab is being
  // instantiated gets the current instance_, possibly still null, instead of starting a second
  // build. After a failed build instance_ stays null, so the next call tries again.
  if (!instance_ && HasGameEngine() && !building_) {
    eng::World& world = GameEngine().world();
    building_ = true;
    eng::GameObject* object = world.InstantiatePrefab(kPrefab);
    building_ = false;
    if (!object) return nullptr;  // logged by the loader
    object->name = kName;
    destroyed = false;
    // Awake sets instance_ during instantiation. If it is still null here, no HUD claimed the
    // slot, and the useless object is removed.
    if (!instance_) {
      eng::log::Error(kPrefab, " has no HUD component");
      world.Destroy(object);
      return nullptr;
    }
  }
  // Once the whole prefab is awake the grid and the presenter can be used.
  if (instance_ && !instance_->initialized_ && !building_) instance_->Initialize();
  return instance_;
}

// These flags are static or belong to other systems, so they would outlive the object and carry
// over into the next HUD. DestroyIfExists skips this reset.
void HUD::Destroy() {
  destroyed = true;
  Tools::showingSpotlights = false;
  InputLock::ReleaseAll();  // a HUD going or coming back starts with input free
  General::ReturningItem = false;
  if (HasGameEngine()) GameEngine().input().SetMultiTouchEnabled(true);
  DestroyIfExists();
}

void HUD::DestroyIfExists() { DestroyPersistentInstance(instance_); }

void HUD::Awake() {
  // A second HUD fails the claim and leaves here, before it can replace the first one as inventory
  // and dialogue host.
  if (!ClaimPersistentInstance(instance_, *this, kName)) return;
  FindParts();
  SetInventoryHost(this);
  SetDialogHost(this);
}

void HUD::Start() {
  // A HUD placed in scene data (not built by Instance) initializes on its first frame.
  if (instance_ == this) Initialize();
}

void HUD::OnDestroy() {
  // Sequence callbacks capture this, as the banner's do, so they must be stopped before the object
  // goes.
  seqPickedItems.Kill();
  sequenceNotibar.Kill();
  circleSequence.Kill();
  // A rejected duplicate also gets here. It must not clear the slot, the hosts or the room-change
  // flags of the live HUD.
  if (instance_ != this) return;
  instance_ = nullptr;
  SetInventoryHost(nullptr);
  SetDialogHost(nullptr);
  // The room change dies with its curtain: nothing may stay refused.
  FadingIn = FadingOut = FadingScene = false;
  // A load held back from activating is released before the handle is dropped, because this HUD
  // can't release it afterwards.
  if (syncSceneLoad) syncSceneLoad->allowSceneActivation = true;
  syncSceneLoad.reset();
}

// The text and image helpers go through part, so a missing object is logged there. Any pointer may
// stay null, and code using these fields has to check it.
void HUD::FindParts() {
  eng::GameObject& root = gameObject();
  auto part = [&root](const char* name) -> eng::GameObject* {
    eng::GameObject* found = root.FindDeep(name);
    if (!found) eng::log::Warning("HUD: no part \"", name, "\"");
    return found;
  };
  auto text = [&part](const char* name) -> eng::Text* {
    eng::GameObject* o = part(name);
    return o ? o->GetComponent<eng::Text>() : nullptr;
  };
  auto image = [&part](const char* name) -> eng::Image* {
    eng::GameObject* o = part(name);
    return o ? o->GetComponent<eng::Image>() : nullptr;
  };
  dialogController = root.GetComponentInChildren<DialogController>(true);
  gridManager = root.GetComponentInChildren<GridManager>(true);
  if (!dialogController) eng::log::Warning("HUD: no dialogue presenter");
  if (!gridManager) eng::log::Warning("HUD: no inventory grid");
  mouseText = text("MouseText");
  mouseTextTut = text("MouseTextTut");
  viewButton = image("ViewButton");
  useButton = image("UseButton");
  inventory = part("Inventory");
  inventoryPanel = part("InventoryPanel");
  blur = part("Blur");
  briefcaseOpen = part("BriefcaseOpen");
  pickedItem = part("PickedItem");
  menuButton = part("MenuButton");
  exitMission = part("ExitMission");
  briefcaseIcon = part("BriefcaseButton");
  pagerIcon = part("PagerButton");
  mapIcon = part("MapIcon");
  emotions = part("Emotions");
  notibar = part("Notibar");
  timePassedPanel = part("TimePassedPanel");
  redPanel = part("RedPanel");
  continuePanel = part("ContinuePanel");
  blurScreen = part("BlurScreen");
  tutorial = part("Tutorial");
  circlesTutorial = part("CirclesTutorial");
  textsTutorial = part("TextsTutorial");
  loaderBanner = part("LoaderBanner");
}

void HUD::Initialize() {
  if (initialized_) return;
  // Set before the work starts, so a call to Instance from anything below doesn't run Initialize
  // again.
  initialized_ = true;
  ui::SetActive(emotions, false);
  ui::SetActive(mapIcon, false);
  engine().input().SetMultiTouchEnabled(true);
  Tools::showingSpotlights = false;
  selectedAction = Action::USE;
  InputLock::ReleaseAll();  // a HUD going or coming back starts with input free
  // This copy is what ShowIcons uses to find the case and what the item banner uses to choose its
  // picture atlas. It has to be set before the case lookup below.
  currentMission = Tools::GetCurrentMission();
  ui::SetActive(timePassedPanel, false);
  RestoreState();
  const std::string& scene = world().activeSceneName();
  const CaseRecord* record = Cases::Find(currentMission);
  // The overlay is left as the prefab has it when the case names a tutorial scene, "TutorialStop"
  // is not set, and the active scene is neither Machine nor Interview. Otherwise it is switched
  // off.
  const bool tutorialMission = record && !record->hud.tutorialScene.empty() && !Tools::GetPrefBool("TutorialStop");
  if (!tutorialMission || scene == Scenes::Machine || scene == Scenes::Interview) ui::SetActive(tutorial, false);
  if (record && record->hud.guiltBar) UpdateGuiltUI();
}

// ---------------------------------------------------------------- icons

void HUD::ShowIcons() {
  ui::SetActive(menuButton, true);
  ui::SetActive(exitMission, true);
  ui::SetActive(briefcaseIcon, true);
  ui::SetActive(pagerIcon, true);
  // The guilt bar returns just for cases that use one, whereas HideIcons hides it without asking.
  // The map icon is not handled here; it has its own pair of methods.
  if (const CaseRecord* record = Cases::Find(currentMission); record && record->hud.guiltBar) {
    ui::SetActive(emotions, true);
  }
}

void HUD::HideIcons() {
  // The menu button is left alone, so the pause menu stays within reach. HideAllIcons removes that
  // as well.
  ui::SetActive(exitMission, false);
  ui::SetActive(briefcaseIcon, false);
  ui::SetActive(pagerIcon, false);
  ui::SetActive(emotions, false);
}

void HUD::HideAllIcons() {
  ui::SetActive(menuButton, false);
  HideIcons();
}

void HUD::ActivateMapIcon() {
  if (!mapIcon) return;
  mapIcon->SetActive(true);
  ui::FadeAlpha(engine().tweens(), mapIcon, 1, kMapFade);
}

void HUD::DeactivateMapIcon() {
  if (!mapIcon) return;
  eng::GameObject* icon = mapIcon;
  // The icon stays active until the fade ends, kMapFade (0.5 seconds) later. The callback captures
  // the icon itself, not this HUD.
  ui::FadeAlpha(engine().tweens(), icon, 0, kMapFade).OnComplete([icon] { icon->SetActive(false); });
}

void HUD::ShowFinishMission() {
  ui::SetActive(exitMission, true);
  Tools::SetPrefBool(PrefsKeys::ShowingFinishMission, true);
}

void HUD::HideFinishMission() {
  engine().tweens().Kill(kFinishMissionId);
  // The preference records that ShowFinishMission put the button up. Without it, the button is
  // left as it is, so one shown by ShowIcons alone doesn't disappear.
  if (Tools::GetPrefBool(PrefsKeys::ShowingFinishMission)) {
    ui::SetActive(exitMission, false);
    Tools::SetPrefBool(PrefsKeys::ShowingFinishMission, false);
  }
}

// ---------------------------------------------------------------- corner text

void HUD::UpdateMouseText(std::string_view text) {
  if (!mouseText) return;
  mouseText->text = std::string(text);
  if (mouseTextTut) mouseTextTut->text = std::string(text);
  // The strip behind the text shows only while there is something to read.
  for (eng::Text* t : {mouseText, mouseTextTut}) {
    // The backing is the text's parent, recognized by its name prefix. A parent with another name
    // is left alone, so an unrelated container isn't hidden along with an empty text.
    eng::GameObject* backing = t ? t->gameObject().parent() : nullptr;
    if (backing && backing->name.starts_with("CornerText")) backing->SetActive(!text.empty());
  }
}

// ---------------------------------------------------------------- buttons

void HUD::ClickPause() {
  // Checked before the sound, so a refused click is silent. Escape also ends up here when there is
  // nothing else to close.
  if (FadingScene || General::ActionsInactive) return;
  PlaySound(SoundFx::ButtonSwitch1);
  if (GameController* controller = GameController::Instance()) controller->ShowPauseModal();
}

void HUD::ClickShowPager() {
  if (FadingScene || General::ActionsInactive || IsTutorial()) return;
  PlaySound(SoundFx::ButtonSwitch1);
  if (GameController* controller = GameController::Instance()) controller->RequestHint(true);
}

void HUD::ClickMap() {
  if (ShowingLost || IsDialogConverstationShowing() || General::ActionsInactive) return;
  // Any of these panels being open refuses the click before anything has been changed.
  for (const char* panel : {"PauseModal", "ConfigurationModal", "ControlsUIModal", "IngameMissionModal"}) {
    if (NamedObjects::Exists(panel)) return;
  }
  NamedObjects::Close("Pager");
  ClickEmpty();
  // The banner goes on fading for 0.25 seconds after this returns, and the end of that fade shows
  // the next queued pick-up, if there is one.
  HideSelectedItem(kSelectedHide);
  ClearSelectedItem();
  CleanCornerText();
}

void HUD::RequestHint() {
  // Unlike ClickShowPager, this has no gates and no click sound; the caller decides whether a hint
  // is due.
  if (GameController* controller = GameController::Instance()) controller->RequestHint(true);
}

void HUD::ShowItemHint(std::string_view text) { HudSeams::ShowItemHint(text); }

// ---------------------------------------------------------------- modal clean-up

void HUD::DestroyAllModalsInActiveScene() {
  if (!HasGameEngine()) return;
  eng::World& world = GameEngine().world();
  auto isModal = [](const std::string& name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes. "PauseModal" becomes "pausemodal" and matches.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("modal") != std::string::npos;
  };
  std::vector<eng::GameObject*> stack;
  // Roots and children are copied to the stack before anything is destroyed, so Destroy never runs
  // inside a loop over the world's own lists.
  for (const auto& root : world.sceneRoots()) stack.push_back(root.get());
  while (!stack.empty()) {
    eng::GameObject* o = stack.back();
    stack.pop_back();
    // An object already marked destroyed is skipped together with its children.
    if (o->IsDestroyed()) continue;
    if (isModal(o->name)) {
      world.Destroy(o);  // what is below it goes with it
      continue;
    }
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
}

// ---------------------------------------------------------------- every frame

void HUD::Update() {
  // A duplicate that lost the claim must not react to the keys, or one press would act twice.
  if (instance_ != this) return;
  SaveNotice::Update(*this);
  HandleKeys();
}

void HUD::HandleKeys() {
  eng::Input& input = engine().input();
  // An open puzzle panel takes Escape for itself (it closes).
  if (input.GetKeyUp(eng::keys::Escape) && !IsTutorial() && !PuzzlePanel::AnyOpen()) {
    if (NamedObjects::DestroyNamed("ConfirmHelpModal")) return;
    if (Showing) {
      HideInventory(false);
    } else if (NamedObjects::Exists("Pager")) {
      NamedObjects::Close("Pager");
    } else if (gridManager && gridManager->selectedItem) {
      UnselectItem();
    } else {
      ClickPause();
    }
  }
  // While processing is set, the inventory is between states and Showing can't tell which way to
  // toggle, so the key is ignored. It is also refused during an item drag and in scenes with
  // "Door" in their name.
  if (input.GetKeyUp('I') && !processing && !(gridManager && gridManager->draggingItem) && !ShowingLost &&
      !IsTutorial() && !ui::ContainsText(world().activeSceneName(), "Door")) {
    NamedObjects::Close("Pager");
    if (!Showing) {
      ShowInventory();
    } else {
      CleanCornerText();
      HideInventory(false);
    }
  }
}

}  // namespace game
