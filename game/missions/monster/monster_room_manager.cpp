/*
 * Runs the boy's room, where the monster is lured into a hanging basket in the dark. Saved flags
 * hold the lamp, the hung trap and the catch, and RestoreSceneState rebuilds the room from them.
 * The catch needs both a hung trap and a dark room, so TrapMonster is started from three places:
 * hanging the trap in the dark, switching the lamp off under a hung trap, and coming back to a
 * room left that way. The members trapping, scaring and trapped decide how taps and items are
 * answered meanwhile.
 */
#include "game/missions/monster/monster_room_manager.h"

#include <algorithm>


#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/colliders.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/game_controller.h"
#include "game/hud/hud.h"
#include "game/missions/monster/monster_names.h"
#include "game/missions/monster/monster_tutorial.h"
#include "game/missions/monster/prefs_keys_monster.h"
#include "game/scene/interactable.h"
#include "game/scene/room_links.h"
#include "game/scene/tools_visual.h"
#include "game/state/general.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// The characters take the moonlight's blue in the dark.
constexpr eng::Color kNightTint{200.f / 255.f, 204.f / 255.f, 240.f / 255.f, 1.f};
constexpr eng::Color kDayTint{1.f, 1.f, 1.f, 1.f};

// Takes over the skeleton's present alpha, so changing between day and night does not undo a fade.
void Tint(eng::SkeletonAnimation* s, eng::Color c) {
  if (!s) return;
  c.a = s->color.a;
  s->color = c;
}

}  // namespace

void MonsterRoomManager::Start() {
  MonsterBaseManager::Start();
  if (HUD* hud = HUD::Instance()) hud->ShowIcons();
  GameController::Instance();
  // Fills the part pointers before the room is entered, since restoring the scene draws through
  // them.
  FindParts();
  EnterRoom();
  // A saved step below the room's first one is raised to it; a later step is resumed as it stands.
  if (!Tools::GetPrefBool(PrefsKeysMonster::TutorialStop)) {
    // Entered without the door (a fresh store, a scene started directly): no door step here.
    MonsterTutorial::Resume(std::max(kFirstRoomTutorialStep, Tools::GetPrefInt(PrefsKeysMonster::TutorialStep, 1)));
  }
}

void MonsterRoomManager::OnDestroy() {
  // Leaving while the monster walks (pause, quit to the menu) must not carry its input lock
  // into the next scene: the walk that would have lifted it dies with the room, and so does the
  // lock (the token goes with the room anyway; released here before the base's cleanup).
  inputLock_.Release();
  MonsterBaseManager::OnDestroy();
}

// A part that is not found is logged and stays null. The code that uses these pointers therefore
// tests them first, and the room still runs without that part.
void MonsterRoomManager::FindParts() {
  auto skeleton = [this](const std::string& path) -> eng::SkeletonAnimation* {
    eng::GameObject* o = world().Find(path);
    eng::SkeletonAnimation* s = o ? o->GetComponent<eng::SkeletonAnimation>() : nullptr;
    if (!s) eng::log::Warning("MonsterRoomManager: no skeleton at ", path);
    return s;
  };
  monster = skeleton(monsterObject);
  moonBasket = skeleton(moonBasketObject);
  room = skeleton(roomObject);
  bkgNight = world().Find(bkgNightObject);
  lamp = world().Find(lampObject);
  if (!bkgNight || !lamp) eng::log::Warning("MonsterRoomManager: the dark room or the lamp is missing");
}

