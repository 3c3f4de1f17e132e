/*
 * Runs a room where an owl idles and talks until the bell is struck with the hammer, after which
 * the owl is gone. Idles chain through a completion callback that raises a flag, and Update turns
 * that flag into the next idle. A conversation, or a newer idle, makes an older callback stale by
 * moving a shared serial number. The bell is a sequence of RingBell, EndBell and AfterOverlay,
 * with one input lock held from the first to the last.
 */
#include "game/missions/oldlady/oldlady_school_aisle_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/audio/sounds_manager.h"
#include "game/hud/hud.h"
#include "game/missions/oldlady/oldlady_case.h"
#include "game/missions/oldlady/oldlady_names.h"
#include "game/missions/oldlady/prefs_keys_oldlady.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"

namespace game {

void OldLadySchoolAisleManager::Start() {
  OldLadyBaseManager::Start();
  // Both lookups come before the room is entered: RestoreSceneState starts the owl's idle, and
  // RandomIdls returns at once while owl is null.
  owl = FindSkeleton(owlObject);
  bell = FindSkeleton(bellObject);
  EnterSchoolRoom();
}

void OldLadySchoolAisleManager::Update() {
  SyncTalk(owl);
  // The next idle starts here, not inside the finished one's callback.
  if (idleDue_) {
    // Cleared before the call, so a request that RandomIdls turns down is dropped instead of being
    // retried every frame.
    idleDue_ = false;
    RandomIdls(idleDueSmoke_);
  }
}

void OldLadySchoolAisleManager::RestoreSceneState() {
  // Comes before RandomIdls below, whose activeInHierarchy test then skips the deactivated owl.
  if (Flag(PrefsKeysOldLady::ClassEmpty)) OwlGone();
  InitPickableObject(OldLady::Hanger);
  if (Flag(PrefsKeysOldLady::HangerUsed) || Holds(OldLady::HangerBent)) HideSpriteAndSpot(OldLady::Hanger);
  RandomIdls(false);
}

void OldLadySchoolAisleManager::OwlGone() {
  ShowSpot("Owl", false);
  HideSprite("OwlShadow");
  Deactivate(owlObject);
}

// ---- the owl

void OldLadySchoolAisleManager::RandomIdls(bool smoke) {
  if (avoidIdle || !owl || !owl->gameObject().activeInHierarchy()) return;
  // Each idle remembers its own number. If the first idle takes 1 and a tap on the owl moves the
  // counter to 2, the first one's completion compares 1 with 2 and does nothing.
  const int serial = ++idleSerial_;
  eng::TrackEntryPtr entry = owl->SetAnimation(0, smoke ? "smoke" : "idle-1", false);
  // Without an entry there is no completion to wait for, so the chain stops until RandomIdls is
  // called again.
  if (!entry) return;
  entry->onComplete = [this, serial](eng::TrackEntry&) {
    if (serial != idleSerial_) return;
    idleDue_ = true;
    // A roll below 40 picks the pipe: 39 gives "smoke", 40 gives "idle-1".
    idleDueSmoke_ = RoomRandom::Range(0, 99) < kSmokePercent;
  };
}

void OldLadySchoolAisleManager::ClickOwl() {
  // Three steps stop the chain: avoidIdle refuses new idles, the serial makes the running one's
  // end stale, and clearing idleDue_ drops one already queued for Update.
  avoidIdle = true;
  ++idleSerial_;
  idleDue_ = false;
  if (owl) owl->SetAnimation(0, "idle-1", true);
  TriggerCharacterConversation("Owl", "hit.owl", "owl.options");
}

void OldLadySchoolAisleManager::ShowOwlOptions() { RoomLinks::ShowOptions("owl.options"); }

void OldLadySchoolAisleManager::ExitOwlConversation() {
  if (owl && owl->gameObject().activeInHierarchy()) owl->SetAnimation(1, "talk-stop", false);
  // Must be cleared before RandomIdls, which returns early while it is set.
  avoidIdle = false;
  RandomIdls(false);
}

// ---- the bell and the hanger

void OldLadySchoolAisleManager::HitBell() {
  GameShout(Flag(PrefsKeysOldLady::ClassEmpty) ? "class.dismissed" : "hit.bell");
}

void OldLadySchoolAisleManager::PickUpHanger() { PickUpItem(OldLady::Hanger, true); }

void OldLadySchoolAisleManager::Exit() {
  LoadScene(OldLadyScenes::OldLadySchoolClass, SoundFx::WoodDoorOpen);
}

void OldLadySchoolAisleManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, OldLady::Hammer, OldLady::SchoolBell)) {
    if (Flag(PrefsKeysOldLady::ClassEmpty)) {
      GameShout("class.dismissed");
    } else {
      RingBell();
    }
  } else if (Is(c, OldLady::Pliers, OldLady::SchoolBell)) {
    GameShout(Flag(PrefsKeysOldLady::ClassEmpty) ? "class.dismissed" : "need.something.stronger");
  } else {
    CombinationFailed();
  }
}

void OldLadySchoolAisleManager::RingBell() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Bell, kBellVolume);
  // Set before the ringing starts, so a restore of this room from now on already leaves the owl
  // out.
  SetFlagAndProgress(PrefsKeysOldLady::ClassEmpty);
  SetFlag(PrefsKeysOldLady::HammerUsed);
  RemoveItem(OldLady::Hammer);
  bellLock_.Hold();
  // Loops until EndBell puts "static" on the same track.
  if (bell) bell->SetAnimation(0, "ring", true);
  StartRoutine(EndBell());
}

eng::Routine OldLadySchoolAisleManager::EndBell() {
  co_await eng::WaitSeconds{kBellSeconds};
  if (bell) bell->SetAnimation(0, "static", false);
  HUD* hud = HUD::Instance();
  if (!hud) {
    // No overlay to wait for: the same ending at once.
    OwlGone();
    StartRoutine(AfterOverlay());
    co_return;
  }
  // The same two steps as the branch without a HUD, handed over as callbacks: first the owl goes,
  // then the closing comment is started.
  hud->ShowTimePassed(
      "", [this] { OwlGone(); }, [this] { StartRoutine(AfterOverlay()); }, 0, &gameObject());
}

// The one place that releases bellLock_, so both ways out of EndBell have to start it. Without an
// overlay the lock lasts 2.5 + 0.5 = 3 seconds.
eng::Routine OldLadySchoolAisleManager::AfterOverlay() {
  co_await eng::WaitSeconds{kAfterOverlay};
  bellLock_.Release();
  GameShout("comment.school.empty");
}

void OldLadySchoolAisleManager::Describe(eng::TypeBuilder<OldLadySchoolAisleManager>& t) {
  t.Field("owlObject", &OldLadySchoolAisleManager::owlObject)
      .Field("bellObject", &OldLadySchoolAisleManager::bellObject)
      .Method("ClickOwl", &OldLadySchoolAisleManager::ClickOwl)
      .Method("HitBell", &OldLadySchoolAisleManager::HitBell)
      .Method("PickUpHanger", &OldLadySchoolAisleManager::PickUpHanger)
      .Method("Exit", &OldLadySchoolAisleManager::Exit)
      .Method("ShowOwlOptions", &OldLadySchoolAisleManager::ShowOwlOptions)
      .Method("ExitOwlConversation", &OldLadySchoolAisleManager::ExitOwlConversation);
}

CASEWORK_COMPONENT(OldLadySchoolAisleManager);

}  // namespace game
