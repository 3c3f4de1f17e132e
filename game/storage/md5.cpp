#include "game/storage/md5.h"

#include <cassert>

#include <openssl/evp.h>

namespace game {
namespace {

// One digest implementation for the whole process, fetched on first use (the static's
// initialisation is the only lock).
const EVP_MD* Digest() {
  static EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
  assert(md && "OpenSSL has no MD5");
  return md;
}

}  // namespace

std::string MD5::Hash(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, Digest(), nullptr) != 1) {
    assert(false && "MD5 failed");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(2 * length, '0');
  for (unsigned int i = 0; i < length; ++i) {
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace game
