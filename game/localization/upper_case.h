#pragma once
// Upper case for UI labels in every language the game ships: Latin with its accents
// (Vietnamese included), Greek and Cyrillic. Scripts without case pass through, and so do
// bytes that are not UTF-8.
#include <string>
#include <string_view>

namespace game {

char32_t UpperCaseOf(char32_t c);
std::string ToUpperText(std::string_view text);

}  // namespace game
