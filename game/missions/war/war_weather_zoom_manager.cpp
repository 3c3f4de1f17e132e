/*
 * Keeps the close-up's whole state in saved mission flags and turns each supplied item into a
 * flag, a sprite and a sound. Loads arrive from DoCombination, when an item is used here, or from
 * RestoreSceneState, when a request flag is waiting. Both paths meet in LoadWater and
 * LoadElectricity, which finish with CheckStorm.
 */
#include "game/missions/war/war_weather_zoom_manager.h"

#include "game/missions/war/prefs_keys_war.h"
#include "game/missions/war/war_case.h"
#include "game/missions/war/war_names.h"

namespace game {

void WarWeatherZoomManager::Start() {
  WarBaseManager::Start();
  EnterAdmissionRoom();
}

void WarWeatherZoomManager::RestoreSceneState() {
  // The hides come before the waiting loads, so a sprite is clear when LoadWater or
  // LoadElectricity fades it in.
  if (!Flag(PrefsKeysWar::BucketUsed)) HideSprite("WaterOn");
  if (!Flag(PrefsKeysWar::BatteryUsed)) HideSprite("ElectricityOn");
  // A load asked for in the square; one left over from a visit that never got here loads only
  // while its supply is still in the briefcase.
  if (Flag(PrefsKeysWar::MachineLoadWaterOnStart)) {
    // Cleared whether or not the bucket is held, so one request is spent by one visit.
    SetFlag(PrefsKeysWar::MachineLoadWaterOnStart, false);
    if (Holds(War::BucketWater)) LoadWater();
  }
  if (Flag(PrefsKeysWar::MachineLoadElectricityOnStart)) {
    SetFlag(PrefsKeysWar::MachineLoadElectricityOnStart, false);
    if (Holds(War::Battery)) LoadElectricity();
  }
}

void WarWeatherZoomManager::LoadWater() {
  // The flag must be set before CheckStorm reads it. With BatteryUsed already saved, this load
  // completes the pair; in the other order CheckStorm would return early.
  SetFlagAndProgress(PrefsKeysWar::BucketUsed);
  PlaySound(SoundFx::WaterDrip);
  RemoveItem(War::BucketWater);
  FadeInSprite("WaterOn");
  CheckStorm();
}

void WarWeatherZoomManager::LoadElectricity() {
  SetFlagAndProgress(PrefsKeysWar::BatteryUsed);
  RemoveItem(War::Battery);
  PlaySound(SoundFx::Electricity);
  FadeInSprite("ElectricityOn");
  CheckStorm();
}

// Both loaders call this, so the supplies can come in either order: the first load returns here,
// the second sets both flags.
void WarWeatherZoomManager::CheckStorm() {
  if (!Flag(PrefsKeysWar::BucketUsed) || !Flag(PrefsKeysWar::BatteryUsed)) return;
  SetFlag(PrefsKeysWar::ExecuteChangeWeather);
  SetFlag(PrefsKeysWar::StormDone);
}

void WarWeatherZoomManager::ClickWater() {
  GameShout(Flag(PrefsKeysWar::BucketUsed) ? "weather.machine.hit.water.full" : "weather.machine.hit.water");
}

void WarWeatherZoomManager::ClickElectricity() {
  GameShout(Flag(PrefsKeysWar::BatteryUsed) ? "weather.machine.hit.electricity.full"
                                            : "weather.machine.hit.electricity");
}

void WarWeatherZoomManager::Back() { LoadScene(WarScenes::WarWeather); }

void WarWeatherZoomManager::DoCombination(GridItem* item1, Interactable* item2) {
  const std::string c = GetCombination(item1, item2);
  if (Is(c, War::WeatherWater, War::Bucket)) {
    GameShout("bucket.empty");
  } else if (Is(c, War::WeatherWater, War::BucketWater)) {
    LoadWater();
  } else if (Is(c, War::WeatherElectricity, War::Battery)) {
    LoadElectricity();
  } else if (Is(c, War::WeatherElectricity, War::BucketWater)) {
    // A supply used on the wrong part gets its own line and stays in the inventory, with no flag
    // changed.
    GameShout("use.water.on.electricity");
  } else if (Is(c, War::WeatherWater, War::Battery)) {
    GameShout("use.electricity.on.water");
  } else {
    CombinationFailed();
  }
}

void WarWeatherZoomManager::Describe(eng::TypeBuilder<WarWeatherZoomManager>& t) {
  t.Method("ClickWater", &WarWeatherZoomManager::ClickWater)
      .Method("ClickElectricity", &WarWeatherZoomManager::ClickElectricity)
      .Method("Back", &WarWeatherZoomManager::Back);
}

CASEWORK_COMPONENT(WarWeatherZoomManager);

}  // namespace game
