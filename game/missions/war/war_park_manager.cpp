/*
 * Runs the room where the admission is won: two pick-ups, the captain's conversation and the
 * handing over of the flag. The captain idles in a chain in which each finished clip starts the
 * next, until abort stops it. Giving him FlagBeam records the admission and opens a dialogue;
 * FlagSuccess plays the closing clip under an input lock and returns to the hub.
 */
#include "game/missions/war/war_park_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"

namespace game {

void WarParkManager::Start() {
  WarBaseManager::Start();
  captain = FindSkeleton(captainObject);
  soldier = FindSkeleton(soldierObject);
  EnterAdmissionRoom();
}

void WarParkManager::Update() { SyncTalk(captain); }

void WarParkManager::OnDestroy() {
  // Stops the idle chain: a completion that fires during teardown finds abort set and starts no
  // new clip. The lock is let go here too, in case the room ends before the flag clip does.
  abort = true;
  flagLock_.Release();
  WarBaseManager::OnDestroy();
}

void WarParkManager::RestoreSceneState() {
  if (Flag(PrefsKeysWar::BucketUsed) || Holds(War::Bucket) || Holds(War::BucketWater)) HideSpriteAndSpot(War::Bucket);
  // SickleRollCloth and BroomSickle contain the sickle, so holding either means it was taken;
  // PennantPicked stands for the later stage.
  if (Flag(PrefsKeysWar::PennantPicked) || Holds(War::Sickle) || Holds(War::BroomSickle) || Holds(War::SickleRollCloth)) {
    HideSpriteAndSpot(War::Sickle);
  }
  // The tail loops on track 2, apart from the idle on 0 and the talk on 1, so none replaces
  // another.
  Play(captain, 2, "tail", true);
  CaptainIdle();
  RunGenericIdle(soldier, 2, 0);
  if (captain) {
    captain->state().AddEventListener([](eng::TrackEntry&, const eng::AnimationEvent& e) {
      if (e.name == "Fire") {
        PlaySoundAt(SoundFx::Flame, 1.f);
      } else if (e.name == "Laugh") {
        PlaySoundAt(SoundFx::EvilLaugh, 1.f);
      }
    });
  }
}

void WarParkManager::CaptainIdle() {
  if (abort || !captain) return;
  eng::TrackEntryPtr e = captain->SetAnimation(0, "idle-" + std::to_string(RoomRandom::Range(1, 3)), false);
  // The clip does not loop. Its completion calls back here, so a new idle is drawn each time.
  if (e) e->onComplete = [this](eng::TrackEntry&) { CaptainIdle(); };
}

void WarParkManager::PickUpBucket() { PickUpItem(War::Bucket, true); }
void WarParkManager::PickUpSickle() { PickUpItem(War::Sickle, true); }

void WarParkManager::ClickSoldier() {
  // The conversation opened here is the captain's, with his dialogue and his options.
  TriggerCharacterConversation(War::Captain, "hit.captain.admission", "captain.admission.options");
}

void WarParkManager::ShowCaptainOptions() { RoomLinks::ShowOptions("captain.admission.options"); }

void WarParkManager::ExitCaptainConversation() { Play(captain, 1, "talk-stop", false); }

void WarParkManager::FlagSuccess() {
  // Set before the clip starts, so that a finishing idle can't put the next idle on track 0 over
  // the flag.
  abort = true;
  flagLock_.Hold();
  PlaySound(SoundFx::Textile3);
  if (!captain) {
    // Without the captain there is no clip whose end could release the lock and load the hub, so
    // both happen at once.
    flagLock_.Release();
    LoadScene(WarScenes::WarDoors);
    return;
  }
  captain->state().ClearTrack(0);
  eng::TrackEntryPtr e = captain->SetAnimation(0, "flag", false);
  e->onComplete = [this](eng::TrackEntry&) {
    flagLock_.Release();
    LoadScene(WarScenes::WarDoors);
  };
}

void WarParkManager::Right() { LoadScene(WarScenes::WarStreet, SoundFx::Footsteps); }

void WarParkManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::FlagBeam, War::Captain)) {
    // The admission is recorded before the dialogue opens, so it does not depend on FlagSuccess
    // being reached.
    SetFlagAndProgress(PrefsKeysWar::AdmissionSuccess);
    RemoveItem(War::FlagBeam);
    RoomLinks::ShowDialog("captain.flag.success");
  } else if (Is(c, War::Flag, War::Captain)) {
    RoomLinks::ShowDialog("captain.flag.missing.beam");
  } else if (Is(c, War::Tablecloth, War::Captain) || Is(c, War::Pennant, War::Captain)) {
    RoomLinks::ShowDialog("captain.wrong.object");
  } else if (Is(c, War::Beam, War::Captain)) {
    // No one ever hands over a bare beam; the captain's answer stays for completeness.
    RoomLinks::ShowDialog("captain.give.beam");
  } else {
    CombinationFailed();
  }
}

void WarParkManager::Describe(eng::TypeBuilder<WarParkManager>& t) {
  // Scene data and dialogue triggers go by these strings, so renaming a method means keeping its
  // old string or changing the data with it.
  t.Field("captainObject", &WarParkManager::captainObject)
      .Field("soldierObject", &WarParkManager::soldierObject)
      .Method("PickUpBucket", &WarParkManager::PickUpBucket)
      .Method("PickUpSickle", &WarParkManager::PickUpSickle)
      .Method("ClickSoldier", &WarParkManager::ClickSoldier)
      .Method("Right", &WarParkManager::Right)
      .Method("ShowCaptainOptions", &WarParkManager::ShowCaptainOptions)
      .Method("ExitCaptainConversation", &WarParkManager::ExitCaptainConversation)
      .Method("FlagSuccess", &WarParkManager::FlagSuccess);
}

CASEWORK_COMPONENT(WarParkManager);

}  // namespace game
