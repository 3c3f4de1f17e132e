// Scene and prefab files are outside input: any bytes must build a scene or be refused, never
// crash. The bytes go the way a shipped scene goes: written as Scenes/Fuzz.json (and as
// Prefabs/Fuzz.json, so a scene may instantiate itself) under a data folder, read, parsed and
// copied by Resources, built by World::LoadScene, run for a frame and unloaded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace {

std::filesystem::path root;

void Write(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetSink([](eng::log::Level, std::string_view) {});
  // In memory where there is a tmpfs: a disk write per run would be most of the run.
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::string pattern = (base / "casework_scene_fuzz_XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  root = pattern;
  std::filesystem::create_directories(root / "Scenes");
  std::filesystem::create_directories(root / "Prefabs");
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Write(root / "Scenes" / "Fuzz.json", data, size);
  Write(root / "Prefabs" / "Fuzz.json", data, size);
  eng::Resources resources(root);
  eng::World world(&resources);
  if (!world.LoadScene("Fuzz")) return 0;
  world.time().Advance(eng::kSimulatedFrame);
  world.Update();
  world.InstantiatePrefab("Prefabs/Fuzz");
  for (eng::GameObject* root_object : world.AllRoots()) world.Destroy(root_object);
  world.EndFrame();
  return 0;
}
