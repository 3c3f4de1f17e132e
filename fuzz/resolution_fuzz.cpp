// The stored window size text ("Resolution", "WIDTHxHEIGHT") read back by the settings panel.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/flow/configuration_modal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto [w, h] = game::ConfigurationModal::GetResolution(text);
  // A size is either both positive or the "no size" answer.
  if ((w > 0) != (h > 0)) __builtin_trap();
  return 0;
}
