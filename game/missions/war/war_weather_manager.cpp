/*
 * Runs the weather machine's storm and the mast where lightning burns the flag. The mast's state
 * is made of three saved flags: FlagUsed (a flag is on it), FlagMastTop (it is raised) and
 * FlagMastRay (it has been struck). The strike needs both a finished storm and a raised flag, so
 * whichever of StormEnds and RaiseFlag comes second starts it, and RestoreSceneState starts it if
 * it is still due on entry. Storm, strike and mast movement each hold their own input lock, which
 * lets one begin before another ends.
 */
#include "game/missions/war/war_weather_manager.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/routine.h"
#include "game/audio/sounds_manager.h"
#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"
#include "game/scene/room_links.h"
#include "game/scene/room_random.h"
#include "game/state/tools_state.h"

namespace game {

void WarWeatherManager::Start() {
  WarBaseManager::Start();
  machine = FindSkeleton(machineObject);
  sky = FindSkeleton(skyObject);
  flag = FindSkeleton(flagObject);
  soldier = FindSkeleton(soldierObject);
  happySky = FindObject(happySkyObject);
  EnterAdmissionRoom();
}

void WarWeatherManager::Update() { SyncTalk(soldier); }

void WarWeatherManager::OnDestroy() {
  // Each lock is normally released by an animation callback, which may not arrive if the room
  // closes first.
  stormLock_.Release();
  strikeLock_.Release();
  mastLock_.Release();
  // The machine's sound is started as a loop by Storm, so it has to be stopped here if the room
  // closes before StormEnds does it.
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Machine);
  WarBaseManager::OnDestroy();
}

void WarWeatherManager::RestoreSceneState() {
  RunGenericIdle(soldier, 2, 0);
  // The two lamps have a track each: track 1 shows blue for the water and track 2 red for the
  // battery, while track 0 is left free for the running machine.
  Play(machine, 1, Flag(PrefsKeysWar::BucketUsed) ? "blue-on" : "blue-off", false, true);
  Play(machine, 2, Flag(PrefsKeysWar::BatteryUsed) ? "red-on" : "red-off", false, true);
  ListenToSky();
  ShowFlagOnMast();
  if (Flag(PrefsKeysWar::ExecuteChangeWeather)) {
    // The request is used up before the storm starts, so entering the room again does not start it
    // a second time.
    SetFlag(PrefsKeysWar::ExecuteChangeWeather, false);
    StartRoutine(Storm());
  } else if (Flag(PrefsKeysWar::StormDone)) {
    // With the storm already over, the room goes straight to the cloudy sky and its thunder,
    // without replaying the change.
    if (happySky) happySky->SetActive(false);
    Play(sky, 0, "idle-cloudy", true, true);
    ThunderLoop();
    // Left between the raise (or the storm) and the strike: the strike is still due.
    if (Flag(PrefsKeysWar::FlagUsed) && Flag(PrefsKeysWar::FlagMastTop) && !Flag(PrefsKeysWar::FlagMastRay)) {
      StrikeFlag();
    }
  }
  Tools::ShoutOnlyOnce(PrefsKeysWar::MachineShout, "machine.first.time");
}

void WarWeatherManager::ListenToSky() {
  if (!sky) return;
  // The flag catches fire on an event inside the sky's animation, so the picture changes when the
  // bolt lands and not when the animation ends.
  sky->state().AddEventListener([this](eng::TrackEntry&, const eng::AnimationEvent& e) {
    if (e.name == "lightining-flag") {
      Play(flag, 0, "flag-3", true);
      PlaySound(SoundFx::Electricity);
    } else if (e.name == "thunder") {
      PlaySound(SoundFx::Thunder);
    }
  });
}

void WarWeatherManager::ShowFlagOnMast() {
  if (!Flag(PrefsKeysWar::FlagUsed)) {
    Play(flag, 0, "static", false, true);
    return;
  }
  // Height and burning choose one of four looping poses. A raised, unburnt flag gives "flag-2"; a
  // burnt one that has been lowered gives "idle-down-3".
  const bool top = Flag(PrefsKeysWar::FlagMastTop);
  const bool ray = Flag(PrefsKeysWar::FlagMastRay);
  const char* anim = top ? (ray ? "flag-3" : "flag-2") : (ray ? "idle-down-3" : "idle-down-2");
  Play(flag, 0, anim, true, true);
}

// ---- the storm

