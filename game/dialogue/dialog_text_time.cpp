/*
 * Works out how many seconds a line stays up from its voice clip, its forced time or its words.
 * GetTextTime tries these in turn and returns at the first that applies. The word count needs the
 * number of Han and kana characters, which are found by decoding the UTF-8 bytes by hand.
 */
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
  // std::from_chars reads a minus sign but not a plus, so the plus is skipped here.
  if (*begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole trimmed text must be used up: "12" gives 12, while "12s" stops before `end` and an
  // overflowing number sets `ec`, so both give nullopt.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Han ideographs and kana: the scripts written without spaces between words.
bool IsUnspacedScript(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) ||  // hiragana, katakana
         (c >= 0x3400 && c <= 0x4DBF) ||  // Han extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // Han
         (c >= 0xF900 && c <= 0xFAFF);    // Han compatibility
}

int CountUnspacedCharacters(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Only three-byte sequences hold these scripts; anything else is stepped over by its length.
    if ((lead & 0xF0) == 0xE0 && i + 2 < text.size()) {
      // Takes four bits from the lead byte and six from each follower: E3 81 82 gives 0x3000 +
      // 0x40 + 0x02 = 0x3042, a hiragana.
      const char32_t c = (static_cast<char32_t>(lead & 0x0F) << 12) |
                         (static_cast<char32_t>(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                         (static_cast<char32_t>(static_cast<unsigned char>(text[i + 2]) & 0x3F));
      if (IsUnspacedScript(c)) ++count;
      i += 3;
    } else if ((lead & 0xE0) == 0xC0) {
      i += 2;
    } else if ((lead & 0xF8) == 0xF0) {
      i += 4;
    } else {
      // ASCII, stray bytes and a three-byte sequence cut off at the end land here, so the loop
      // moves on in every case.
      i += 1;
    }
  }
  return count;
}

}  // namespace

float CountReadingWords(const std::string& text) {
  // Six kana without a space give 1 + 6 / 3 = 3 words.
  return static_cast<float>(CountSpacePieces(text)) + static_cast<float>(CountUnspacedCharacters(text)) / 3.0f;
}

int CountSpacePieces(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
}

float GetTextTime(std::optional<double> voiceSeconds, const Line& line) {
  if (voiceSeconds) return std::max(static_cast<float>(*voiceSeconds), kMinTextSeconds);
  if (line.forceTime) {
    const std::optional<int> forced = line.time ? WholeNumber(*line.time) : std::nullopt;
    // A forced time may be shorter than kMinTextSeconds; a negative one becomes 0.
    if (forced) return static_cast<float>(std::max(*forced, 0));
    eng::log::Warning("Dialogue line \"", line.value.value_or(""), "\" forces its time but \"@time\" is ",
                      line.time ? "\"" + *line.time + "\"" : std::string("missing"),
                      ", not a whole number: its words set the time");
  }
  if (!line.value) return 0;
  // Nine words give 3 seconds; three words would give 1 and are raised to 1.5.
  return std::max(CountReadingWords(*line.value) / 3.0f, kMinTextSeconds);
}

}  // namespace game
