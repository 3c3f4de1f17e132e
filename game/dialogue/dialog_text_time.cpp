#include "game/dialogue/dialog_text_time.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"

namespace game {
namespace {

std::optional<int> WholeNumber(const std::string& text) {
  // Surrounding blanks are tolerated, as a hand-edited file may have them.
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

int CountSpacePieces(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
}

float GetTextTime(std::optional<double> voiceSeconds, const Line& line) {
  if (voiceSeconds) return std::max(static_cast<float>(*voiceSeconds), kMinTextSeconds);
  if (line.forceTime) {
    const std::optional<int> forced = line.time ? WholeNumber(*line.time) : std::nullopt;
    if (forced) return static_cast<float>(std::max(*forced, 0));
    eng::log::Warning("Dialogue line \"", line.value.value_or(""), "\" forces its time but \"@time\" is ",
                      line.time ? "\"" + *line.time + "\"" : std::string("missing"),
                      ", not a whole number: its words set the time");
  }
  if (!line.value) return 0;
  return std::max(static_cast<float>(CountSpacePieces(*line.value)) / 3.0f, kMinTextSeconds);
}

}  // namespace game
