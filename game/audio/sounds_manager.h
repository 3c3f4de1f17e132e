#pragma once
// The game's one audio player. It lives on a persistent object named "SoundsManager", preloads
// every effect and music clip by name, plays each sound on a fresh source (a child object of
// its own), and finds, pauses, resumes, fades or destroys playing sounds by clip name. Voice-
// overs of dialogue lines come from "Vfx/<current mission>/<entry>", loaded on demand.
//
// A sound's clip name is the last part of its resource name: "Sfx/ButtonClick" plays as
// "ButtonClick", "Vfx/Dog/vo_dog_12" as "vo_dog_12". Every name argument below may be either
// form; both are reduced to the clip name before comparing.
//
// Volumes: effects "VolumeSfx", music "VolumeMusic", voices "VolumeVoices" (global floats,
// default 1), read each time a sound starts and multiplied by the requested volume. Give a
// requested volume as a float (0.5f): an int or a double would also fit the loop flag.
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"
#include "game/audio/sound_ids.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

using AudioClipPtr = std::shared_ptr<const eng::AudioClip>;

class SoundsManager : public eng::Component {
 public:
  static constexpr std::string_view pathSounds = "Sfx/";
  static constexpr std::string_view pathMusic = "Mfx/";
  static constexpr std::string_view pathVoice = "Vfx/";
  // Every voice-over clip name contains it: that is how voice-over sources are recognised.
  static constexpr std::string_view PreVoiceName = "vo_";
  // A sound that does not loop keeps its source at least this long.
  static constexpr double kMinSourceSeconds = 0.2;

  // The single instance; made from "Prefabs/SoundsManager" (or by hand when that prefab is
  // missing) on the first request. nullptr once the application is quitting, or when no
  // engine is bound: callers then play nothing.
  static SoundsManager* Instance();
  // Only makes sure the instance exists.
  static void Run();
  static bool applicationIsQuitting();
  static void SetApplicationQuitting(bool quitting);

  // ---- Effects: volume = "VolumeSfx" x volume.
  void PlaySound(std::span<const SoundFx> sounds);  // one at random, once
  void PlaySound(std::initializer_list<SoundFx> sounds) {
    PlaySound(std::span<const SoundFx>(sounds.begin(), sounds.size()));
  }
  void PlaySound(SoundFx sound, bool loop = false);  // None plays nothing, silently
  void PlaySound(MusicFx sound, bool loop = false);  // a music clip at the effects volume
  // The common path; logs "Clip for play sound not found. Name: <name>" for an unknown name.
  void PlaySound(std::string_view name, bool loop = false);
  void PlaySound(SoundFx sound, float volume, bool loop = false);
  void PlaySound(MusicFx sound, float volume, bool loop = false);
  void PlaySound(const AudioClipPtr& clip, float volume = 1, bool loop = false);
  void PlaySound(std::span<const AudioClipPtr> clips, bool loop = false);  // one at random
  void PlaySound(std::span<const AudioClipPtr> clips, float volume);       // one at random, once

  // ---- Music and narration: volume = "VolumeMusic" x volume.
  AudioClipPtr PlayMusic(MusicFx music, float volume, bool loop);
  AudioClipPtr PlayMusic(MusicFx music, bool loop = false);  // volume 1; returns the clip
  void PlayMusic(std::string_view name, bool loop = false);  // nothing when the name has no clip
  // Background loops kept as effect ids (interview ambience, the machine): plays only when no
  // source of that clip exists yet.
  void PlayMusic(SoundFx sound, bool loop);
  void PlayMusic(const AudioClipPtr& clip);               // once, volume 1
  void PlayMusic(std::span<const AudioClipPtr> clips);    // one at random, once
  void PlayMusic(std::span<const MusicFx> music);         // one at random, once
  void PlayMusic(std::initializer_list<MusicFx> music) {
    PlayMusic(std::span<const MusicFx>(music.begin(), music.size()));
  }
  // Starts at a uniformly random position inside the clip.
  void PlayMusicInRandomClip(MusicFx music, float volume, bool loop);
  // Unpauses the existing source of that clip, else plays it looping at volume 1.
  void PlayOrResumeMusic(MusicFx music);
  void PauseMusic(MusicFx music);   // the first source of that clip, if it is playing
  void ResumeMusic(MusicFx music);  // the first source of that clip

