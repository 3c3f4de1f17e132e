// Fuzzes reading a font description (data/Fonts/<Name>.json).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/render/font_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto json = eng::ParseJson(eng::StripBom(bytes), nullptr);
  if (json) eng::ParseFontDescription(*json, nullptr);
  return 0;
}
