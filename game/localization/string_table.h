#pragma once
// The string table of one language: { "items": [ { "key": ..., "value": ... }, ... ] }.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using StringTable = std::map<std::string, std::string, std::less<>>;

struct StringTableParse {
  // The table, or nullopt when the text is not a string table at all (see `error`).
  std::optional<StringTable> table;
  // Why there is no table: "line L, column C: ..." for malformed JSON, or the missing part.
  std::string error;
  // Entries that were left out or kept once: duplicate keys (the first value is kept) and items
  // that are not { "key": text, "value": text }.
  std::vector<std::string> problems;
};

// Parses decoded file text (see DecodeDataText).
StringTableParse ParseStringTable(std::string_view text);

}  // namespace game
