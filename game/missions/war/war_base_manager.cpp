#include "game/missions/war/war_base_manager.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/talk_animation.h"
#include "game/hud/hud.h"
#include "game/inventory/items_manager.h"
#include "game/localization/localization_manager.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

void WarBaseManager::Awake() {
  if (Tools::GetCurrentMission() != WarCase::Name) Tools::SetPrefGlobalString(PrefsKeys::CurrentMission, WarCase::Name);
  BaseManager::Awake();
}

void WarBaseManager::Start() {
  // A room reached without the machine (a resumed game, a test start) still needs the case's
  // lines: without them no trigger can close the case.
  if (!LocalizationManager::GetInstance().script()) LocalizationManager::Reload(Tools::GetCurrentMission());
  StartMissionBase();
}

bool WarBaseManager::FrontOpen() { return Flag(PrefsKeysWar::AdmissionSuccess); }

void WarBaseManager::EnterAdmissionRoom() { EnterRoom({PrefsKeysWar::LastScenePlayedAdmissions}); }

void WarBaseManager::EnterFrontRoom() { EnterRoom({PrefsKeysWar::LastScenePlayedWar}); }

bool WarBaseManager::GiveItem(std::string_view item) { return RoomLinks::AddItem(item, true, true, false); }

bool WarBaseManager::GiveItemFor(std::string_view given, std::string_view spent) {
  const bool full = ItemsManager::GetItems().size() >= ItemsManager::MAX;
  if (full && Holds(spent)) {
    // The spent item's slot is the room for the new one, so this add cannot be refused.
    RemoveItem(spent);
    return GiveItem(given);
  }
  if (!GiveItem(given)) return false;
  RemoveItem(spent);
  return true;
}

eng::GameObject* WarBaseManager::Sprite(std::string_view name) const {
  if (eng::GameObject* item = ItemObject(name)) return item;
  return Element(name);
}

void WarBaseManager::HideSprite(std::string_view name) const {
  if (eng::GameObject* o = Sprite(name)) Tools::InitSpriteFadedOut(o);
}

void WarBaseManager::HideSpriteAndSpot(std::string_view name) const {
  HideSprite(name);
  ShowSpot(name, false);
}

void WarBaseManager::FadeInSprite(std::string_view name) const {
  Tools::FadeInSprite(name, ItemObject(name) ? "Items" : "SceneElements");
}

eng::GameObject* WarBaseManager::FindObject(std::string_view path) const {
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

eng::SkeletonAnimation* WarBaseManager::FindSkeleton(std::string_view path) const {
  eng::GameObject* o = FindObject(path);
  eng::SkeletonAnimation* s = o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
  if (!s) eng::log::Warning(typeName(), ": no skeleton at ", path);
  return s;
}

void WarBaseManager::SyncTalk(eng::SkeletonAnimation* skeleton) const {
  if (!skeleton || !skeleton->gameObject().activeInHierarchy()) return;
  UpdateTalkAnimation(*skeleton, DialogController::Find(world()));
}

void WarBaseManager::DestroySounds() {
  if (HUD* hud = HUD::Instance()) hud->ClickEmpty();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

void WarBaseManager::SetObjectActive(std::string_view path, bool active) const {
  if (eng::GameObject* o = FindObject(path)) o->SetActive(active);
}

void WarBaseManager::Play(eng::SkeletonAnimation* skeleton, int track, std::string_view anim, bool loop, bool snap) {
  if (!skeleton) return;
  eng::TrackEntryPtr e = skeleton->SetAnimation(track, anim, loop);
  if (e && snap) e->mixDuration = 0;
}

void WarBaseManager::PlaySoundAt(SoundFx sound, float volume) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sound, volume);
}

}  // namespace game
