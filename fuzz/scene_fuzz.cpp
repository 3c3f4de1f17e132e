// Scene and prefab files are outside input: any bytes must build a scene or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::SetSink([](eng::log::Level, std::string_view) {});
    return true;
  }();
  (void)quiet;
  auto json = eng::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
  if (!json) return 0;
  eng::World world;
  world.LoadSceneFromData("Fuzz", *json);
  world.time().Advance(eng::kSimulatedFrame);
  world.Update();
  for (eng::GameObject* root : world.AllRoots()) world.Destroy(root);
  world.EndFrame();
  return 0;
}
