#include "game/missions/drug/drug_base_manager.h"

#include "game/audio/sounds_manager.h"
#include "game/missions/drug/drug_case.h"

namespace game {

void DrugBaseManager::Awake() {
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
