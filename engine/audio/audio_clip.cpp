/*
 * Gives a clip's decoded samples back to SDL_mixer, at most once.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

namespace eng {

AudioClip::~AudioClip() { FreeSamples(); }

void AudioClip::FreeSamples() {
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace eng