eng::Routine WarWeatherManager::Storm() {
  // Held from the first step to the end of StormEnds, covering the 3 second run of the machine and
  // the whole "clouds" animation.
  stormLock_.Hold();
  Play(machine, 0, "machine-on", true);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(SoundFx::Machine, true);
  co_await eng::WaitSeconds(3);
  // With no sky there is no animation to wait for, so the ending is called directly; it also
  // releases the lock.
  if (!sky) {
    StormEnds();
    co_return;
  }
  eng::TrackEntryPtr e = sky->SetAnimation(0, "clouds", false);
  e->onComplete = [this](eng::TrackEntry&) { StormEnds(); };
}

void WarWeatherManager::StormEnds() {
  if (machine) machine->state().SetEmptyAnimation(0);
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(SoundFx::Machine);
  Play(sky, 0, "idle-cloudy", true);
  GameShout("comment.bad.weather");
  if (happySky) happySky->SetActive(false);
  PlaySound(SoundFx::Thunder);
  // Set before the strike check, since from now on a flag raised later must start the strike
  // itself.
  SetFlag(PrefsKeysWar::StormDone);
  ThunderLoop();
  // Covers a flag that was raised before the storm. StrikeFlag takes its own lock while stormLock_
  // is still held, so no tap slips in between the two.
  if (Flag(PrefsKeysWar::FlagMastTop) && !Flag(PrefsKeysWar::FlagMastRay)) {
    StrikeFlag();
  }
  stormLock_.Release();
}

void WarWeatherManager::ThunderLoop() {
  if (!sky) return;
  // Two draws make the gaps uneven. If k is 7, the delay is drawn from Range(0, 6); a result of 4
  // queues the lightning with a delay of 4 seconds.
  const int k = RoomRandom::Range(5, 10);
  const int d = RoomRandom::Range(0, k - 1);
  // Track 3 belongs to this loop, and clearing it keeps the finished entry from affecting the
  // timing of the new one.
  sky->state().ClearTrack(3);
  eng::TrackEntryPtr e = sky->state().AddAnimation(3, "lightnings", false, static_cast<float>(d));
  // The loop has no routine: each lightning queues the next on completion, so it lasts as long as
  // the animation keeps playing.
  if (e) e->onComplete = [this](eng::TrackEntry&) { ThunderLoop(); };
}

void WarWeatherManager::StrikeFlag() {
  // Saved at the start, because callers test this flag before striking; a second strike is ruled
  // out even if the first is cut short.
  SetFlag(PrefsKeysWar::FlagMastRay);
  // No sky means no event to set the flag alight, so the burning pose is set here and no lock is
  // needed.
  if (!sky) {
    Play(flag, 0, "flag-3", true);
    return;
  }
  strikeLock_.Hold();
  eng::TrackEntryPtr e = sky->SetAnimation(2, "lightning-flag", false);
  e->onComplete = [this](eng::TrackEntry&) { strikeLock_.Release(); };
}

// ---- the mast

void WarWeatherManager::ClickMast() {
  // Taps walk the flag through its stages: raise it, wait for the strike, lower it, then take the
  // beam. While FlagDone is set a finished flag is still waiting in the sewing machine, so that
  // reply comes before any look at the mast.
  if (Flag(PrefsKeysWar::FlagDone)) {
    GameShout("already.have.flag");
  } else if (!Flag(PrefsKeysWar::FlagUsed)) {
    GameShout("hit.mast");
  } else if (Flag(PrefsKeysWar::FlagMastRay)) {
    if (Flag(PrefsKeysWar::FlagMastTop)) {
      LowerBurntFlag();
    } else {
      TakeFlagBeam();
    }
  } else if (Flag(PrefsKeysWar::FlagMastTop)) {
    GameShout("leave.there.flag.incomplete");
  } else {
    RaiseFlag();
  }
}

void WarWeatherManager::RaiseFlag() {
  SetFlagAndProgress(PrefsKeysWar::FlagMastTop);
  if (!flag) {
    // Without a flag skeleton the raise ends at once, so a strike that is due must start here
    // instead of in the callback.
    if (Flag(PrefsKeysWar::StormDone)) StrikeFlag();
    return;
  }
  mastLock_.Hold();
  eng::TrackEntryPtr e = flag->SetAnimation(0, "up-2", false);
  e->onComplete = [this](eng::TrackEntry&) {
    Play(flag, 0, "flag-2", true);
    // The strike begins before mastLock_ is released, so its own lock is already held and input
    // stays blocked from one to the other.
    if (Flag(PrefsKeysWar::StormDone)) StrikeFlag();
    mastLock_.Release();
  };
}

void WarWeatherManager::LowerBurntFlag() {
  // FlagMastRay is left set, which is how the next tap knows that the flag at the bottom is the
  // burnt one and takes it.
  SetFlag(PrefsKeysWar::FlagMastTop, false);
  if (!flag) return;
  mastLock_.Hold();
  eng::TrackEntryPtr e = flag->SetAnimation(0, "down-3", false);
  e->onComplete = [this](eng::TrackEntry&) {
    Play(flag, 0, "idle-down-3", true);
    mastLock_.Release();
  };
}

