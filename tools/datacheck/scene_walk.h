#pragma once
// Walking the objects a scene or prefab file builds, prefab instances expanded the way the
// engine merges them (the instance's members over the prefab's, its children appended).
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace datacheck {

class SceneWalker {
 public:
  explicit SceneWalker(std::filesystem::path root) : root_(std::move(root)) {}

  // `path` is the object's name below its file's roots: "Panel/Title".
  using Visitor = std::function<void(const nlohmann::json& object, const std::string& path)>;
  // `file` is a scene ({"objects": [...]}) or a prefab (one object).
  void Walk(const nlohmann::json& file, const Visitor& visit);

  // The parsed prefab "Prefabs/Name", or nullptr when it is missing, unsafe or malformed.
  const nlohmann::json* Prefab(const std::string& name);

 private:
  void Visit(const nlohmann::json& j, const std::string& parent, const Visitor& visit, int depth);

  std::filesystem::path root_;
  std::map<std::string, nlohmann::json> prefabs_;
};

}  // namespace datacheck
