/*
 * Reads a JSON file and records what is wrong with it instead of throwing, so the caller decides
 * what to report. The text is decoded first, then parsed with a callback that watches for repeated
 * member names.
 */
#include "tools/datacheck/json_file.h"

#include <set>

#include "engine/core/resources.h"
#include "game/localization/data_text.h"

namespace datacheck {

using nlohmann::json;

JsonFile ReadJsonFile(const std::filesystem::path& path) {
  JsonFile out;
  auto bytes = eng::ReadFile(path);
  if (!bytes) return out;
  out.readable = true;
  out.hasBom = bytes->starts_with("\xEF\xBB\xBF");
  out.text = game::DecodeDataText(*bytes);

  // The game's parser keeps the last of two equal members silently; a callback sees each one.
  std::vector<std::set<std::string>> open;
  auto callback = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        // Arrays get a set as well, though they have no members, so that each end event pops what
        // its own start pushed.
        open.emplace_back();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!open.empty()) open.pop_back();
        break;
      case json::parse_event_t::key:
        // insert fails when the name was already seen in the innermost open object; the same name
        // in a nested object is no duplicate.
        if (!open.empty() && !open.back().insert(parsed.get<std::string>()).second) {
          out.duplicateMembers.push_back(parsed.get<std::string>());
        }
        break;
      case json::parse_event_t::value:
        break;
    }
    // True keeps the element; false would drop it from the parsed result.
    return true;
  };
  try {
    out.json = json::parse(out.text, callback);
  } catch (const json::exception& e) {
    out.parseError = e.what();
    out.json.reset();
  }
  return out;
}

}  // namespace datacheck
