#pragma once
// The mixer channels that carry the audible copy of the playing sources. A channel belongs to
// one source while it sounds; the pool grows as more sources sound at once, up to a limit.
#include <memory>
#include <vector>

#include <SDL_mixer.h>

namespace eng {

class AudioClip;

class ChannelPool {
 public:
  ChannelPool(int initialChannels, int maxChannels);
  ~ChannelPool();  // halts every channel
  ChannelPool(const ChannelPool&) = delete;
  ChannelPool& operator=(const ChannelPool&) = delete;

  // Starts `clip` `offset` seconds in. A looping clip that starts late plays its rest once and
  // then loops from the beginning. Returns the channel, or -1 when none is free (logged once)
  // or the clip has no samples or nothing is left after the offset.
  int Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float volume);
  // Silences the channel and frees it.
  void Halt(int channel);
  // Frees the channel but lets what remains of the sound play out (a clip that ended on the
  // game clock a moment before the sound card got there).
  void Release(int channel);
  void SetVolume(int channel, float volume);
  // Hands late-started loops over to the full clip once their first pass has ended.
  void Update();

  int allocated() const { return static_cast<int>(slots_.size()); }
  int owned() const;

 private:
  struct Slot {
    Mix_Chunk part{};  // the clip from the start offset on; the mixer holds a pointer to it
    std::shared_ptr<const AudioClip> clip;
    bool owned = false;
    bool loopAfterPart = false;
  };
  int FreeChannel();
  bool Valid(int channel) const { return channel >= 0 && channel < allocated(); }

  std::vector<std::unique_ptr<Slot>> slots_;  // by channel; stable addresses
  int maxChannels_;
  int frameBytes_ = 4;
  int deviceFrequency_ = 44100;
  bool warnedFull_ = false;
};

}  // namespace eng
