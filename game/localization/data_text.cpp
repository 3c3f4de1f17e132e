/*
 * Turns the raw bytes of a data file into clean text, and that text into JSON. ReadDataText loads
 * and decodes a file, and ParseDataJson takes the decoded text as a separate step. Failures come
 * back as nullopt rather than as exceptions from the JSON library.
 */
#include "game/localization/data_text.h"

#include <array>

#include "engine/core/json_limits.h"
#include "engine/core/resources.h"

namespace game {
namespace {

// UTF-8 forms of the characters trimmed from both ends.
constexpr std::array<std::string_view, 3> kTrimmed = {
    std::string_view("\xEF\xBB\xBF", 3),  // U+FEFF
    std::string_view("\xE2\x80\x8B", 3),  // U+200B
    std::string_view("\0", 1),            // U+0000
};

// Removes at most one character per call and says whether it did. The caller repeats it until it
// returns false, so mixed runs of the trimmed characters go in whatever order they stand.
bool TrimFront(std::string_view& text) {
  for (auto t : kTrimmed) {
    if (text.starts_with(t)) {
      text.remove_prefix(t.size());
      return true;
    }
  }
  return false;
}

bool TrimBack(std::string_view& text) {
  for (auto t : kTrimmed) {
    if (text.ends_with(t)) {
      text.remove_suffix(t.size());
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DecodeDataText(std::string_view bytes) {
  std::string_view text = eng::StripBom(bytes);
  while (TrimFront(text)) {
  }
  while (TrimBack(text)) {
  }
  return std::string(text);
}

std::optional<std::string> ReadDataText(const std::filesystem::path& path) {
  // Only a failed read gives nullopt; an empty file gives an empty string.
  auto bytes = eng::ReadFile(path);
  if (!bytes) return std::nullopt;
  return DecodeDataText(*bytes);
}

std::optional<nlohmann::json> ParseDataJson(std::string_view text, std::string* error) {
  // Checked on the raw text, so input nested too deeply does not reach the parser.
  if (!eng::JsonNestingWithinLimit(text)) {
    if (error) *error = "nested deeper than " + std::to_string(eng::kMaxJsonNesting) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // Not only parse errors: a number too large for a double is out_of_range.
    if (error) *error = e.what();
  }
  return std::nullopt;
}

std::string SummarizeProblems(const std::vector<std::string>& problems) {
  constexpr size_t kShown = 5;
  std::string out;
  for (size_t i = 0; i < problems.size() && i < kShown; ++i) {
    if (i) out += "; ";
    out += problems[i];
  }
  // Seven problems give the first five, then "; and 2 more".
  if (problems.size() > kShown) out += "; and " + std::to_string(problems.size() - kShown) + " more";
  return out;
}

}  // namespace game
