#pragma once
// MD5 (RFC 1321) of a text's UTF-8 bytes, as 32 lowercase hexadecimal digits.
#include <string>
#include <string_view>

namespace game {

class MD5 {
 public:
  static std::string Hash(std::string_view text);
};

}  // namespace game
