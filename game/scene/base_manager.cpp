// The room's start-up and clean-up, and the vocabulary rooms restore themselves with.
#include "game/scene/base_manager.h"

#include <string>

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/localization/localization_manager.h"
#include "game/scene/drag_threshold.h"
#include "game/scene/room_links.h"
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "game/state/cases.h"
#include "game/state/tools_state.h"

namespace game {

void BaseManager::Awake() {
  // The start-up writes several keys; they reach the disk together at its end.
  Tools::SaveScope save;
  const std::string scene = world().activeSceneName();
  const std::string mission = Tools::GetCurrentMission();

  RoomLinks::HideLoading();  // the overlay and its container go together
  RoomLinks::RunGameController();
  UpdateThreshold();
  Tools::SetPrefGlobalBool("NewGame", false);
  RoomLinks::UpdateMouseText("");
  RoomLinks::ClearSelectedItem();
  SoundsManager::Run();
  RoomLinks::InitSpotlights();
  // The same scene is saved twice: once across missions, once under the current mission.
  Tools::SetPrefGlobalString("LastScenePlayedGlobal", scene);
  Tools::SetPrefString("LastScenePlayed", scene);
  if (Tools::ShowingFinishMission()) RoomLinks::ShowFinishMission();
  Tools::SetPrefGlobalString("LastMissionPlayedGlobal", mission);
  const CaseRecord* record = Cases::Find(mission);
  // A mission without a case record also loses its arrows here; testing the null first keeps the
  // record from being read.
  if (Tools::GetPrefBool("ProcessingPolice") && (!record || record->policeArrowsOff)) RoomLinks::TurnOffArrows();
  if (Tools::GetPrefBool("Lost")) {
    RoomLinks::HideBackButton();
  } else {
    RoomLinks::ShowBackButton();
  }
  RoomLinks::ClearEnteredKey();
  // Some platforms report the screen's density late.
  StartRoutine(UpdateThresholdLater());
  // A mission's entrance: whatever was said or shown in the last location ends here.
  if (scene.find("Door") != std::string::npos) {
    // Any scene name containing "Door" with a capital D gets here: "FrontDoorHall" does,
    // "Outdoors" does not.
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
    RoomLinks::KillPickedItems();
  }
}

// A room that overrides this must still call it, or its tweens and the returning flag carry over
// into the next room.
void BaseManager::OnDestroy() {
  StopAllRoutines();
  if (eng::Engine* e = world().engine()) {
    // The names are listed one by one, so a fourth entry in kSurvivingTweens would have to be
    // added here too.
    e->tweens().KillAllExcept({kSurvivingTweens[0], kSurvivingTweens[1], kSurvivingTweens[2]});
  }
  // A return's fade died with the room: without this the next room would refuse pick-ups.
  General::ReturningItem = false;
}

void BaseManager::UpdateThreshold() {
  eng::Engine* e = world().engine();
  if (!e) return;
  // From the configured threshold, not the current one: every room start would grow it again.
  const int threshold = ScaledDragThreshold(eng::EventSystem::kDefaultDragThreshold, RoomLinks::ScreenDensity());
  e->events().SetDragThreshold(threshold);
}

eng::Routine BaseManager::UpdateThresholdLater() {
  // If the room is left within this second, OnDestroy stops the routine, and the next room's Awake
  // sets the threshold itself.
  co_await eng::WaitSeconds{1.f};
  UpdateThreshold();
}

// Must run before any item is used: CombineItems returns at once while gridManager is null. Lines
// already loaded are kept, not reloaded.
void BaseManager::StartMissionBase(bool showIcons) {
  if (!LocalizationManager::GetInstance().script()) LocalizationManager::Reload(Tools::GetCurrentMission());
  if (showIcons) RoomLinks::ShowIcons();
  gridManager = RoomLinks::Grid();
}

// Flags are read under the current mission, so this has to come before any of them is touched.
// Nothing is written when the case is already current.
void BaseManager::EnterCase(std::string_view caseName) {
  if (Tools::GetCurrentMission() != caseName) Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, caseName);
}

void BaseManager::EnterRoom(std::initializer_list<std::string_view> extraSceneKeys) {
  {
    // The inner block closes the save scope before RestoreSceneState, so the resume keys are
    // written out first and the room's own writes are not held back with them.
    Tools::SaveScope save;
    const std::string scene = world().activeSceneName();
    Tools::SetPrefString("LastScenePlayedGlobal" + Tools::GetCurrentMission(), scene);
    for (std::string_view key : extraSceneKeys) Tools::SetPrefString(key, scene);
    Tools::SetPrefGlobalString("LastScenePlayedGlobal", scene);
  }
  RestoreSceneState();
}

// ---- flags, progress, inventory

bool BaseManager::Flag(std::string_view key) { return Tools::GetPrefBool(key); }
void BaseManager::SetFlag(std::string_view key, bool value) { Tools::SetPrefBool(key, value); }
void BaseManager::AddProgress(std::string_view key, float weight) { Tools::AddProgressPref(key, weight); }
void BaseManager::SetFlagAndProgress(std::string_view key) {
  // The scope makes the flag and its progress step reach the disk together, so a quit cannot save
  // one without the other.
  Tools::SaveScope save;
  Tools::SetPrefBool(key, true);
  Tools::AddProgressPref(key, 1);
}
bool BaseManager::Holds(std::string_view item) { return RoomLinks::ContainsItem(item); }
void BaseManager::RemoveItem(std::string_view item) { RoomLinks::RemoveItem(item); }

// ---- scene objects by container

eng::GameObject* BaseManager::InContainer(std::string_view container, std::string_view name) const {
  // A direct child wins over a deeper object of the same name; the deep search runs only when
  // there is none. A missing container gives nullptr, like a missing object.
  eng::GameObject* c = world().Find(container);
  if (!c) return nullptr;
  if (eng::GameObject* direct = c->Find(name)) return direct;
  return c->FindDeep(name);
}

eng::GameObject* BaseManager::ItemObject(std::string_view name) const { return InContainer("Items", name); }
eng::GameObject* BaseManager::Element(std::string_view name) const { return InContainer("SceneElements", name); }
eng::GameObject* BaseManager::Spot(std::string_view name) const {
  // "Rope" looks for "RopeSpot" under "Spotlights", so callers pass the bare item name.
  return InContainer("Spotlights", std::string(name) + "Spot");
}

// A name that is not found is passed over silently, here and in ShowElement and ShowSpot, so a
// misspelt one leaves no trace.
void BaseManager::ShowItem(std::string_view name, bool show) const {
  if (eng::GameObject* o = ItemObject(name)) o->SetActive(show);
}
void BaseManager::ShowElement(std::string_view name, bool show) const {
  if (eng::GameObject* o = Element(name)) o->SetActive(show);
}
void BaseManager::ShowSpot(std::string_view name, bool show) const {
  if (eng::GameObject* o = Spot(name)) o->SetActive(show);
}
void BaseManager::ShowElementIf(std::string_view flag, std::string_view element) const {
  ShowElement(element, Flag(flag));
}
// This also switches the element on while the flag is unset, so it overrides whatever active state
// the scene gave it.
void BaseManager::HideElementIf(std::string_view flag, std::string_view element) const {
  ShowElement(element, !Flag(flag));
}
// Saves nothing: the handler must also set a flag that RestoreSceneState reads, or the element is
// not restored on the next visit.
void BaseManager::FadeInElement(std::string_view name) const {
  RoomLinks::FadeInSprite(name, "SceneElements", nullptr);
}

void BaseManager::PlaySound(SoundFx sound) const {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace game
