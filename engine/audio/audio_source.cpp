/*
 * Computes a sound's playhead from the unscaled clock instead of advancing it each frame: a base
 * position plus the time since an anchor. Play, UnPause and SetTime set that pair on a playing
 * source and then have Audio sound the clip from there, while Pause folds the elapsed time back
 * into the base. Stop and Finish drop the clip reference and clear the start position. The source
 * joins the audio system on first need and leaves it when destroyed.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace eng {

CASEWORK_COMPONENT(AudioSource);

AudioSource::~AudioSource() {
  if (audio_) audio_->Detach(this);
}

Audio* AudioSource::Bind() {
  if (!audio_) {
    audio_ = Audio::Current();
    if (audio_) audio_->Attach(this);
  }
  return audio_;
}

void AudioSource::Awake() { Bind(); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  if (audio_) audio_->Detach(this);
  // Cleared so that the destructor does not detach a second time.
  audio_ = nullptr;
}

double AudioSource::Now() const { return Component::time().unscaledTime; }

double AudioSource::Length() const { return playing_ ? playing_->length() : 0.0; }

double AudioSource::ElapsedAt(double now) const {
  switch (state_) {
    case State::Playing: return base_ + (now - anchor_);
    case State::Paused: return base_;
    case State::Stopped: break;
  }
  return start_;
}

double AudioSource::PositionAt(double now) const {
  const double elapsed = ElapsedAt(now);
  if (state_ == State::Stopped) return elapsed;
  const double length = Length();
  // With 7.5 s elapsed in a 2 s clip, a loop reads 1.5 and a clip played once reads 0.
  if (playingLoop_) return length > 0 ? std::fmod(elapsed, length) : 0.0;
  return elapsed < length ? elapsed : 0.0;
}

void AudioSource::Rebase(double position, double now) {
  base_ = position;
  anchor_ = now;
}

void AudioSource::Play() {
  Audio* audio = Bind();
  if (audio) audio->Silence(*this, false);
  state_ = State::Stopped;
  playing_.reset();
  // The start position serves one Play. It is taken and cleared before the checks below, so a Play
  // that fails uses it up too.
  const double start = start_;
  start_ = 0;
  if (clip.empty() || !audio) {
    if (!warned_) {
      if (clip.empty()) log::Warning("Audio source on ", gameObject().Path(), " has no clip to play");
      else log::Warning("Audio source on ", gameObject().Path(), " plays nothing: there is no audio system");
      warned_ = true;
    }
    return;
  }
  auto loaded = audio->Load(clip);  // a missing clip is logged once by the cache
  if (!loaded || loaded->length() <= 0) return;
  const double length = loaded->length();
  // A start of 7 s in a 3 s clip wraps to 1 s when looping; without looping it plays nothing.
  const double position = loop ? std::fmod(start, length) : start;
  if (position >= length) return;  // started past the end: nothing left to hear
  playing_ = std::move(loaded);
  playingLoop_ = loop;
  state_ = State::Playing;
  Rebase(position, Now());
  audio->Sound(*this);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  // The state stays Playing until something calls Finish, so the clip may already have run out; it
  // then ends rather than becoming paused.
  if (!isPlaying()) {
    Finish();
    return;
  }
  // Must come before the state change, because a paused source reports base_ and ignores the
  // clock.
  base_ = PositionAt(Now());
  state_ = State::Paused;
  if (audio_) audio_->Silence(*this, false);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // SetTime can park a paused source exactly at its length, which leaves nothing to resume unless
  // it loops.
  if (!loop && base_ >= Length()) {
    Finish();
    return;
  }
  playingLoop_ = loop;
  state_ = State::Playing;
  Rebase(playingLoop_ ? std::fmod(base_, Length()) : base_, Now());
  if (audio_) audio_->Sound(*this);
}

void AudioSource::Stop() {
  if (audio_) audio_->Silence(*this, false);
  state_ = State::Stopped;
  playing_.reset();
  start_ = 0;
}

void AudioSource::Finish() {
  if (audio_) audio_->Silence(*this, true);
  state_ = State::Stopped;
  playing_.reset();
  start_ = 0;
}

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing) return false;
  return playingLoop_ || ElapsedAt(Now()) < Length();
}

double AudioSource::time() const { return PositionAt(Now()); }

void AudioSource::SetTime(double seconds) {
  if (!(seconds > 0)) seconds = 0;  // negative and NaN alike
  if (state_ == State::Stopped) {
    start_ = seconds;
    return;
  }
  const double length = Length();
  // Play refuses clips without length, so this fmod never divides by zero.
  const double position = playingLoop_ ? std::fmod(seconds, length) : std::min(seconds, length);
  if (state_ == State::Paused) {
    base_ = position;
    return;
  }
  if (position >= length) {
    Finish();
    return;
  }
  Rebase(position, Now());
  if (audio_) audio_->Sound(*this);
}

double AudioSource::clipLength() const {
  if (playing_) return playing_->length();
  if (clip.empty()) return 0.0;
  Audio* audio = audio_ ? audio_ : Audio::Current();
  return audio ? audio->ClipLength(clip) : 0.0;
}

}  // namespace eng
