/*
 * Turns text into Base64 cipher text and back with OpenSSL's EVP interface. Both directions share
 * Run, which picks the cipher by password length and returns raw bytes; Encrypt then adds the
 * Base64 step, while Decrypt undoes it first and checks the result as UTF-8. A failure comes out
 * as an empty string from Encrypt and as nullopt from Decrypt.
 */
#include "game/storage/aes.h"

#include <cassert>
#include <memory>

#include <openssl/evp.h>

#include "game/storage/encoding.h"

namespace game {
namespace {

// The three ciphers, fetched once each.
const EVP_CIPHER* CipherFor(std::size_t keyLength) {
  // The first call fetches all three, whatever length it asks for, and they are kept for the life
  // of the process. A failed fetch leaves null, which Run handles like an unsupported key length.
  static EVP_CIPHER* aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  static EVP_CIPHER* aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-ECB", nullptr);
  static EVP_CIPHER* aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
  switch (keyLength) {
    case 16: return aes128;
    case 24: return aes192;
    case 32: return aes256;
    default: return nullptr;
  }
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Runs the cipher over `in`; nullopt when OpenSSL refuses (for decryption: bad padding).
std::optional<std::string> Run(bool encrypt, std::string_view in, std::string_view password) {
  const EVP_CIPHER* cipher = CipherFor(password.size());
  if (!cipher) return std::nullopt;
  Ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* key = reinterpret_cast<const unsigned char*>(password.data());
  if (EVP_CipherInit_ex2(ctx.get(), cipher, key, nullptr, encrypt ? 1 : 0, nullptr) != 1) return std::nullopt;
  // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
  std::string out(in.size() + 16, '\0');  // one block of padding at most
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1) {
    return std::nullopt;
  }
  int last = 0;
  // Encryption writes the padded last block here; decryption checks and strips the padding. For
  // one block holding 5 bytes of text, decryption has written 0 so far and last becomes 5.
  if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) return std::nullopt;
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

std::string AES::Encrypt(std::string_view toEncrypt, std::string_view password) {
  assert(CipherFor(password.size()) && "AES keys are 16, 24 or 32 bytes");
  std::optional<std::string> bytes = Run(true, toEncrypt, password);
  // Empty cannot be mistaken for a result: even empty input gives one padding block, which is 24
  // Base64 characters.
  return bytes ? encoding::Base64Encode(*bytes) : std::string();
}

std::optional<std::string> AES::Decrypt(std::string_view toDecrypt, std::string_view password) {
  std::optional<std::string> bytes = encoding::Base64Decode(toDecrypt);
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  std::optional<std::string> text = Run(false, *bytes, password);
  if (!text || !encoding::IsValidUtf8(*text)) return std::nullopt;
  return text;
}

}  // namespace game
