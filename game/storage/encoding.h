#pragma once
// Byte encodings used by the save store: Base64 (RFC 4648, standard alphabet, "=" padding, no
// line breaks) and a strict UTF-8 check.
#include <optional>
#include <string>
#include <string_view>

namespace game::encoding {

std::string Base64Encode(std::string_view bytes);
// Nullopt for anything but canonical-length Base64: characters outside the alphabet, a length
// that is not a multiple of 4, misplaced "=", whitespace.
std::optional<std::string> Base64Decode(std::string_view text);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

}  // namespace game::encoding