// Rebuilds the room from the saved flags and the inventory. The order matters: the base animations
// and listeners come first, then the trap or the loose items, then the light, and last the caught
// pose or a new walk into the trap.
void MonsterRoomManager::RestoreSceneState() {
  trapped = Flag(PrefsKeysMonster::MonsterTrapped);
  // A store from before the catch was a step of its own: the hint pager must not ask for it.
  if (trapped && !Tools::ContainsProgressPref(PrefsKeysMonster::MonsterTrapped)) CatchStep();
  const bool trapSet = Flag(PrefsKeysMonster::RopeBasketUsed);

  if (room) {
    room->SetAnimation(0, "idle", true);
    room->AddAnimation(0, "hand-normal", false);
  }
  if (moonBasket) {
    // Each aspect has its own track, so they can be set independently: 0 the moon, 1 the idle
    // motion, 2 the basket, 3 the rope and 4 the caught monster.
    moonBasket->SetAnimation(0, "luna-on", false);
    moonBasket->SetAnimation(1, "idle", true);
    moonBasket->state().AddEventListener(
        [this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEventMoon(e); });
  }
  if (monster) {
    monster->SetAnimation(0, "walk-forward", true);
    monster->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
  }

  Tools::InitSpriteFadedOut(Element("ClosetOpen"));

  if (trapSet) {
    HideItem(Monster::Basket);
    HideItem(Monster::MonsterRope);
    Tools::InitSpriteFadedOut(Element("BasketShadow"));
    if (moonBasket) {
      // With the monster caught, track 2 is set further down, together with the caught pose.
      if (!trapped) moonBasket->SetAnimation(2, "cajon-on", false);
      moonBasket->SetAnimation(3, "rope-on", false);
    }
    if (room && !trapped) room->SetAnimation(0, "hand-rope", true);
  } else {
    // Without a hung trap the moon lamp takes no taps; HangTrap turns them on.
    SetMoonLampTappable(false);
    // The basket is gone from the room if it is carried, carried as part of the tied BasketRope,
    // or already used. Holding only BasketRope, for example, makes the first test false and the
    // second true. The rope below follows the same rule.
    if (Holds(Monster::Basket) || Holds(Monster::BasketRope) || Flag(PrefsKeysMonster::BasketUsed)) {
      HideItem(Monster::Basket);
      if (eng::GameObject* shadow = Element("BasketShadow")) Tools::FadeOutSprite(shadow);
    }
    if (Holds(Monster::MonsterRope) || Holds(Monster::BasketRope) || Flag(PrefsKeysMonster::MonsterRopeUsed)) {
      HideItem(Monster::MonsterRope);
    }
  }

  ShowSpot(Monster::BasketRope, false);

  SetLight(LightOn());
  // Entering a dark room sets doScare just as a tap on the closet in the dark does.
  doScare = !LightOn();

  if (trapped && moonBasket) {
    moonBasket->SetAnimation(2, "cajon-on", false);
    // Jumps to the end of the animation, so the monster already hangs caught instead of falling
    // into the trap again.
    if (auto entry = moonBasket->SetAnimation(4, "trapped", false)) entry->SetTrackTime(entry->duration());
  }

  // The monster starts out of sight, with its tint and event listener already in place for when it
  // is needed.
  if (monster) monster->gameObject().SetActive(false);

  InitPickableObject(Monster::Basket);
  InitPickableObject(Monster::MonsterRope);

  if (trapped) {
    // Caught on an earlier visit, but the closing conversation never finished: the boy tells
    // it again, so the case can always be closed (the walk into the trap is not replayed).
    if (!Tools::GetPrefGlobalBool(PrefsKeys::EndMission)) RoomLinks::ShowDialog("boy.got.him");
  } else if (trapSet && !LightOn()) {
    // The room was left with the trap hung and the lamp off, but no catch was saved. Without this
    // the player would have to switch the lamp on and off again to start the walk.
    TrapMonster();
  }
}

void MonsterRoomManager::HideItem(const char* item) {
  Tools::InitSpriteFadedOut(ItemObject(item));
  ShowSpot(item, false);  // no marker for an item that is not there
}

// A store without the flag counts as lit, so a new game starts with the lamp on.
bool MonsterRoomManager::LightOn() { return Tools::GetPrefBool(PrefsKeysMonster::LampOn, true); }

// Changes only the look. The saved flag is written by ClickLamp, which lets RestoreSceneState call
// this without altering the save.
void MonsterRoomManager::SetLight(bool on) {
  if (bkgNight) bkgNight->SetActive(!on);
  if (lamp) lamp->SetActive(on);
  const eng::Color tint = on ? kDayTint : kNightTint;
  Tint(room, tint);
  Tint(monster, tint);
}

// Switches the Interactable and its collider together, so that neither stays active without the
// other.
void MonsterRoomManager::SetMoonLampTappable(bool tappable) {
  if (!moonBasket) return;
  eng::GameObject* o = &moonBasket->gameObject();
  if (auto* i = o->GetComponent<Interactable>()) i->SetEnabled(tappable);
  if (auto* c = o->GetComponent<eng::BoxCollider2D>()) c->SetEnabled(tappable);
}

// ---- items

void MonsterRoomManager::PickupBasquet() {
  if (HUD* hud = HUD::Instance()) hud->UpdateTutorial();
  PickUpItem(Monster::Basket, true);
  if (eng::GameObject* shadow = Element("BasketShadow")) Tools::FadeOutSprite(shadow);
}

void MonsterRoomManager::PickupRope() {
  if (HUD* hud = HUD::Instance()) hud->UpdateTutorial();
  PickUpItem(Monster::MonsterRope, true);
}

// The moon and the boy are equal targets for the trap. While the monster walks into the trap the
// use is ignored, and while it scares the boy it is refused with a line; in both cases the item
// stays in the inventory.
void MonsterRoomManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, Monster::BasketRope, Monster::Moon) || Is(c, Monster::BasketRope, Monster::Boy)) {
    if (trapping) return;
    if (scaring) {
      GameShout("use.basket.on.scaring");
      return;
    }
    HangTrap();
  } else if (Is(c, Monster::Basket, Monster::MonsterRope)) {
    GameShout("pick.up.first");
  } else {
    CombinationFailed();
  }
}

