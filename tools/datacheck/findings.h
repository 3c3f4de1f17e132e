#pragma once
// What the separate checks share: the list they report into, and what the localized check
// read that the others look keys up in.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/localization/dialogue_records.h"
#include "game/localization/string_table.h"
#include "tools/datacheck/datacheck.h"

namespace datacheck {

class Findings {
 public:
  void Error(std::string file, std::string key, std::string message) {
    list.push_back({Severity::Error, std::move(file), std::move(key), std::move(message)});
  }
  void Warning(std::string file, std::string key, std::string message) {
    list.push_back({Severity::Warning, std::move(file), std::move(key), std::move(message)});
  }
  std::vector<Finding> list;
};

struct LocalizedData {
  std::optional<game::StringTable> englishTable;
  std::map<std::string, game::Script> englishScripts;  // by file name, "monster_dialogs.json"
  std::map<std::string, game::Script> scripts;         // every language's, by "de/monster_dialogs.json"
  std::map<std::string, game::StringTable> tables;     // every language's that parsed, by code
};

// The string tables and dialogue scripts of the ten languages.
LocalizedData CheckLocalized(const std::filesystem::path& root, const CheckOptions& options, Findings& out);

}  // namespace datacheck
