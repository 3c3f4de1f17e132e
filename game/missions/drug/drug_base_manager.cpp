#include "game/missions/drug/drug_base_manager.h"

#include "game/audio/sounds_manager.h"
#include "game/missions/drug/drug_case.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {

void DrugBaseManager::Awake() {
  // Started straight in a room, the case's end must lead to its own closing interview (and so
  // to the game's ending), not to the interview of whatever case the store last chose.
  if (Tools::GetCurrentMission() != DrugCase::Name) {
    Tools::SetPrefGlobalString(PrefsKeys::CurrentInterview, DrugCase::Name);
  }
  EnterCase(DrugCase::Name);
  BaseManager::Awake();
}

void DrugBaseManager::Start() { StartMissionBase(); }

void DrugBaseManager::StopCaseLoops() {
  if (SoundsManager* sounds = SoundsManager::Instance()) {
    sounds->DestroyAudioSource(MusicFx::ElectronicMusic);
    sounds->DestroyAudioSource(MusicFx::ChillMusic);
    sounds->DestroyAudioSource(SoundFx::BirdSing);
    sounds->DestroyAudioSource(MusicFx::FanLoop);
  }
}

void DrugBaseManager::StopSpeechAndSiren() {
  DestroySounds();
  if (SoundsManager* sounds = SoundsManager::Instance(); sounds && sounds->IsPlaying(SoundFx::SirenAmbulance)) {
    sounds->DestroyAudioSource(SoundFx::SirenAmbulance);
  }
}

}  // namespace game
