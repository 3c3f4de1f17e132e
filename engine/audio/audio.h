#pragma once
// The audio system: the device (or silence when none opens), the clip cache, the live sources.
//
// Timing never depends on the sound card. A source's playhead runs on the unscaled clock of
// its World, which is the clock the engine passes to Update each frame, so a clip ends after
// exactly its length in windowed, headless (dummy driver) and silent runs alike. The mixer
// channel is only the audible copy of that playhead.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioSource;
class ChannelPool;
class Resources;
struct GameTime;

struct AudioOptions {
  bool openDevice = true;  // false: silent on purpose (tools, tests)
  // The rate every clip of the game is made at: no resampling, and SDL_mixer's resampler was
  // seen dropping the last few milliseconds of some clips.
  int frequency = 22050;
  int initialChannels = 16;
  int maxChannels = 256;
};

class Audio {
 public:
  explicit Audio(const Resources& resources, AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The live audio system that new sources join; nullptr when none exists.
  static Audio* Current();

  bool deviceOpen() const { return pool_ != nullptr; }

  // "Sfx/ButtonClick" -> data/Sfx/ButtonClick.ogg, else .wav. Cached by name, misses too, so a
  // missing, unreadable or refused clip is logged once; nullptr for those.
  std::shared_ptr<const AudioClip> Load(std::string_view name);
  // Seconds; 0 when the clip cannot be loaded.
  double ClipLength(std::string_view name);

  // Once per frame: ends clips whose length has passed, keeps the channels in step (volume,
  // loop, start of the next loop pass).
  void Update(const GameTime& time);

  // Every source that exists, in creation order.
  const std::vector<AudioSource*>& sources() const { return sources_; }
  void PauseAll();
  // Unpauses the paused sources for which `which` is true (all when empty).
  void UnPauseAll(const std::function<bool(const AudioSource&)>& which = {});

  // Mixer channels allocated so far, and those sounding for a source (0 when silent).
  int channelsAllocated() const;
  int channelsInUse() const;

 private:
  friend class AudioSource;
  void Attach(AudioSource* source);
  void Detach(AudioSource* source);
  // Starts (or restarts) the audible copy of a playing source at its playhead.
  void Sound(AudioSource& source);
  // Stops the audible copy; `letTailPlay` lets a sound that just ended on the clock finish.
  void Silence(AudioSource& source, bool letTailPlay);
  void OpenDevice(const AudioOptions& options);

  const Resources& resources_;
  std::unique_ptr<ChannelPool> pool_;  // only while a device is open
  bool sdlAudio_ = false;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
  std::vector<AudioSource*> sources_;
};

}  // namespace eng
