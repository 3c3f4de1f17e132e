#pragma once
// Plays one clip, looping or not, from a start position, at a volume that can change while it
// plays. The playhead runs on the World's unscaled clock (see audio.h). Deactivating the
// object stops it; activating it plays it again when playOnAwake is set.
#include <memory>
#include <string>

#include "engine/core/registry.h"

namespace eng {

class Audio;
class AudioClip;

class AudioSource : public Component {
 public:
  std::string clip;         // resource name, e.g. "Sfx/ButtonClick"; read at each Play
  float volume = 1;         // 0..1, applied while playing
  bool loop = false;
  bool playOnAwake = false; // play when the object becomes active

  ~AudioSource() override;

  // From the start position (see SetTime), else from the beginning. Restarts a playing source.
  // A missing clip plays nothing (logged once per clip).
  void Play();
  void Pause();    // keeps the playhead
  void UnPause();  // only a paused source resumes
  void Stop();     // back to the beginning

  // Playing and not paused; false once a clip that does not loop has run its length.
  bool isPlaying() const;
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip while playing or paused; otherwise where the next Play starts.
  // (Hides Component::time(), the clock, inside this class.)
  double time() const;
  // Before Play: the start position. While playing or paused: moves the playhead.
  void SetTime(double seconds);
  // Seconds of `clip` (of the clip playing, while playing); 0 when it cannot be loaded.
  double clipLength() const;
  // Mixer channel carrying the sound, -1 when silent or not sounding.
  int channel() const { return channel_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
  }

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  Audio* Bind();
  double Now() const;
  // Playhead at unscaled time `now` before any wrapping (a loop keeps counting past its end).
  double ElapsedAt(double now) const;
  // Playhead at `now` inside the clip: folded for a loop, 0 once a clip has ended.
  double PositionAt(double now) const;
  double Length() const;
  void Rebase(double position, double now);
  void Finish();  // the clip ran its length
  void Detached() { audio_ = nullptr; channel_ = -1; }

  Audio* audio_ = nullptr;
  bool warned_ = false;  // no clip name, or no audio system: said once per source
  State state_ = State::Stopped;
  std::shared_ptr<const AudioClip> playing_;  // the clip of the current play
  bool playingLoop_ = false;   // `loop` as the channel last heard it
  double base_ = 0;            // playhead at anchor_
  double anchor_ = 0;          // unscaled time at which the playhead was base_
  double start_ = 0;           // where the next Play starts
  int channel_ = -1;
  float channelVolume_ = -1;
};

}  // namespace eng
