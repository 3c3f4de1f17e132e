// The play operations of the sound manager: effects, music and narration, voice-overs.
#include <algorithm>
#include <random>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/audio/sounds_manager.h"
#include "game/state/prefs_keys.h"
#include "game/state/tools_state.h"

namespace game {
namespace {

// A single generator, seeded on first use, serves both the random picks and the random start
// positions.
std::mt19937& Rng() {
  static std::mt19937 rng{std::random_device{}()};
  return rng;
}

// Uniformly one element; the list must not be empty.
template <class T> const T& Pick(std::span<const T> items) {
  // Both bounds are inclusive, hence size() - 1: three items give an index of 0, 1 or 2. For an
  // empty list the subtraction would wrap to the largest size_t, which is why callers test for
  // empty first.
  std::uniform_int_distribution<size_t> d(0, items.size() - 1);
  return items[d(Rng())];
}

// The key handed to Play decides which volume setting scales a sound, not the kind of clip: a
// MusicFx can play under any of the three.
constexpr std::string_view kSfx = PrefsKeys::VolumeSfx;
constexpr std::string_view kMusic = PrefsKeys::VolumeMusic;
constexpr std::string_view kVoices = PrefsKeys::VolumeVoices;

}  // namespace

// ---- Effects

void SoundsManager::PlaySound(std::span<const SoundFx> sounds) {
  if (!sounds.empty()) PlaySound(Pick(sounds), false);
}

void SoundsManager::PlaySound(SoundFx sound, bool loop) { PlaySound(sound, 1.f, loop); }
void SoundsManager::PlaySound(MusicFx sound, bool loop) { PlaySound(sound, 1.f, loop); }

// Looks the name up among the preloaded clips. A name that was not preloaded and one stored
// without a clip both come back as nullptr and log the same error.
void SoundsManager::PlaySound(std::string_view name, bool loop) {
  AudioClipPtr clip = GetClip(name);
  if (!clip) {
    eng::log::Error("Clip for play sound not found. Name: ", name);
    return;
  }
  PlaySound(clip, 1, loop);
}

void SoundsManager::PlaySound(SoundFx sound, float volume, bool loop) {
  if (sound == SoundFx::None) return;  // "no sound" where a sound is optional
  AudioClipPtr clip = GetClip(NameOf(sound));
  if (!clip) {
    eng::log::Error("Clip for play sound not found. Name: ", NameOf(sound));
    return;
  }
  PlaySound(clip, volume, loop);
}

void SoundsManager::PlaySound(MusicFx sound, float volume, bool loop) {
  AudioClipPtr clip = GetClip(NameOf(sound));
  if (!clip) {
    eng::log::Error("Clip for play sound not found. Name: ", NameOf(sound));
    return;
  }
  PlaySound(clip, volume, loop);
}

// The other effect overloads all end here, so the effects volume key is applied in one place.
void SoundsManager::PlaySound(const AudioClipPtr& clip, float volume, bool loop) { Play(clip, volume, loop, kSfx); }

void SoundsManager::PlaySound(std::span<const AudioClipPtr> clips, bool loop) {
  if (!clips.empty()) PlaySound(Pick(clips), 1, loop);
}

void SoundsManager::PlaySound(std::span<const AudioClipPtr> clips, float volume) {
  if (!clips.empty()) PlaySound(Pick(clips), volume, false);
}

// ---- Music and narration

AudioClipPtr SoundsManager::PlayMusic(MusicFx music, float volume, bool loop) {
  // A clip that is not found is not logged here; the caller can tell from the returned nullptr.
  AudioClipPtr clip = GetClip(NameOf(music));
  Play(clip, volume, loop, kMusic);
  return clip;
}

AudioClipPtr SoundsManager::PlayMusic(MusicFx music, bool loop) { return PlayMusic(music, 1.f, loop); }

void SoundsManager::PlayMusic(std::string_view name, bool loop) { Play(GetClip(name), 1, loop, kMusic); }

void SoundsManager::PlayMusic(SoundFx sound, bool loop) {
  // IsPlaying also counts a paused source, so a paused loop is neither resumed nor doubled by this
  // call.
  if (sound == SoundFx::None || IsPlaying(sound)) return;
  Play(GetClip(NameOf(sound)), 1, loop, kMusic);
}

void SoundsManager::PlayMusic(const AudioClipPtr& clip) { Play(clip, 1, false, kMusic); }

void SoundsManager::PlayMusic(std::span<const AudioClipPtr> clips) {
  if (!clips.empty()) PlayMusic(Pick(clips));
}

void SoundsManager::PlayMusic(std::span<const MusicFx> music) {
  if (!music.empty()) PlayMusic(Pick(music), 1.f, false);
}

void SoundsManager::PlayMusicInRandomClip(MusicFx music, float volume, bool loop) {
  AudioClipPtr clip = GetClip(NameOf(music));
  // The length is read from the clip below, so a missing one has to leave first.
  if (!clip) return;
  std::uniform_real_distribution<double> d(0, clip->length());
  // A 90-second clip starts somewhere from 0 up to 90 seconds; a clip of length 0 starts at its
  // beginning.
  Play(clip, volume, loop, kMusic, clip->length() > 0 ? d(Rng()) : 0);
}

void SoundsManager::PlayOrResumeMusic(MusicFx music) {
  // An existing source is only unpaused: volume 1 and looping apply just to the new source started
  // below.
  if (eng::AudioSource* s = FindAudioSource(NameOf(music))) {
    s->UnPause();
    return;
  }
  PlayMusic(music, 1.f, true);
}

void SoundsManager::PauseMusic(MusicFx music) {
  eng::AudioSource* s = FindAudioSource(NameOf(music));
  if (s && s->isPlaying()) s->Pause();
}

void SoundsManager::ResumeMusic(MusicFx music) {
  if (eng::AudioSource* s = FindAudioSource(NameOf(music))) s->UnPause();
}

// ---- Voices

AudioClipPtr SoundsManager::PlayVoiceOver(std::string_view /*dialogKey*/, const std::vector<std::string>& voices) {
  return PlayVoiceOver(voices);
}

AudioClipPtr SoundsManager::PlayVoiceOver(const std::vector<std::string>& voices) {
  if (voices.empty()) return nullptr;
  const std::string mission = Tools::GetCurrentMission();
  // The reference points into `voices` itself, not into the temporary span, so it stays valid for
  // the log line below.
  const std::string& entry = Pick(std::span<const std::string>(voices));
  AudioClipPtr clip = LoadVoice(mission, entry);
  if (!clip) {
    // Lines without a recording are the usual case: this line is all that is said.
    eng::log::Info("Voice not found: ", pathVoice, mission, "/", entry);
    return nullptr;
  }
  Play(clip, 1, false, kVoices);
  return clip;
}

AudioClipPtr SoundsManager::LoadVoice(std::string_view mission, std::string_view clipName) {
  eng::Audio* audio = eng::Audio::Current();
  const eng::Resources* resources = world().resources();
  // Empty names are refused before the path is built; an empty mission would otherwise give
  // "Vfx//<entry>".
  if (!audio || !resources || mission.empty() || clipName.empty()) return nullptr;
  // Mission "Dog" and clip "vo_dog_12" give "Vfx/Dog/vo_dog_12"; the extension is left off and
  // tried below as .ogg or .wav.
  const std::string path = std::string(pathVoice) + std::string(mission) + "/" + std::string(clipName);
  // Voice entries come from dialogue data: a name that leaves the data folder, or has no
  // file, is simply no voice (the engine would log an error for either).
  if (!eng::Resources::IsSafeName(path) || !resources->FindFile(path, {".ogg", ".wav"})) return nullptr;
  return audio->Load(path);
}

// Takes the length from the clip itself, so asking for it goes through the same load as playing
// the voice, without starting a source.
double SoundsManager::VoiceLength(std::string_view entry) {
  AudioClipPtr clip = LoadVoice(Tools::GetCurrentMission(), entry);
  return clip ? clip->length() : 0.0;
}

// Unlike PlayVoiceOver, this takes the clip from the preloaded list, so the current mission plays
// no part; only the volume key makes it a voice.
AudioClipPtr SoundsManager::PlayVoice(MusicFx narration) {
  AudioClipPtr clip = GetClip(NameOf(narration));
  if (!clip) {
    eng::log::Info("Voice not found: ", pathMusic, NameOf(narration));
    return nullptr;
  }
  Play(clip, 1, false, kVoices);
  return clip;
}

void SoundsManager::PlayVoice(const AudioClipPtr& clip, float delay) {
  if (!clip) return;
  // The sum is passed as extraLife: a 4-second clip with a delay of 1.5 keeps its source for at
  // least 5.5 unpaused seconds. A negative delay counts as 0.
  Play(clip, 1, false, kVoices, 0, clip->length() + std::max(0.f, delay));
}

}  // namespace game
