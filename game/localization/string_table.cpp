/*
 * Reads a string table from JSON in two stages. Faults in the overall structure end the parse with
 * `error` set and no table, while a faulty item is noted in `problems` and skipped.
 */
#include "game/localization/string_table.h"

#include "game/localization/data_text.h"

namespace game {

StringTableParse ParseStringTable(std::string_view text) {
  StringTableParse result;
  auto json = ParseDataJson(text, &result.error);
  if (!json) return result;
  if (!json->is_object()) {
    result.error = "the file is not a JSON object";
    return result;
  }
  auto items = json->find("items");
  if (items == json->end() || !items->is_array()) {
    result.error = "\"items\" is missing or not an array";
    return result;
  }
  StringTable table;
  size_t index = 0;
  for (const auto& item : *items) {
    // Counts from 0 and includes skipped items, so the number is the position in the array.
    const auto where = "item " + std::to_string(index++);
    if (!item.is_object()) {
      result.problems.push_back(where + " is not an object");
      continue;
    }
    auto key = item.find("key");
    auto value = item.find("value");
    if (key == item.end() || !key->is_string()) {
      result.problems.push_back(where + " has no text \"key\"");
      continue;
    }
    const auto& name = key->get_ref<const std::string&>();
    if (value == item.end() || !value->is_string()) {
      result.problems.push_back(where + " (\"" + name + "\") has no text \"value\"");
      continue;
    }
    // emplace does not overwrite, which is what keeps the first value.
    if (!table.emplace(name, value->get<std::string>()).second) {
      result.problems.push_back("duplicate key \"" + name + "\" at " + where + "; the first value is kept");
    }
  }
  // Set only here, so an early return leaves nullopt. An empty "items" array still gives a table,
  // with no entries.
  result.table = std::move(table);
  return result;
}

}  // namespace game