void MonsterRoomManager::HangTrap() {
  if (HUD* hud = HUD::Instance()) hud->TurnOffTutorial();
  PlaySound(SoundFx::PlasticOpen);
  RemoveItem(Monster::BasketRope);
  if (room) room->SetAnimation(0, "hand-rope", true);
  if (moonBasket) {
    moonBasket->SetAnimation(2, "cajon-on", false);
    moonBasket->SetAnimation(3, "rope-on", false);
  }
  // Saved before the walk can start, so leaving in the middle of it lets RestoreSceneState begin
  // it again.
  SetFlagAndProgress(PrefsKeysMonster::RopeBasketUsed);
  SetMoonLampTappable(true);
  ShowSpot(Monster::BasketRope, true);
  if (!LightOn()) TrapMonster();
}

// ---- taps

void MonsterRoomManager::ClickLamp() {
  if (trapping) return;
  // LightOn reads the saved flag, which the branches below flip, so the old value is kept for the
  // last test.
  const bool wasOn = LightOn();
  if (wasOn) {
    PlaySound(SoundFx::LampOff);
    SetLight(false);
    SetFlag(PrefsKeysMonster::LampOn, false);
    // Darkness completes the trap. Once the monster is caught, the lamp is only a lamp again.
    if (Flag(PrefsKeysMonster::RopeBasketUsed) && !trapped) TrapMonster();
  } else {
    PlaySound(SoundFx::LampOn);
    SetLight(true);
    SetFlag(PrefsKeysMonster::LampOn, true);
  }
  // Light drives the monster back, but only when this tap switched the lamp on during a scare.
  if (scaring && !wasOn) SendMonsterBack();
}

void MonsterRoomManager::ClickCloset() {
  if (trapping) return;
  if (scaring) {
    GameShout("hit.closet.scaring");
  } else if (LightOn()) {
    GameShout("hit.closet.regular");
  } else if (trapped) {
    GameShout("hit.closet.regular");  // nobody left inside
  } else {
    doScare = true;
    // Input is locked before the scare begins; if the room goes away first, OnDestroy releases the
    // lock.
    inputLock_.Hold();
    Scare();
  }
}

void MonsterRoomManager::ClickMoon() { GameShout("hit.moon.regular"); }

// Says nothing when the monster is neither scaring, caught nor on its way into the trap.
void MonsterRoomManager::ClickMonster() {
  if (scaring) {
    GameShout("hit.monster.scaring");
  } else if (trapped) {
    GameShout("hit.monster.trapped");
  } else if (trapping) {
    GameShout("hit.monster.trapping");
  }
}

// A scare comes first, so the boy's conversation cannot open in the middle of one.
void MonsterRoomManager::ClickBoy() {
  if (scaring) {
    GameShout("hit.closet.scaring");
  } else if (trapped) {
    // Until the case is closed the boy's conversation can always be had again.
    if (!Tools::GetPrefGlobalBool(PrefsKeys::EndMission)) {
      RoomLinks::ShowDialog("boy.got.him");
    } else {
      GameShout("hit.boy.monster.trapped");
    }
  } else {
    GameShout("hit.boy.regular");
  }
}

// ---- the end

void MonsterRoomManager::SuccessConversation() {
  // Once this is saved, neither coming back to the room nor tapping the boy opens the closing
  // conversation again.
  Tools::SetPrefGlobalBool(PrefsKeys::EndMission, true);
  if (GameController* gc = GameController::Instance()) gc->SetupSuccessState();
}

// Besides the taps, this registers the steps that end the story, such as SuccessConversation and
// TrapMonster. The names are plain strings, so whatever binds by name depends on their exact
// spelling, PickupBasquet included.
void MonsterRoomManager::Describe(eng::TypeBuilder<MonsterRoomManager>& t) {
  t.Field("monsterObject", &MonsterRoomManager::monsterObject)
      .Field("moonBasketObject", &MonsterRoomManager::moonBasketObject)
      .Field("roomObject", &MonsterRoomManager::roomObject)
      .Field("bkgNightObject", &MonsterRoomManager::bkgNightObject)
      .Field("lampObject", &MonsterRoomManager::lampObject)
      .Method("ClickCloset", &MonsterRoomManager::ClickCloset)
      .Method("ClickMoon", &MonsterRoomManager::ClickMoon)
      .Method("ClickMonster", &MonsterRoomManager::ClickMonster)
      .Method("ClickBoy", &MonsterRoomManager::ClickBoy)
      .Method("ClickLamp", &MonsterRoomManager::ClickLamp)
      .Method("PickupBasquet", &MonsterRoomManager::PickupBasquet)
      .Method("PickupRope", &MonsterRoomManager::PickupRope)
      .Method("SuccessConversation", &MonsterRoomManager::SuccessConversation)
      .Method("EndBoyConversation", &MonsterRoomManager::EndBoyConversation)
      .Method("TrapMonster", &MonsterRoomManager::TrapMonster);
}

CASEWORK_COMPONENT(MonsterRoomManager);

}  // namespace game
