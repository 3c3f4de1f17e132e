/*
 * Thin sound helpers for the rooms and panels of this case, each passing one request to the shared
 * SoundsManager. They hold no state: what is playing is asked of the manager every time. Without a
 * manager the queries answer false and the other calls do nothing, so callers need no check of
 * their own.
 */
#include "game/missions/drug/drug_room_tools.h"

#include "game/audio/sounds_manager.h"

namespace game::DrugRoomTools {

bool Playing(MusicFx music) {
  SoundsManager* sounds = SoundsManager::Instance();
  return sounds && sounds->IsPlaying(music);
}

bool Playing(SoundFx sound) {
  SoundsManager* sounds = SoundsManager::Instance();
  return sounds && sounds->IsPlaying(sound);
}

void KeepMusic(MusicFx music, float volume) {
  SoundsManager* sounds = SoundsManager::Instance();
  if (!sounds) return;
  if (sounds->IsPlaying(music)) {
    // A loop left over from another room is faded, not started a second time.
    sounds->ChangeSmoothVolume(NameOf(music), volume, kMusicFade);
  } else {
    sounds->PlayMusic(music, volume, true);
  }
}

void StartMusicIfSilent(MusicFx music, float volume) {
  SoundsManager* sounds = SoundsManager::Instance();
  // Unlike KeepMusic, a loop that is already there keeps its present volume.
  if (sounds && !sounds->IsPlaying(music)) sounds->PlayMusic(music, volume, true);
}

void LowerMusic(MusicFx music, float volume) {
  SoundsManager* sounds = SoundsManager::Instance();
  if (sounds && sounds->IsPlaying(music)) sounds->ChangeSmoothVolume(NameOf(music), volume, kMusicFade);
}

void StopMusic(MusicFx music) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(music);
}

void StopSound(SoundFx sound) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAudioSource(sound);
}

void Sound(SoundFx sound) {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->PlaySound(sound);
}

void StopVoiceOvers() {
  if (SoundsManager* sounds = SoundsManager::Instance()) sounds->DestroyAllVoiceOvers();
}

}  // namespace game::DrugRoomTools