void WarWeatherManager::TakeFlagBeam() {
  // The burnt flag stays on the mast until the briefcase has room for it.
  if (!GiveItem(War::FlagBeam)) return;
  // Clearing FlagUsed is what empties the mast: ShowFlagOnMast then picks "static", and a further
  // tap gets the plain mast reply.
  SetFlag(PrefsKeysWar::FlagUsed, false);
  SetFlag(PrefsKeysWar::FlagDone, false);
  Play(flag, 0, "fade-out", false);
}

// ---- the rest of the square

void WarWeatherManager::ClickMachine() {
  // Once the storm is done the close-up is no longer reachable by tapping the machine.
  if (Flag(PrefsKeysWar::StormDone)) {
    GameShout("no.need.to.use");
    return;
  }
  LoadScene(WarScenes::WarWeatherZoom);
}

void WarWeatherManager::ClickSky() { GameShout(Flag(PrefsKeysWar::StormDone) ? "hit.angry.sky" : "hit.happy.sky"); }

void WarWeatherManager::ClickSoldierWeather() {
  // The finished storm takes priority over earlier talk. Before that, the first tap plays the
  // introduction and later ones open the options directly.
  if (Flag(PrefsKeysWar::StormDone)) {
    RoomLinks::ShowDialog("hit.soldier.weather.done");
  } else if (Flag(PrefsKeysWar::CharacterTalkedSoldierWeather)) {
    RoomLinks::ShowOptions("soldier.weather.options");
  } else {
    SetFlag(PrefsKeysWar::CharacterTalkedSoldierWeather);
    RoomLinks::ShowDialog("hit.soldier.weather");
  }
}

void WarWeatherManager::ShowSoldierWeatherOptions() { RoomLinks::ShowOptions("soldier.weather.options"); }

void WarWeatherManager::ExitSoldierWeatherConversation() { Play(soldier, 1, "talk-stop", false); }

void WarWeatherManager::Back() { LoadScene(WarScenes::WarStreet, SoundFx::Footsteps); }

void WarWeatherManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  // The items are not used up here: the drop opens the close-up, and the two flags tell it what to
  // load on start. An empty bucket sets neither.
  if (Is(c, War::WeatherMachine, War::Bucket) || Is(c, War::WeatherMachine, War::BucketWater) ||
      Is(c, War::WeatherMachine, War::Battery)) {
    if (Is(c, War::WeatherMachine, War::BucketWater)) SetFlag(PrefsKeysWar::MachineLoadWaterOnStart);
    if (Is(c, War::WeatherMachine, War::Battery)) SetFlag(PrefsKeysWar::MachineLoadElectricityOnStart);
    ClickMachine();
  } else if (Is(c, War::Mast, War::Flag)) {
    // The flag starts at the foot of the mast. With FlagMastTop and FlagMastRay clear, the pose
    // played below is the same one ShowFlagOnMast would choose.
    SetFlagAndProgress(PrefsKeysWar::FlagUsed);
    RemoveItem(War::Flag);
    Play(flag, 0, "idle-down-2", true);
  } else if (Is(c, War::Tablecloth, War::Mast)) {
    GameShout("use.cloth.on.mast");
  } else if (Is(c, War::Pennant, War::Mast)) {
    GameShout("use.pennant.on.mast");
  } else if (Is(c, War::Mast, War::FlagBeam)) {
    GameShout("hold.on.to.flag.beam");
  } else {
    CombinationFailed();
  }
}

void WarWeatherManager::Describe(eng::TypeBuilder<WarWeatherManager>& t) {
  t.Field("machineObject", &WarWeatherManager::machineObject)
      .Field("skyObject", &WarWeatherManager::skyObject)
      .Field("flagObject", &WarWeatherManager::flagObject)
      .Field("soldierObject", &WarWeatherManager::soldierObject)
      .Field("happySkyObject", &WarWeatherManager::happySkyObject)
      .Method("ClickMachine", &WarWeatherManager::ClickMachine)
      .Method("ClickMast", &WarWeatherManager::ClickMast)
      .Method("ClickSky", &WarWeatherManager::ClickSky)
      .Method("ClickSoldierWeather", &WarWeatherManager::ClickSoldierWeather)
      .Method("Back", &WarWeatherManager::Back)
      .Method("ShowSoldierWeatherOptions", &WarWeatherManager::ShowSoldierWeatherOptions)
      .Method("ExitSoldierWeatherConversation", &WarWeatherManager::ExitSoldierWeatherConversation);
}

CASEWORK_COMPONENT(WarWeatherManager);

}  // namespace game
