// The room's words for its own objects: sprites, characters, their skeletons and talk.
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/talk_animation.h"
#include "game/scene/base_manager.h"
#include "game/scene/scene_hooks.h"
#include "game/scene/tools_visual.h"

namespace game {

// An item wins over a scene element of the same name, because the element is looked up only when
// ItemObject finds nothing.
eng::GameObject* BaseManager::Sprite(std::string_view name) const {
  if (eng::GameObject* item = ItemObject(name)) return item;
  return Element(name);
}

void BaseManager::HideSprite(std::string_view name) const {
  if (eng::GameObject* o = Sprite(name)) Tools::InitSpriteFadedOut(o);
}

void BaseManager::HideSpriteAndSpot(std::string_view name) const {
  HideSprite(name);
  ShowSpot(name, false);
}

// Picks the group by the same item-first test as Sprite, so hiding and fading in work on the same
// object when a name exists in both.
void BaseManager::FadeInSprite(std::string_view name) const {
  Tools::FadeInSprite(name, ItemObject(name) ? "Items" : "SceneElements");
}

// A bare name is tried among the active objects first, then through every scene root. A path is
// split at its first slash: "Desk/Drawer" finds "Desk" through the world, then "Drawer" below it.
// The deep search does not apply to paths, so one whose root is not found gives null.
eng::GameObject* BaseManager::FindObject(std::string_view path) const {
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

// A missing object and a missing component both log the warning and give null, which SyncTalk and
// Play accept, so the result can be passed straight on.
eng::SkeletonAnimation* BaseManager::FindSkeleton(std::string_view path) const {
  eng::GameObject* o = FindObject(path);
  eng::SkeletonAnimation* s = o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
  if (!s) eng::log::Warning(typeName(), ": no skeleton at ", path);
  return s;
}

void BaseManager::SetObjectActive(std::string_view path, bool active) const {
  if (eng::GameObject* o = FindObject(path)) o->SetActive(active);
}

void BaseManager::SyncTalk(eng::SkeletonAnimation* skeleton) const {
  if (!skeleton || !skeleton->gameObject().activeInHierarchy()) return;
  UpdateTalkAnimation(*skeleton, DialogController::Find(world()));
}

void BaseManager::Play(eng::SkeletonAnimation* skeleton, int track, std::string_view anim, bool loop, bool snap) {
  if (!skeleton) return;
  eng::TrackEntryPtr e = skeleton->SetAnimation(track, anim, loop);
  // A zero mix duration drops the blend from the previous animation, so the new pose shows at
  // once. It is set on the entry because that exists only after SetAnimation.
  if (e && snap) e->mixDuration = 0;
}

void BaseManager::PlaySoundAt(SoundFx sound, float volume) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sound, volume);
}

void BaseManager::DestroySounds() {
  SceneHooks::ClickEmpty();
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

}  // namespace game
