/*
 * Plays the bridge room, where a single shot changes the scene for good. Using the bullet on the
 * mortar reaches FireMortar, which blocks the taps, saves the outcome and starts the soldier's
 * "fire" animation; events in that animation then fade the whole bridge and call EnemiesGone,
 * which shows the ruins and frees the taps. BridgeExploded decides which bridge is drawn and where
 * a tap on it leads, while EnemiesDestroyed marks the sequence as finished.
 */
#include "game/missions/war/war_bridge_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_front_items.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {
namespace {
constexpr const char* kBeforeExplosion = "BeforeExplosion";
constexpr const char* kExplosion = "Explosion";
constexpr const char* kEnemies = "Enemies";
}  // namespace

void WarBridgeManager::Start() {
  WarBaseManager::Start();
  // RestoreSceneState uses these three pointers and adds no listener for one that is null, so they
  // are looked up before the room is entered.
  soldier = FindSkeleton(soldierObject);
  enemies = FindSkeleton(enemiesObject);
  planes = FindSkeleton(planesObject);
  EnterFrontRoom();
}

void WarBridgeManager::Update() { SyncTalk(soldier); }

void WarBridgeManager::OnDestroy() {
  // A room torn down during the shot may never reach EnemiesGone, the other place that releases
  // this lock.
  fireLock_.Release();
  WarBaseManager::OnDestroy();
}

void WarBridgeManager::RestoreSceneState() {
  RunGenericIdle(soldier, 2, 0);
  // Three tests cover the bucket's whole life: held empty, held full, and emptied over the tent,
  // after which neither Holds would be true.
  if (Flag(PrefsKeysWar::TentCleaned) || Holds(War::BucketWar) || Holds(War::BucketWarWater)) {
    HideSpriteAndSpot(War::BucketWar);
    HideSprite("BucketWarShadow");
  }
  if (Flag(PrefsKeysWar::WoodUsed) || Holds(War::Wood)) {
    HideSpriteAndSpot(War::Wood);
    HideSprite("WoodShadow");
  }
  if (Flag(PrefsKeysWar::BridgeExploded)) {
    // A quit during the shot: the enemies went with the bridge.
    if (!Flag(PrefsKeysWar::EnemiesDestroyed)) SetFlag(PrefsKeysWar::EnemiesDestroyed);
    HideSprite(kBeforeExplosion);
    HideSprite("Enemy1");
    HideSprite("Enemy2");
    ShowSpot(kEnemies, false);
    Deactivate(enemiesObject);
  } else {
    HideSprite(kExplosion);
  }
  if (soldier) {
    soldier->state().AddEventListener(
        [this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleSoldierEvent(e); });
  }
  if (enemies) {
    enemies->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name == "fire") PlaySoundAt(SoundFx::MachineGunShot, kEnemiesVolume);
    });
  }
  if (planes) {
    planes->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name == "bomb") {
        PlaySoundAt(SoundFx::Bomb, kBombVolume);
      } else if (e.name == "plane") {
        PlaySoundAt(SoundFx::Plane, kPlaneVolume);
      }
    });
  }
}

// Takes the shot through its stages as the animation plays: the gun sound, the fading of the whole
// bridge, then the change to the ruins. Names are compared as exact text, so these spellings are
// tied to the animation data.
void WarBridgeManager::HandleSoldierEvent(const eng::AnimationEvent& e) {
  if (e.name == "fire") {
    PlaySound(SoundFx::MachineGunShot);
  } else if (e.name == "explotion") {
    PlaySound(SoundFx::Mortar);
    Tools::FadeOutSprite(kBeforeExplosion);
  } else if (e.name == "change") {
    EnemiesGone();
  }
  // "mortero" marks the shell leaving the tube: nothing to do.
}

void WarBridgeManager::EnemiesGone() {
  if (enemies) {
    Tools::FadeOutSkeleton(enemies, kEnemiesFade);
    enemies->gameObject().SetActive(false);
  }
  GameShout("bridge.exploded.comment");
  FadeInSprite(kExplosion);
  ShowSpot(kEnemies, false);
  // This also turns off the fallback in FireMortar: when the animation completes after "change",
  // it finds the flag set and does not run this method again.
  SetFlag(PrefsKeysWar::EnemiesDestroyed);
  fireLock_.Release();
}

