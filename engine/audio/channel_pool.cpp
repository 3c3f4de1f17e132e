/*
 * Assigns playing sounds to SDL_mixer channels and keeps their sample memory alive while the mixer
 * may read it. Start takes a free channel or allocates more, and skips whole sample frames for a
 * late start. Release gives up ownership without halting, so a channel is reused only when it is
 * neither owned nor still sounding. Update has to run regularly, because it is what restarts a
 * late-started loop from the beginning.
 */
#include "engine/audio/channel_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace eng {

ChannelPool::ChannelPool(int initialChannels, int maxChannels) : maxChannels_(std::max(1, maxChannels)) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    deviceFrequency_ = frequency;
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes per frame.
    frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  }
  const int count = Mix_AllocateChannels(std::clamp(initialChannels, 1, maxChannels_));
  for (int i = 0; i < count; ++i) slots_.push_back(std::make_unique<Slot>());
}

// Halting comes before the slots are destroyed, since the mixer may still point into their parts
// and clips.
ChannelPool::~ChannelPool() { Mix_HaltChannel(-1); }

int ChannelPool::owned() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->owned; }));
}

int ChannelPool::FreeChannel() {
  for (int i = 0; i < allocated(); ++i) {
    if (!slots_[i]->owned && !Mix_Playing(i)) return i;
  }
  if (allocated() >= maxChannels_) {
    if (!warnedFull_) {
      log::Warning("All ", maxChannels_, " audio channels are in use; further sounds are silent");
      warnedFull_ = true;
    }
    return -1;
  }
  const int first = allocated();
  // Doubles up to the limit: with a limit of 100, 64 channels become 100. Slots follow the count
  // the mixer returns, which may be lower than requested.
  const int count = Mix_AllocateChannels(std::min(maxChannels_, std::max(first * 2, first + 1)));
  for (int i = first; i < count; ++i) slots_.push_back(std::make_unique<Slot>());
  return count > first ? first : -1;
}

int ChannelPool::Start(std::shared_ptr<const AudioClip> clip, double offset, bool loop, float volume) {
  Mix_Chunk* full = clip ? clip->chunk() : nullptr;
  if (!full || full->alen == 0) return -1;
  // Whole frames only, so the channels stay interleaved correctly.
  const double frames = std::max(0.0, std::floor(offset * deviceFrequency_));
  // At 22050 Hz and 4 bytes per frame, 0.5 s skips 11025 frames, or 44100 bytes. Capping at alen
  // before the cast keeps a huge offset within Uint32.
  const Uint32 skip = static_cast<Uint32>(std::min<double>(frames * frameBytes_, full->alen) / frameBytes_) * frameBytes_;
  if (skip >= full->alen) return -1;
  const int channel = FreeChannel();
  if (channel < 0) return -1;
  Slot& slot = *slots_[channel];
  Mix_HaltChannel(channel);  // the mixer no longer reads slot.part
  slot.clip = std::move(clip);
  slot.owned = true;
  slot.loopAfterPart = false;
  SetVolume(channel, volume);
  Mix_Chunk* play = full;
  int loops = loop ? -1 : 0;
  if (skip > 0) {
    slot.part.allocated = 0;
    // The part borrows the clip's buffer, so slot.clip must outlive its playback. It plays once,
    // because looping it would repeat only the remainder.
    slot.part.abuf = full->abuf + skip;
    slot.part.alen = full->alen - skip;
    slot.part.volume = full->volume;
    play = &slot.part;
    loops = 0;
    slot.loopAfterPart = loop;
  }
  if (Mix_PlayChannel(channel, play, loops) < 0) {
    log::Warning("Could not start a sound: ", Mix_GetError());
    slot.owned = false;
    slot.clip.reset();
    return -1;
  }
  return channel;
}

void ChannelPool::Halt(int channel) {
  if (!Valid(channel)) return;
  Mix_HaltChannel(channel);
  Release(channel);
}

void ChannelPool::Release(int channel) {
  if (!Valid(channel)) return;
  slots_[channel]->owned = false;
  slots_[channel]->loopAfterPart = false;
  // The clip stays referenced while the channel may still be reading its samples.
}

void ChannelPool::SetVolume(int channel, float volume) {
  if (!Valid(channel)) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void ChannelPool::Update() {
  for (int i = 0; i < allocated(); ++i) {
    Slot& slot = *slots_[i];
    // Release clears both flags, so a sound left to play out is not started again here.
    if (slot.owned && slot.loopAfterPart && !Mix_Playing(i)) {
      slot.loopAfterPart = false;
      Mix_PlayChannel(i, slot.clip->chunk(), -1);
    }
  }
}

}  // namespace eng
