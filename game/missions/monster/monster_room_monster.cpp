// The monster's walks: the scare, the way back, the walk into the trap, and what the animation
// events of the monster and the moon lamp do.
#include "engine/anim/skeleton_animation.h"
#include "engine/runtime/engine.h"
#include "engine/tween/tween_manager.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/monster/monster_names.h"
#include "game/missions/monster/monster_room_manager.h"
#include "game/missions/monster/prefs_keys_monster.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "game/state/tools_state.h"

namespace game {

void MonsterRoomManager::ShowClosetOpen() {
  if (eng::GameObject* closet = Element("ClosetOpen")) {
    closet->SetActive(true);
    Tools::FadeInSprite(closet);
  }
}

void MonsterRoomManager::HideClosetOpen(float delay) {
  eng::GameObject* closet = Element("ClosetOpen");
  if (!closet) return;
  auto fade = [closet] { Tools::FadeOutSprite(closet, Tools::kSpriteFade, [closet] { closet->SetActive(false); }); };
  if (delay > 0) {
    engine().tweens().DelayedCall(delay, fade).SetTarget(closet);
  } else {
    fade();
  }
}

void MonsterRoomManager::Scare() {
  if (!monster) {
    inputLock_.Release();
    return;
  }
  eng::GameObject* m = &monster->gameObject();
  m->SetActive(true);
  retreating_ = false;
  monster->SetAnimation(0, "walk-forward", true);
  doScare = false;
  scaring = true;
  ShowClosetOpen();
  PlaySound(SoundFx::FoldingOpen);
  engine().tweens().Kill(kBackTween);
  engine().tweens().MoveLocalX(m, kScareX, kWalkOut).SetId(kForwardTween).OnComplete([this] {
    if (retreating_ || !scaring) return;
    auto entry = monster->SetAnimation(0, "scare", false);
    if (!entry) return;
    entry->onComplete = [this](eng::TrackEntry&) {
      if (retreating_ || !scaring) return;
      monster->SetAnimation(0, "walk-backwards", true);
      engine().tweens().MoveLocalX(&monster->gameObject(), kClosetX, kWalkBack).SetId(kBackTween).OnComplete([this] {
        if (!retreating_) ScareDone();
      });
    };
  });
}

void MonsterRoomManager::ScareDone() {
  HideClosetOpen(0);
  PlaySound(SoundFx::FoldingClose);
  scaring = false;
  inputLock_.Release();
  if (monster) monster->gameObject().SetActive(false);
}

void MonsterRoomManager::SendMonsterBack() {
  if (!monster) return;
  retreating_ = true;
  monster->SetAnimation(0, "walk-backwards", true);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Roar);
  engine().tweens().Kill(kForwardTween);
  engine().tweens().Kill(kBackTween);
  HideClosetOpen(kCloseDelay);
  engine().tweens().MoveLocalX(&monster->gameObject(), kClosetX, kWalkBack).SetId(kBackTween).OnComplete([this] {
    PlaySound(SoundFx::FoldingClose);
    scaring = false;
    retreating_ = false;
    // The closet tap's lock ends here, as the scare's own end does.
    inputLock_.Release();
    if (monster) monster->gameObject().SetActive(false);
  });
}

void MonsterRoomManager::TrapMonster() {
  if (!monster) return;
  eng::GameObject* m = &monster->gameObject();
  m->SetActive(true);
  inputLock_.Hold();
  if (moonBasket) {
    if (auto entry = moonBasket->SetAnimation(4, "trapped", false)) {
      entry->onComplete = [this](eng::TrackEntry&) { inputLock_.Release(); };
    } else {
      inputLock_.Release();
    }
  }
  // From wherever it is (a scare may have it half-way), always a walk from the closet.
  engine().tweens().Kill(kForwardTween);
  engine().tweens().Kill(kBackTween);
  retreating_ = false;
  scaring = false;
  m->transform.position.x = kClosetX;
  monster->SetAnimation(0, "walk-forward", true);
  doScare = false;
  trapping = true;
  ShowClosetOpen();
  PlaySound(SoundFx::FoldingOpen);
  engine().tweens().MoveLocalX(m, kTrapX, kWalkToTrap).SetId(kForwardTween);
}

void MonsterRoomManager::HandleEvent(const eng::AnimationEvent& e) {
  if (e.name != "scare") return;  // "box" and "light" mean nothing here
  PlaySound(SoundFx::Roar);
  if (room) {
    room->SetAnimation(0, "scare", false);
    // The boy comes back to the pose the trap left him in.
    room->AddAnimation(0, Flag(PrefsKeysMonster::RopeBasketUsed) && !trapped ? "hand-rope" : "hand-normal", true);
  }
  if (!Flag(PrefsKeysMonster::BoyScared)) {
    SetFlag(PrefsKeysMonster::BoyScared);
    if (!trapping) RoomLinks::ShowDialog("boy.scared");
  }
}

void MonsterRoomManager::HandleEventMoon(const eng::AnimationEvent& e) {
  if (e.name != "monster-trapped" || trapped) return;
  inputLock_.Hold();
  PlaySound(SoundFx::BoxCheck2);
  if (monster) monster->SetAnimation(0, "trapped", false);
  // The basket has dropped and its rope hangs loose: the boy lets go of it.
  if (room) room->SetAnimation(0, "hand-normal", true);
  engine().tweens().Kill(kForwardTween);
  trapping = false;
  trapped = true;
  SetFlag(PrefsKeysMonster::MonsterTrapped);
  CatchStep();
  HideClosetOpen(0);
  RoomLinks::ShowDialog("boy.got.him");
}

void MonsterRoomManager::CatchStep() {
  // A step for the hint pager only (switching the light off once the trap hangs): it weighs
  // nothing, so the case's percentage is as before.
  AddProgress(PrefsKeysMonster::MonsterTrapped, 0);
}

}  // namespace game