  // ---- Voices: volume = "VolumeVoices" x volume.
  // Picks one entry at random and plays "Vfx/<CurrentMission>/<entry>" once. Returns the clip;
  // nullptr for an empty list (no message) or a missing clip ("Voice not found: <path>" is
  // logged, and nothing else). `dialogKey` is not used.
  AudioClipPtr PlayVoiceOver(std::string_view dialogKey, const std::vector<std::string>& voices);
  AudioClipPtr PlayVoiceOver(const std::vector<std::string>& voices);
  // "Vfx/<mission>/<clipName>", or nullptr without a word when there is no such clip.
  AudioClipPtr LoadVoice(std::string_view mission, std::string_view clipName);
  // Seconds of the voice entry in the current mission's folder; 0 when it has no clip.
  double VoiceLength(std::string_view entry);
  // A preloaded narration clip, once, at the voice volume. nullptr when it has no clip.
  AudioClipPtr PlayVoice(MusicFx narration);
  // At the voice volume; the source lives for the clip's length plus `delay` seconds.
  void PlayVoice(const AudioClipPtr& clip, float delay);
  // Destroys every source whose clip name contains "vo_".
  void DestroyAllVoiceOvers();

  // ---- Sources by clip name.
  // A source of that clip exists (playing or paused).
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying(SoundFx sound) const;
  bool IsPlaying(MusicFx music) const;
  bool IsPlaying(const AudioClipPtr& clip) const;  // false for nullptr
  // Playing state of the first source whose clip name is in the list; false when none.
  bool IsAudioPlaying(std::span<const std::string> names) const;
  eng::AudioSource* FindAudioSource(std::string_view name) const;
  void DestroyAudioSource(std::string_view name);  // every source of that clip
  void DestroyAudioSource(SoundFx sound);
  void DestroyAudioSource(MusicFx music);
  void DestroyAudioSources();  // every source except those playing MainMenu
  void PauseAllAudios();
  void ResumeAllAudios();  // every source except those playing MainMenu
  void PauseAudio(std::string_view name);                    // every source of that clip
  void SetAudioVolume(std::string_view name, float volume);  // every source of that clip
  void ResumeAudio(std::string_view name);  // the first source of that clip, if not playing
  // The first source of that clip fades to 0 over 3 s; then every source of it is destroyed.
  void VolumeDownAndDestroyAudio(std::string_view name);
  // The first source of that clip fades to "VolumeMusic" x volume over `seconds`.
  void ChangeSmoothVolume(std::string_view name, float volume, float seconds);
  void SetAllMusicVolume(float volume);  // sources whose clip name is a MusicFx name
  void SetAllFxVolume(float volume);     // every other source, voice-overs included
  static bool IsAudioMusic(std::string_view name);

  // The preloaded clip of a SoundFx/MusicFx name; nullptr for a name not preloaded or without
  // a clip.
  AudioClipPtr GetClip(std::string_view name) const;
  // Sources this manager owns, in the order they started.
  std::vector<eng::AudioSource*> Sources() const;
  // "Sfx/ButtonClick" -> "ButtonClick".
  static std::string_view ClipName(std::string_view nameOrResource);

  ~SoundsManager() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(eng::TypeBuilder<SoundsManager>& t);

 private:
  // One sound this manager started: the source on its own child object.
  struct Playing {
    std::weak_ptr<eng::GameObject> object;
    eng::AudioSource* source = nullptr;  // valid while `object` lives and is not destroyed
    double minLife = 0;                  // unpaused seconds it lives at least
    double lived = 0;
    bool Alive() const;
  };

  void Preload();
  // The core: a new source on its own child object at volume = key x volume, started at
  // once. When it does not loop, it goes after its clip ends, but not before
  // max(kMinSourceSeconds, extraLife) seconds of unpaused time.
  eng::AudioSource* Play(const AudioClipPtr& clip, float volume, bool loop, std::string_view volumeKey,
                         double startAt = 0, double extraLife = 0);
  // Live sources whose clip name is `name`, in the order they started.
  std::vector<eng::AudioSource*> SourcesOf(std::string_view name) const;
  void DestroyWhere(const std::function<bool(const eng::AudioSource&)>& which);
  void DestroyRecord(Playing& record);

  std::vector<std::pair<std::string, AudioClipPtr>> playlist_;  // clip name -> clip (may be null)
  std::vector<Playing> playing_;
  bool duplicate_ = false;  // a later manager, destroying itself
};

}  // namespace game
