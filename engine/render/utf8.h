#pragma once
// UTF-8 decoding and encoding for text layout. Malformed bytes decode to U+FFFD, one per byte,
// so bad data shows as replacement marks instead of stopping the text.
#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `text[pos]` and advances `pos` past it.
char32_t Next(std::string_view text, size_t& pos);
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view text);

}  // namespace eng::utf8
