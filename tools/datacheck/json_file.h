#pragma once
// Reading one data file the strict way the checker wants: byte-order mark required, JSON that
// parses, no object with the same member twice.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace datacheck {

struct JsonFile {
  bool readable = false;
  bool hasBom = false;
  std::string text;                  // decoded as the game decodes it
  std::optional<nlohmann::json> json;
  std::string parseError;
  std::vector<std::string> duplicateMembers;
};

JsonFile ReadJsonFile(const std::filesystem::path& path);

}  // namespace datacheck
