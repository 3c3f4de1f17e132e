#pragma once
// Length and format of a WAV or Ogg Vorbis file read from its headers alone, so clip lengths
// are known without an audio device (silent runs) and are the same with one.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

struct ClipInfo {
  int frequency = 0;    // sample frames per second
  int channels = 0;
  uint64_t frames = 0;  // sample frames in the whole clip
  double length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// nullopt when the bytes are neither a PCM-style WAV (RIFF/WAVE with "fmt " and "data") nor an
// Ogg stream whose first packet is a Vorbis identification header. Never reads out of bounds.
std::optional<ClipInfo> ReadClipInfo(std::string_view bytes);
std::optional<ClipInfo> ReadWavInfo(std::string_view bytes);
std::optional<ClipInfo> ReadOggVorbisInfo(std::string_view bytes);

}  // namespace eng
