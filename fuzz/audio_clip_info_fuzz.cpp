// Clip headers (WAV, Ogg Vorbis) come from data files: arbitrary bytes must never crash the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/clip_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::ReadClipInfo(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