void WarBridgeManager::ClickSoldier() {
  if (Flag(PrefsKeysWar::EnemiesDestroyed)) {
    RoomLinks::ShowDialog("hit.soldier.enemies.destroyed");
  } else {
    TriggerCharacterConversation(War::Soldier, "hit.soldier", "soldier.options");
  }
}

void WarBridgeManager::ShowSoldierOptions() { RoomLinks::ShowOptions("soldier.options"); }
void WarBridgeManager::ExitSoldierConversation() { Play(soldier, 1, "talk-stop", false); }

void WarBridgeManager::ClickMortar() {
  GameShout(Flag(PrefsKeysWar::BridgeExploded) ? "hit.mortar.bridge.exploded" : "hit.mortar");
}

void WarBridgeManager::ClickBridge() {
  if (Flag(PrefsKeysWar::BridgeExploded)) {
    LoadScene(WarScenes::WarBeach, SoundFx::FootstepGravel);
  } else {
    GameShout("hit.bridge");
  }
}

void WarBridgeManager::ClickEnemies() { GameShout("hit.enemies"); }

void WarBridgeManager::ClickBucket() {
  // The shadow is a sprite of its own, so it needs its own step here, just as RestoreSceneState
  // hides it separately.
  WarFront::FadeShadowOfPickedItem(War::BucketWar);
  PickUpItem(War::BucketWar, true);
}

void WarBridgeManager::ClickWood() {
  WarFront::FadeShadowOfPickedItem(War::Wood);
  PickUpItem(War::Wood, true);
}

void WarBridgeManager::Back() { LoadScene(WarScenes::WarPrisoner, SoundFx::FootstepGravel); }

void WarBridgeManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::Mortar, War::Bullet)) {
    FireMortar();
  } else if (Is(c, War::Bullet, War::Soldier)) {
    RoomLinks::ShowDialog("soldier.bullet");
  } else {
    CombinationFailed();
  }
}

void WarBridgeManager::FireMortar() {
  // The shell is spent and the taps are blocked before the animation starts, so a second shot
  // cannot begin during this one.
  RemoveItem(War::Bullet);
  fireLock_.Hold();
  {
    // Saved before the shot plays: a quit in the middle finds the bridge down and the way open.
    Tools::SaveScope save;
    // Set without progress because it only describes the scene; the shot is counted once, through
    // BulletUsed.
    SetFlag(PrefsKeysWar::BridgeExploded);
    SetFlagAndProgress(PrefsKeysWar::BulletUsed);
  }
  // Without a skeleton no event or completion would ever come, so the ending runs at once and
  // releases the lock just taken.
  if (!soldier) {
    EnemiesGone();
    return;
  }
  eng::TrackEntryPtr e = soldier->SetAnimation(1, "fire", false);
  // The "change" event normally ends the sequence; a shot whose event never came must not leave
  // the taps blocked.
  e->onComplete = [this](eng::TrackEntry&) {
    if (!Flag(PrefsKeysWar::EnemiesDestroyed)) EnemiesGone();
  };
}

void WarBridgeManager::Describe(eng::TypeBuilder<WarBridgeManager>& t) {
  t.Field("soldierObject", &WarBridgeManager::soldierObject)
      .Field("enemiesObject", &WarBridgeManager::enemiesObject)
      .Field("planesObject", &WarBridgeManager::planesObject)
      .Method("ClickSoldier", &WarBridgeManager::ClickSoldier)
      .Method("ClickMortar", &WarBridgeManager::ClickMortar)
      .Method("ClickBridge", &WarBridgeManager::ClickBridge)
      .Method("ClickEnemies", &WarBridgeManager::ClickEnemies)
      .Method("ClickBucket", &WarBridgeManager::ClickBucket)
      .Method("ClickWood", &WarBridgeManager::ClickWood)
      .Method("Back", &WarBridgeManager::Back)
      .Method("ShowSoldierOptions", &WarBridgeManager::ShowSoldierOptions)
      .Method("ExitSoldierConversation", &WarBridgeManager::ExitSoldierConversation);
}

CASEWORK_COMPONENT(WarBridgeManager);

}  // namespace game
