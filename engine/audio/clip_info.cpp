#include "engine/audio/clip_info.h"

#include <algorithm>

namespace eng {
namespace {

uint32_t Le16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}
uint32_t Le32(std::string_view b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
uint64_t Le64(std::string_view b, size_t at) { return Le32(b, at) | static_cast<uint64_t>(Le32(b, at + 4)) << 32; }

// Sample rates beyond this are not audio we can play; also keeps the arithmetic sane.
constexpr uint32_t kMaxFrequency = 1'000'000;
constexpr uint32_t kMaxChannels = 255;

}  // namespace

std::optional<ClipInfo> ReadWavInfo(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<ClipInfo> info;
  uint32_t blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const uint64_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    const size_t available = b.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return std::nullopt;
      ClipInfo fmt;
      const uint32_t channels = Le16(b, body + 2);
      const uint32_t frequency = Le32(b, body + 4);
      blockAlign = Le16(b, body + 12);
      if (channels == 0 || channels > kMaxChannels || frequency == 0 || frequency > kMaxFrequency || blockAlign == 0) {
        return std::nullopt;
      }
      fmt.channels = static_cast<int>(channels);
      fmt.frequency = static_cast<int>(frequency);
      info = fmt;
    } else if (id == "data") {
      if (!info) return std::nullopt;  // "fmt " must come first
      // Writers that stream leave the size at 0 or 0xFFFFFFFF; a truncated file has less.
      uint64_t bytes = size;
      if (bytes == 0 || bytes > available) bytes = available;
      info->frames = bytes / blockAlign;
      return info;
    }
    const uint64_t next = body + size + (size & 1);
    if (next > b.size()) break;
    at = static_cast<size_t>(next);
  }
  return std::nullopt;
}

std::optional<ClipInfo> ReadOggVorbisInfo(std::string_view b) {
  constexpr size_t kHeader = 27;
  std::optional<ClipInfo> info;
  uint32_t serial = 0;
  uint64_t lastGranule = 0;
  size_t at = 0;
  while (at + kHeader <= b.size() && b.substr(at, 4) == "OggS") {
    if (b[at + 4] != 0) break;  // stream structure version
    const size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (at + kHeader + segments > b.size()) break;
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += static_cast<unsigned char>(b[at + kHeader + i]);
    const size_t body = at + kHeader + segments;
    if (body + bodySize > b.size()) break;  // truncated page: keep what the complete ones said
    const uint64_t granule = Le64(b, at + 6);
    const uint32_t pageSerial = Le32(b, at + 14);
    if (!info) {
      // The first page holds the identification header: 0x01 "vorbis" version channels rate.
      if (bodySize < 16 || b[body] != 1 || b.substr(body + 1, 6) != "vorbis" || Le32(b, body + 7) != 0) {
        return std::nullopt;
      }
      const uint32_t channels = static_cast<unsigned char>(b[body + 11]);
      const uint32_t frequency = Le32(b, body + 12);
      if (channels == 0 || frequency == 0 || frequency > kMaxFrequency) return std::nullopt;
      info = ClipInfo{static_cast<int>(frequency), static_cast<int>(channels), 0};
      serial = pageSerial;
    } else if (pageSerial == serial && granule != ~uint64_t{0}) {
      // The granule position of a Vorbis page is the number of frames decoded by its end.
      lastGranule = std::max(lastGranule, granule);
    }
    at = body + bodySize;
  }
  if (!info) return std::nullopt;
  info->frames = lastGranule;
  return info;
}

std::optional<ClipInfo> ReadClipInfo(std::string_view bytes) {
  if (bytes.substr(0, 4) == "RIFF") return ReadWavInfo(bytes);
  if (bytes.substr(0, 4) == "OggS") return ReadOggVorbisInfo(bytes);
  return std::nullopt;
}

}  // namespace eng
