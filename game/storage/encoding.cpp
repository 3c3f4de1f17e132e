/*
 * Converts bytes to Base64 and back through OpenSSL and checks text for well-formed UTF-8. The
 * decoder does its own checks of length, alphabet and padding before OpenSSL sees the text, then
 * cuts the bytes that padding stands for. The UTF-8 check walks the bytes once and stops at the
 * first bad sequence.
 */
#include "game/storage/encoding.h"

#include <cstdint>

#include <openssl/evp.h>

namespace game::encoding {
namespace {

bool IsBase64Char(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Rounds up to whole groups of three: 4 bytes give 8 characters. EVP_EncodeBlock also writes a
  // closing zero, which falls on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Must come before the lookups from the end below, which need at least two characters.
  if (text.empty()) return std::string();
  std::size_t padding = 0;
  if (text[text.size() - 1] == '=') ++padding;
  // Counted even when the last character is not "=". For "AB=C" padding is 1, so the loop covers
  // "AB=" and refuses the text at the "=".
  if (text[text.size() - 2] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Char(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  // EVP_DecodeBlock would skip surrounding whitespace and keep padding as zero bytes; the
  // checks above make its input canonical, and the padding is cut below.
  std::string out(3 * (text.size() / 4), '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<std::size_t>(n) != out.size()) return std::nullopt;
  // "QQ==" decodes to 3 bytes, and cutting 2 leaves "A".
  out.resize(out.size() - padding);
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int length;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      cp = c & 0x07;
    } else {
      return false;  // continuation byte, overlong lead (C0, C1) or beyond F4
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused without reading past it.
    if (end - p < length) return false;
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000)) return false;  // overlong
    // The lead F4 can still reach past 0x10FFFF, and ED A0 80 gives 0xD800, a surrogate.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += length;
  }
  return true;
}

}  // namespace game::encoding
