#pragma once
// Resources by path without extension, inside the data root. A name never leaves the root.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  // A folder searched before the root, e.g. a test room's own scenes over the shipped data.
  void AddOverlay(std::filesystem::path folder) { overlays_.insert(overlays_.begin(), std::move(folder)); }

  // True for relative names made of plain segments: no "..", no absolute path, no backslash,
  // no empty segment or NUL.
  static bool IsSafeName(std::string_view name);

  // overlay/name+extension when that file exists in an overlay, else root/name+extension;
  // nullopt with a logged error for unsafe names.
  std::optional<std::filesystem::path> Resolve(std::string_view name, std::string_view extension = "") const;
  // The first of name+ext that exists, for each ext in order; nullopt when none (not logged).
  std::optional<std::filesystem::path> FindFile(std::string_view name,
                                                std::initializer_list<std::string_view> extensions) const;
  bool Exists(std::string_view name, std::string_view extension = "") const;

  // Parsed JSON of root/name.json, cached. nullptr with a logged error (file, line, column)
  // when missing or malformed.
  const nlohmann::json* LoadJson(std::string_view name);
  void ClearCache() { jsonCache_.clear(); }

 private:
  std::filesystem::path root_;
  std::vector<std::filesystem::path> overlays_;
  std::map<std::string, nlohmann::json, std::less<>> jsonCache_;
};

// Reads a whole file. nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Drops a leading UTF-8 byte-order mark.
std::string_view StripBom(std::string_view text);
// Parses JSON text; on failure returns nullopt and sets `error` to "line L, column C: what".
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error);

}  // namespace eng
