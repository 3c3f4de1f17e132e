#pragma once
// A loaded sound: its resource name, its length, and (with a device) its samples decoded
// for the mixer.
#include <string>

#include "engine/audio/clip_info.h"

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  AudioClip(std::string name, ClipInfo info, Mix_Chunk* chunk) : name_(std::move(name)), info_(info), chunk_(chunk) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // Seconds. The same with or without an audio device.
  double length() const { return info_.length(); }
  int frequency() const { return info_.frequency; }
  int channels() const { return info_.channels; }

  // Samples in the device's format; nullptr when running silently.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  friend class Audio;
  void FreeSamples();  // before the device closes
  std::string name_;
  ClipInfo info_;
  Mix_Chunk* chunk_;
};

}  // namespace eng
