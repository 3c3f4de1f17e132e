/*
 * Calls a visitor for the objects of a scene or prefab file, parents before children. Walk hands
 * the roots to Visit, which replaces a prefab instance by a merged object and starts again on
 * that, then goes on to the children. Prefab files are read through a cache kept by the walker.
 */
#include "tools/datacheck/scene_walk.h"

#include "engine/core/resources.h"
#include "tools/datacheck/json_file.h"

namespace datacheck {
namespace {

// Expanding a prefab uses up a level too, so a prefab that contains itself ends here.
constexpr int kMaxDepth = 64;

}  // namespace

const nlohmann::json* SceneWalker::Prefab(const std::string& name) {
  if (!eng::Resources::IsSafeName(name)) return nullptr;
  auto it = prefabs_.find(name);
  if (it == prefabs_.end()) {
    JsonFile f = ReadJsonFile(root_ / (name + ".json"));
    // A failed read is cached as null, so the file is not tried again.
    it = prefabs_.emplace(name, f.json ? std::move(*f.json) : nlohmann::json()).first;
  }
  return it->second.is_null() ? nullptr : &it->second;
}

void SceneWalker::Walk(const nlohmann::json& file, const Visitor& visit) {
  if (file.is_object() && file.contains("objects") && file["objects"].is_array()) {
    for (const auto& o : file["objects"]) Visit(o, "", visit, 0);
  } else {
    Visit(file, "", visit, 0);
  }
}

void SceneWalker::Visit(const nlohmann::json& j, const std::string& parent, const Visitor& visit, int depth) {
  if (depth > kMaxDepth || !j.is_object()) return;
  if (auto p = j.find("prefab"); p != j.end() && p->is_string()) {
    const nlohmann::json* prefab = Prefab(p->get<std::string>());
    if (!prefab || prefab->contains("prefab")) return;  // the binding check reports these
    // Merging needs a copy, as the cached prefab serves later instances.
    nlohmann::json merged = *prefab;
    for (const auto& [key, value] : j.items()) {
      if (key == "prefab") continue;
      if (key == "children" && merged.contains("children")) {
        for (const auto& c : value) merged["children"].push_back(c);
      } else {
        merged[key] = value;
      }
    }
    Visit(merged, parent, visit, depth + 1);
    return;
  }
  const std::string name = j.value("name", std::string("Object"));
  const std::string path = parent.empty() ? name : parent + "/" + name;
  visit(j, path);
  if (auto children = j.find("children"); children != j.end() && children->is_array()) {
    for (const auto& c : *children) Visit(c, path, visit, depth + 1);
  }
}

}  // namespace datacheck
