/*
 * Maps code points to upper case through two small tables and applies that to UTF-8 text.
 * ToUpperText decodes one character at a time, UpperCaseOf searches the ranges first and the
 * single pairs after them, and the result is encoded again. A code point found in neither table
 * comes back unchanged, so a letter missing from the tables simply stays as it was.
 */
#include "game/localization/upper_case.h"

#include "engine/render/utf8.h"

namespace game {
namespace {

enum class Rule {
  Shift,    // subtract `delta`
  OddDown,  // pairs Upper, lower at even, odd code points: an odd one is lower case
  EvenDown  // pairs at odd, even code points: an even one is lower case
};

struct Range {
  char32_t first, last;
  Rule rule;
  char32_t delta;
};

constexpr Range kRanges[] = {
    {U'a', U'z', Rule::Shift, 0x20},
    {0x00E0, 0x00F6, Rule::Shift, 0x20},
    {0x00F8, 0x00FE, Rule::Shift, 0x20},
    {0x0100, 0x012F, Rule::OddDown, 0},
    {0x0132, 0x0137, Rule::OddDown, 0},
    {0x0139, 0x0148, Rule::EvenDown, 0},
    {0x014A, 0x0177, Rule::OddDown, 0},
    {0x0179, 0x017E, Rule::EvenDown, 0},
    {0x01CD, 0x01DC, Rule::EvenDown, 0},
    {0x01DE, 0x01EF, Rule::OddDown, 0},
    {0x01F8, 0x021F, Rule::OddDown, 0},
    {0x0222, 0x0233, Rule::OddDown, 0},
    {0x03B1, 0x03C1, Rule::Shift, 0x20},
    {0x03C3, 0x03CB, Rule::Shift, 0x20},
    {0x03AD, 0x03AF, Rule::Shift, 0x25},
    {0x03CD, 0x03CE, Rule::Shift, 0x3F},
    {0x0430, 0x044F, Rule::Shift, 0x20},
    {0x0450, 0x045F, Rule::Shift, 0x50},
    {0x0460, 0x0481, Rule::OddDown, 0},
    {0x048A, 0x04BF, Rule::OddDown, 0},
    {0x04C1, 0x04CE, Rule::EvenDown, 0},
    {0x04D0, 0x052F, Rule::OddDown, 0},
    {0x1E00, 0x1E95, Rule::OddDown, 0},
    {0x1EA0, 0x1EFF, Rule::OddDown, 0},
    {0xFF41, 0xFF5A, Rule::Shift, 0x20},
};

struct Single {
  char32_t lower, upper;
};

// Letters that no range covers. Final sigma, 0x03C2, shares the capital 0x03A3 with 0x03C3, which
// is why the Greek ranges leave a gap for it.
constexpr Single kSingles[] = {
    {0x00FF, 0x0178}, {0x0131, U'I'},   {0x017F, U'S'},   {0x01A1, 0x01A0}, {0x01B0, 0x01AF},
    {0x03C2, 0x03A3}, {0x03AC, 0x0386}, {0x03CC, 0x038C}, {0x04CF, 0x04C0},
};

}  // namespace

char32_t UpperCaseOf(char32_t c) {
  for (const auto& r : kRanges) {
    if (c < r.first || c > r.last) continue;
    switch (r.rule) {
      case Rule::Shift: return c - r.delta;
      // The low bit picks the case: 0x0101 is odd and gives 0x0100, while 0x013A, even in an
      // EvenDown range, gives 0x0139.
      case Rule::OddDown: return (c & 1) ? c - 1 : c;
      case Rule::EvenDown: return (c & 1) ? c : c - 1;
    }
  }
  for (const auto& s : kSingles) {
    if (c == s.lower) return s.upper;
  }
  return c;
}

std::string ToUpperText(std::string_view text) {
  std::string out;
  // Enough for the whole result: no mapping in the tables makes a character longer in UTF-8.
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    char32_t c = eng::utf8::Next(text, pos);
    if (c == eng::utf8::kReplacement) {
      out.append(text.substr(start, pos - start));  // keep bytes the decoder could not read
      continue;
    }
    eng::utf8::Append(out, UpperCaseOf(c));
  }
  return out;
}

}  // namespace game
