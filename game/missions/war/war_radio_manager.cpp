/*
 * Runs the puzzle in which the donkey raises the antenna, and the radio that depends on it. Item
 * drops record the rope first and the baited rod second; ClickDonkey then needs both flags before
 * it starts the raise. One skeleton shows donkey, rope, rod and antenna on separate tracks, and
 * RestoreSceneState rebuilds those tracks from the saved flags. The bray loop shares track 0 with
 * the antenna's final pose, so it has to be stopped before the donkey leaves.
 */
#include "game/missions/war/war_radio_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"
#include "game/scene/tools_visual.h"
#include "game/state/tools_state.h"

namespace game {
namespace {
constexpr const char* kRope = "Rope";  // the rope tied to the donkey (a scene sprite)
constexpr const char* kDonkeyShadow = "DonkeyShadow";
constexpr const char* kAntennaDownShadow = "AntennaDownShadow";
constexpr const char* kAntennaUpShadow = "AntennaUpShadow";
}  // namespace

// Only the top-level objects are compared by name, and the result is null when none matches.
eng::GameObject* WarRadioManager::DonkeyArea() const {
  // By the room's roots: a playing "Donkey" sound is an object of that name too.
  for (const auto& root : world().sceneRoots()) {
    if (root->name == War::Donkey) return root.get();
  }
  return nullptr;
}

void WarRadioManager::HideDonkey() const {
  // The tap spot and the room object are switched off separately, so the departed donkey no longer
  // takes taps or drops. A room without the object is tolerated.
  ShowSpot(War::Donkey, false);
  if (eng::GameObject* area = DonkeyArea()) area->SetActive(false);
}

void WarRadioManager::Start() {
  WarBaseManager::Start();
  donkey = FindSkeleton(donkeyObject);
  EnterFrontRoom();
}

void WarRadioManager::OnDestroy() {
  // Leaving during the raise may mean its completion callback never runs, so the lock is let go
  // here as well.
  raiseLock_.Release();
  WarBaseManager::OnDestroy();
}

void WarRadioManager::RestoreSceneState() {
  // DonkeyLeft decides whether the donkey's own tracks are set up at all: once he is gone, the
  // rope, rod, idle and bray loop are all skipped.
  const bool left = Flag(PrefsKeysWar::DonkeyLeft);
  if (Flag(PrefsKeysWar::FishingRodUsed) && !left) Play(donkey, 2, "fishing-rod-on", true, true);
  if (left) {
    HideSprite(kDonkeyShadow);
    HideDonkey();
  } else {
    Play(donkey, 0, "donkey-idle", true);
    StartBrayLoop();
    // The rope is shown tied only when RopeUsed is set and the rope is not in the briefcase.
    if (Holds(War::Rope) || !Flag(PrefsKeysWar::RopeUsed)) {
      HideSprite(kRope);
      Play(donkey, 1, "rope-off", false, true);
    } else {
      Play(donkey, 1, "rope-on", false, true);
    }
  }
  // The raised pose goes on track 0, where the donkey's idle would otherwise play. That works
  // because TowerUp is saved together with DonkeyLeft, so the idle was not started above.
  if (Flag(PrefsKeysWar::TowerUp)) {
    HideSprite(kAntennaDownShadow);
    Play(donkey, 0, "antenna-up-static", false);
  } else {
    HideSprite(kAntennaUpShadow);
    Play(donkey, 3, "antenna-down", false);
  }
  if (donkey) {
    donkey->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) { HandleEvent(e); });
  }
}

// Sound and shadow follow events inside the animations, which keeps them in step with the movement
// instead of with the tap.
void WarRadioManager::HandleEvent(const eng::AnimationEvent& e) {
  if (e.name == "TowerUp") {
    FadeInSprite(kAntennaUpShadow);
    PlaySound(SoundFx::MetalMechanism2);
  } else if (e.name == "bray") {
    PlaySound(SoundFx::Donkey);
  }
}

void WarRadioManager::StartBrayLoop() {
  // A nonzero id means a loop is already running; a second one would double the brays. The null
  // check here is also what lets BrayLoop use donkey without testing it.
  if (!donkey || donkeyRoutine) return;
  donkeyRoutine = StartRoutine(BrayLoop());
}

void WarRadioManager::StopBrayLoop() {
  if (donkeyRoutine) StopRoutine(donkeyRoutine);
  // Clearing the id does more than mark the loop as stopped: a bray still playing reads it on
  // completion and then leaves the idle alone.
  donkeyRoutine = 0;
}

