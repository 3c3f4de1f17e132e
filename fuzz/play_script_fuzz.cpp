// Fuzzes play scripts, the text a user hands the game with --script: the text check, the line
// splitter and every engine verb and condition, on a windowless engine. Each run must end
// within the script's time limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static eng::Engine* engine = [] {
    eng::log::SetTerminalLevel(eng::log::Level::Error);
    eng::EngineConfig config;
    config.headless = true;
    config.createWindow = false;
    return new eng::Engine(config);
  }();
  if (size > 2048) return 0;  // scripts are short; long inputs only slow the search
  eng::PlayScript script(*engine);
  script.SetTimeLimit(2);  // a few dozen frames at most per input
  script.RunText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script");
  return 0;
}
