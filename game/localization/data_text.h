#pragma once
// Reading the game's text data files (string tables, dialogue scripts): UTF-8 with a byte-order
// mark, and editors that leave zero-width characters or NULs at either end.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// Drops a leading byte-order mark, then trims U+FEFF, U+200B and U+0000 from both ends.
std::string DecodeDataText(std::string_view bytes);

// The decoded text of a data file; nullopt when the file cannot be read.
std::optional<std::string> ReadDataText(const std::filesystem::path& path);

// Parses decoded text as JSON. nullopt, with `error` ("... line L, column C: ..." where the parser
// knows the place), for any text the parser refuses, including numbers out of range.
std::optional<nlohmann::json> ParseDataJson(std::string_view text, std::string* error);

// The first few problems found in a data file, joined for one log line.
std::string SummarizeProblems(const std::vector<std::string>& problems);

}  // namespace game
