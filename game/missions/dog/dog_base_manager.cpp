#include "game/missions/dog/dog_base_manager.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/talk_animation.h"
#include "game/hud/hud.h"
#include "game/localization/localization_manager.h"
#include "game/scene/tools_visual.h"
#include "game/missions/dog/dog_case.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

void DogBaseManager::Awake() {
  if (Tools::GetCurrentMission() != DogCase::Name) Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, DogCase::Name);
  BaseManager::Awake();
}

void DogBaseManager::Start() {
  // A room reached without the machine (a resumed game, a test start) still needs the case's
  // lines: without them no trigger can close the case.
  if (!LocalizationManager::GetInstance().script()) LocalizationManager::Reload(Tools::GetCurrentMission());
  StartMissionBase();
}

eng::GameObject* DogBaseManager::Sprite(std::string_view name) const {
  if (eng::GameObject* item = ItemObject(name)) return item;
  return Element(name);
}

void DogBaseManager::HideSprite(std::string_view name) const {
  if (eng::GameObject* o = Sprite(name)) Tools::InitSpriteFadedOut(o);
}

void DogBaseManager::HideSpriteAndSpot(std::string_view name) const {
  HideSprite(name);
  ShowSpot(name, false);
}

eng::GameObject* DogBaseManager::FindObject(std::string_view path) const {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    if (eng::GameObject* active = world().Find(path)) return active;
    // A tappable switched off earlier in this visit: wherever it sits in the room.
    for (const auto& root : world().sceneRoots()) {
      if (root->name == path) return root.get();
      if (eng::GameObject* below = root->FindDeep(path)) return below;
    }
    return nullptr;
  }
  eng::GameObject* root = world().Find(path.substr(0, slash));
  return root ? root->Find(path.substr(slash + 1)) : nullptr;
}

eng::SkeletonAnimation* DogBaseManager::FindSkeleton(std::string_view path) const {
  eng::GameObject* o = FindObject(path);
  eng::SkeletonAnimation* s = o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
  if (!s) eng::log::Warning(typeName(), ": no skeleton at ", path);
  return s;
}

void DogBaseManager::SyncTalk(eng::SkeletonAnimation* skeleton) const {
  if (!skeleton || !skeleton->gameObject().activeInHierarchy()) return;
  UpdateTalkAnimation(*skeleton, DialogController::Find(world()));
}

void DogBaseManager::DestroySounds() {
  if (HUD* hud = HUD::Instance()) hud->ClickEmpty();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

void DogBaseManager::SetObjectActive(std::string_view path, bool active) const {
  if (eng::GameObject* o = FindObject(path)) o->SetActive(active);
}

}  // namespace game
