#pragma once
// AES (128-bit block) in ECB mode with PKCS#7 padding. The key is the password's UTF-8 bytes,
// so a 16-character ASCII password gives AES-128 (24 and 32 give AES-192 and AES-256). The
// cipher text travels as Base64.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AES {
 public:
  // Base64 of the enciphered UTF-8 bytes of `toEncrypt`. The password must be 16, 24 or 32
  // bytes long.
  static std::string Encrypt(std::string_view toEncrypt, std::string_view password);
  // Nullopt when the text is not Base64, the padding is wrong, or the result is not UTF-8.
  static std::optional<std::string> Decrypt(std::string_view toDecrypt, std::string_view password);
};

}  // namespace game
