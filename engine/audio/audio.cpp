/*
 * Plays clips for attached sources through a pool of mixer channels, or keeps time silently when
 * no device is open. Load caches decoded clips by name, Sound puts a source on a channel, and
 * Update ends or adjusts playing sources from the game clock. A null pool marks silent mode, so
 * code that touches channels checks it first. Sources are held as raw pointers and must be
 * detached before they die.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>

#include "engine/audio/audio_source.h"
#include "engine/audio/channel_pool.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace eng {
namespace {
Audio* current = nullptr;
}  // namespace

Audio* Audio::Current() { return current; }

Audio::Audio(const Resources& resources, AudioOptions options) : resources_(resources) {
  assert(!current && "one audio system at a time: the mixer device is process-wide");
  current = this;
  if (options.openDevice) {
    OpenDevice(options);
  } else {
    log::Info("Audio is off: the game runs silently");
  }
}

void Audio::OpenDevice(const AudioOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warning("No audio device could be opened (", SDL_GetError(), "); the game runs silently");
    return;
  }
  sdlAudio_ = true;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    log::Warning("Ogg Vorbis audio is not supported here (", Mix_GetError(), "); only WAV clips will sound");
  }
  if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warning("No audio device could be opened (", Mix_GetError(), "); the game runs silently");
    // Undone here and the flag cleared, so the destructor does not shut SDL audio down a second
    // time.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
    return;
  }
  pool_ = std::make_unique<ChannelPool>(options.initialChannels, options.maxChannels);
  log::Info("Audio device open (", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", ")");
}

Audio::~Audio() {
  for (AudioSource* s : sources_) {
    Silence(*s, false);
    s->Detached();
  }
  sources_.clear();
  pool_.reset();  // halts every channel, so no sample buffer is read any more
  // Clips are shared and may outlive this object, so their samples are freed now, while the mixer
  // is still open.
  for (auto& [name, clip] : clips_) {
    if (clip) clip->FreeSamples();
  }
  if (sdlAudio_) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  current = nullptr;
}

std::shared_ptr<const AudioClip> Audio::Load(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  // Every early return below leaves this entry null, so a failing name is logged once and not
  // tried again.
  std::shared_ptr<AudioClip>& entry = clips_[std::string(name)];  // misses stay cached as nullptr
  if (!Resources::IsSafeName(name)) {
    log::Error("Refused audio clip name \"", name, "\": it must stay inside the data folder");
    return nullptr;
  }
  auto path = resources_.FindFile(name, {".ogg", ".wav"});
  if (!path) {
    log::Error("Missing audio clip ", name, " (no ", name, ".ogg or .wav under ", resources_.root().string(), ")");
    return nullptr;
  }
  auto bytes = ReadFile(*path);
  if (!bytes) {
    log::Error("Cannot read audio clip ", path->string());
    return nullptr;
  }
  std::optional<ClipInfo> info = ReadClipInfo(*bytes);
  Mix_Chunk* chunk = nullptr;
  if (pool_) {
    // Closed here rather than by the mixer: SDL_mixer 2.6 leaves it open when it knows no format.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
      log::Error("Cannot decode audio clip ", path->string(), ": ", Mix_GetError());
      return nullptr;
    }
    if (!info) {
      // A format only the mixer understands: measure the decoded samples instead.
      int frequency = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&frequency, &format, &channels);
      // Bytes for one sample on every channel: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400
      // decoded bytes are 44100 frames.
      const uint64_t frameBytes = static_cast<uint64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
      info = ClipInfo{frequency, channels, frameBytes ? chunk->alen / frameBytes : 0};
    }
  } else if (!info) {
    log::Error("Unreadable audio clip ", path->string(), ": not a WAV or Ogg Vorbis file");
    return nullptr;
  }
  // Without a device the chunk is null, but the clip still carries its length for timing.
  entry = std::make_shared<AudioClip>(std::string(name), *info, chunk);
  return entry;
}

double Audio::ClipLength(std::string_view name) {
  auto clip = Load(name);
  return clip ? clip->length() : 0.0;
}

void Audio::Update(const GameTime& time) {
  // `time` is the World's clock, the one every source's playhead runs on.
  const double now = time.unscaledTime;
  for (AudioSource* s : sources_) {
    if (s->state_ != AudioSource::State::Playing) continue;
    const double length = s->Length();
    // Tests the mode playback is running in, not the requested one: a 2 s one-shot at 2.1 s
    // finishes even if loop was just switched on.
    const bool ended = !s->playingLoop_ && s->ElapsedAt(now) >= length;
    if (ended) {
      s->Finish();
      continue;
    }
    if (s->loop != s->playingLoop_) {
      // Looping switched while playing: carry on from the same point in the new mode.
      const double position = s->PositionAt(now);
      s->playingLoop_ = s->loop;
      // Time gathered over earlier loops could already exceed the length and end the clip at the
      // next Update. Mode and position must both be set before Sound, which starts the channel
      // from them.
      s->Rebase(position, now);
      Sound(*s);
      continue;
    }
    // channelVolume_ is the volume last sent, so the pool is called only when it changes.
    if (pool_ && s->channel_ >= 0 && s->volume != s->channelVolume_) {
      pool_->SetVolume(s->channel_, s->volume);
      s->channelVolume_ = s->volume;
    }
  }
  if (pool_) pool_->Update();
}

void Audio::PauseAll() {
  for (AudioSource* s : sources_) {
    if (s->isPlaying()) s->Pause();
  }
}

// An empty filter resumes every paused source.
void Audio::UnPauseAll(const std::function<bool(const AudioSource&)>& which) {
  for (AudioSource* s : sources_) {
    if (s->isPaused() && (!which || which(*s))) s->UnPause();
  }
}

int Audio::channelsAllocated() const { return pool_ ? pool_->allocated() : 0; }
int Audio::channelsInUse() const { return pool_ ? pool_->owned() : 0; }

void Audio::Attach(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

// The channel is halted first, since Update no longer reaches the source once it is off the list.
void Audio::Detach(AudioSource* source) {
  Silence(*source, false);
  std::erase(sources_, source);
}

void Audio::Sound(AudioSource& source) {
  if (!pool_) return;
  // Halting the old channel first keeps a source from sounding twice.
  if (source.channel_ >= 0) pool_->Halt(source.channel_);
  source.channel_ = pool_->Start(source.playing_, source.time(), source.playingLoop_, source.volume);
  source.channelVolume_ = source.volume;
}

void Audio::Silence(AudioSource& source, bool letTailPlay) {
  if (pool_ && source.channel_ >= 0) {
    if (letTailPlay) pool_->Release(source.channel_);
    else pool_->Halt(source.channel_);
  }
  // Forgotten even when the tail plays on, so later volume changes or halts cannot hit a channel
  // this source gave up.
  source.channel_ = -1;
}

}  // namespace eng
