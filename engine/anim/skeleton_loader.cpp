// Loading skeleton files once per data root and sharing the parsed data between figures.
#include <map>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

namespace {

// Turns a skeleton name into shared parsed data, reading each resolved file once. The name gains
// its folder prefix, is resolved to a path, and that path keys one process-wide map. Problems are
// logged only on the first load, since later calls return from the map.
struct Cached {
  std::shared_ptr<const SkeletonData> data;  // nullptr: known bad, not retried (and not re-logged)
};

std::map<std::string, Cached>& Cache() {
  static std::map<std::string, Cached> cache;
  return cache;
}

std::string ResourceName(std::string_view name) {
  constexpr std::string_view kFolder = "Skeletons/";
  if (name.substr(0, kFolder.size()) == kFolder) return std::string(name);
  return std::string(kFolder) + std::string(name);
}

}  // namespace

std::shared_ptr<const SkeletonData> LoadSkeleton(Resources& resources, std::string_view name) {
  const std::string resource = ResourceName(name);
  auto path = resources.Resolve(resource, ".json");  // logs unsafe names itself
  if (!path) return nullptr;
  // Keying by path keeps data roots apart, while "Skeletons/Bat" and "Bat" share one entry.
  const std::string key = path->string();
  if (auto it = Cache().find(key); it != Cache().end()) return it->second.data;

  // Inserted before reading, so a missing or unusable file leaves a null entry behind.
  Cached& entry = Cache()[key];
  auto text = ReadFile(*path);
  if (!text) {
    log::Warning("Skeleton ", resource, " not found (", key, "); drawing a placeholder");
    return nullptr;
  }
  std::vector<std::string> problems;
  entry.data = ParseSkeletonText(*text, resource, problems);
  for (const std::string& p : problems) log::Warning("Skeleton ", resource, ": ", p);
  if (!entry.data) log::Warning("Skeleton ", resource, " is unusable; drawing a placeholder");
  return entry.data;
}

// Figures still holding a skeleton keep it alive; the next load parses the file again.
void ClearSkeletonCache() { Cache().clear(); }

}  // namespace eng
