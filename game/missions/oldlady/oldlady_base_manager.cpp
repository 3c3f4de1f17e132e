#include "game/missions/oldlady/oldlady_base_manager.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/talk_animation.h"
#include "game/hud/hud.h"
#include "game/localization/localization_manager.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/tools_visual.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

void OldLadyBaseManager::Awake() {
  if (Tools::GetCurrentMission() != OldLadyCase::Name) {
    Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, OldLadyCase::Name);
  }
  BaseManager::Awake();
}

void OldLadyBaseManager::Start() {
  // A room reached without the machine (a resumed game, a test start) still needs the case's
  // lines: without them no trigger can close the case.
  if (!LocalizationManager::GetInstance().script()) LocalizationManager::Reload(Tools::GetCurrentMission());
  StartMissionBase();
}

void OldLadyBaseManager::EnterHouseRoom() { EnterRoom({PrefsKeysOldLady::LastSceneHouse}); }

void OldLadyBaseManager::EnterSchoolRoom() { EnterRoom({PrefsKeysOldLady::LastSceneSchool}); }

eng::GameObject* OldLadyBaseManager::Sprite(std::string_view name) const {
  if (eng::GameObject* item = ItemObject(name)) return item;
  return Element(name);
}

void OldLadyBaseManager::HideSprite(std::string_view name) const {
  if (eng::GameObject* o = Sprite(name)) Tools::InitSpriteFadedOut(o);
}

void OldLadyBaseManager::HideSpriteAndSpot(std::string_view name) const {
  HideSprite(name);
  ShowSpot(name, false);
}

eng::GameObject* OldLadyBaseManager::FindObject(std::string_view path) const {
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

eng::SkeletonAnimation* OldLadyBaseManager::FindSkeleton(std::string_view path) const {
  eng::GameObject* o = FindObject(path);
  eng::SkeletonAnimation* s = o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
  if (!s) eng::log::Warning(typeName(), ": no skeleton at ", path);
  return s;
}

void OldLadyBaseManager::SyncTalk(eng::SkeletonAnimation* skeleton) const {
  if (!skeleton || !skeleton->gameObject().activeInHierarchy()) return;
  UpdateTalkAnimation(*skeleton, DialogController::Find(world()));
}

void OldLadyBaseManager::DestroySounds() {
  if (HUD* hud = HUD::Instance()) hud->ClickEmpty();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

void OldLadyBaseManager::SetObjectActive(std::string_view path, bool active) const {
  if (eng::GameObject* o = FindObject(path)) o->SetActive(active);
}

void OldLadyBaseManager::PlayOnce(eng::SkeletonAnimation* skeleton, int track, std::string_view anim) {
  if (skeleton) skeleton->SetAnimation(track, std::string(anim), false);
}

}  // namespace game