eng::Routine WarRadioManager::BrayLoop() {
  for (;;) {
    // The next wait begins as soon as a bray starts, not when it ends. If 7 is drawn, the
    // following bray starts about 7 seconds after this one started.
    co_await eng::WaitSeconds(static_cast<float>(RoomRandom::Range(kBrayMin, kBrayMax)));
    eng::TrackEntryPtr e = donkey->SetAnimation(0, "donkey-idle-2", false);
    e->onComplete = [this](eng::TrackEntry&) {
      // With the loop stopped the donkey is leaving, and putting the idle back on track 0 would
      // bring him back into the picture.
      if (donkeyRoutine) donkey->SetAnimation(0, "donkey-idle", true);
    };
  }
}

void WarRadioManager::ClickDonkey() {
  // DoCombination refuses the rod until the rope is on, so the states met in order are neither,
  // rope only, then both. The first two just pick a different hint.
  if (Flag(PrefsKeysWar::FishingRodUsed) && Flag(PrefsKeysWar::RopeUsed)) {
    DonkeyRaisesAntenna();
  } else {
    GameShout(Flag(PrefsKeysWar::RopeUsed) ? "hit.donkey.rope" : "hit.donkey");
  }
}

void WarRadioManager::DonkeyRaisesAntenna() {
  Play(donkey, 5, "donkey-idle-2", false);
  // The loop must end before the raise, or its next bray would play over the departing donkey.
  StopBrayLoop();
  HideDonkey();
  Tools::FadeOutSprite(kAntennaDownShadow);
  Tools::FadeOutSprite(kDonkeyShadow);
  {
    // Saved before the animation plays: a quit in the middle still finds the antenna up.
    Tools::SaveScope save;
    // Both flags belong in one save. TowerUp without DonkeyLeft would make the next visit set up
    // the idle donkey and then overwrite his track with the raised antenna.
    SetFlagAndProgress(PrefsKeysWar::TowerUp);
    SetFlag(PrefsKeysWar::DonkeyLeft);
  }
  PlaySound(SoundFx::Donkey);
  raiseLock_.Hold();
  // Without a skeleton there is no animation to finish, so the lock is released at once; otherwise
  // input would stay held.
  if (!donkey) {
    raiseLock_.Release();
    return;
  }
  eng::TrackEntryPtr e = donkey->SetAnimation(6, "get-up-antenna", false);
  e->onComplete = [this](eng::TrackEntry&) { raiseLock_.Release(); };
}

void WarRadioManager::ClickRadio() {
  // The antenna is checked before the frequency, so a player missing both hears static first. With
  // both in place, each tap repeats the dialogue and sets the same flag again.
  if (!Flag(PrefsKeysWar::TowerUp)) {
    PlaySound(SoundFx::RadioStatic);
    GameShout("only.static");
  } else if (!Flag(PrefsKeysWar::EnemyFrecuencyFound)) {
    GameShout("hit.radio.missing.frecuency");
  } else {
    SetFlagAndProgress(PrefsKeysWar::CheckedBoxCombination);
    RoomLinks::ShowDialog("radio.enemy");
  }
}

void WarRadioManager::ClickAntenna() {
  GameShout(Flag(PrefsKeysWar::TowerUp) ? "hit.antenna.up" : "hit.antenna.down");
}

void WarRadioManager::Back() { LoadScene(WarScenes::WarCamp, SoundFx::FootstepsSnow); }

void WarRadioManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::Donkey, War::FishingRodCarrot)) {
    // The rope has to come first. Returning here keeps the baited rod in the briefcase for another
    // try.
    if (!Flag(PrefsKeysWar::RopeUsed)) {
      GameShout("should.add.rope");
      return;
    }
    SetFlagAndProgress(PrefsKeysWar::FishingRodUsed);
    RemoveItem(War::FishingRodCarrot);
    PlaySound(SoundFx::Textile1);
    Play(donkey, 2, "fishing-rod-on", false);
  } else if (Is(c, War::Donkey, War::Rope) || Is(c, War::TowerAntenna, War::Rope)) {
    SetFlagAndProgress(PrefsKeysWar::RopeUsed);
    RemoveItem(War::Rope);
    PlaySound(SoundFx::Textile2);
    FadeInSprite(kRope);  // the rope the next visit shows tied on
    Play(donkey, 1, "rope-on", false);
  } else if (Is(c, War::Donkey, War::FishingRod)) {
    GameShout("should.add.bait");
  } else if (Is(c, War::Donkey, War::Carrot)) {
    GameShout("use.carrot.on.donkey");
  } else {
    CombinationFailed();
  }
}

void WarRadioManager::Describe(eng::TypeBuilder<WarRadioManager>& t) {
  t.Field("donkeyObject", &WarRadioManager::donkeyObject)
      .Method("ClickDonkey", &WarRadioManager::ClickDonkey)
      .Method("ClickRadio", &WarRadioManager::ClickRadio)
      .Method("ClickAntenna", &WarRadioManager::ClickAntenna)
      .Method("Back", &WarRadioManager::Back)
      .Method("ExitRadioConversation", &WarRadioManager::ExitRadioConversation);
}

CASEWORK_COMPONENT(WarRadioManager);

}  // namespace game
