// The primitives of the store: MD5 hex digests, Base64, AES-ECB with PKCS#7, the UTF-8 check.
#include <gtest/gtest.h>

#include <string>

#include "game/storage/aes.h"
#include "game/storage/encoding.h"
#include "game/storage/md5.h"

namespace {

using game::encoding::Base64Decode;
using game::encoding::Base64Encode;

// Checks the building blocks of the store against published vectors, then against round trips and
// malformed input. Encrypt returns Base64 text, so the AES tests decode it before looking at raw
// bytes, and Hex() makes bytes comparable and printable. Decoders and Decrypt report bad input as
// no value, which stays distinct from a valid empty result.
std::string Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

TEST(MD5, RfcTestSuite) {
  // The 80-digit input is longer than MD5's 64-byte block, so it also covers carrying state from
  // one block to the next.
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [input, digest] : cases) EXPECT_EQ(game::MD5::Hash(input), digest) << input;
}

TEST(Base64, RfcVectorsBothWays) {
  // The prefixes of foobar cover two, one and no padding characters. The last pair yields the
  // 6-bit values 62, 63 and 60, which reach the + and / of the alphabet.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64, RejectsAnythingButCanonicalText) {
  // Covers missing, surplus and misplaced padding, text after the padding, whitespace at either
  // end, and the - and _ of the URL alphabet.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm-v", "Zm_v", "=Zm9", "Zm=v"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Utf8, AcceptsWellFormedAndRejectsTheRest) {
  for (const char* good : {"", "plain", "caf\xC3\xA9", "\xE6\xBC\xA2\xE5\xAD\x97", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(game::encoding::IsValidUtf8(good)) << Hex(good);
  }
  // Among these are a stray continuation byte, overlong forms, a surrogate, a code point above
  // U+10FFFF and sequences cut short.
  for (const char* bad : {"\x80", "\xC0\xAF", "\xC3", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF",
                          "ok\xC3(", "\xF0\x9F\x98"}) {
    EXPECT_FALSE(game::encoding::IsValidUtf8(bad)) << Hex(bad);
  }
}

TEST(AES, MatchesTheStandardsKnownAnswerAndPadsAWholeBlock) {
  // FIPS-197 appendix C.1: AES-128, key 00..0f, one block.
  std::string key;
  for (int i = 0; i < 16; ++i) key += static_cast<char>(i);
  std::string block;
  // Multiplying by 0x11 repeats the hex digit, giving the bytes 00, 11, 22 up to ff.
  for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);
  std::optional<std::string> cipher = Base64Decode(game::AES::Encrypt(block, key));
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 32u) << "a full block of PKCS#7 padding follows a whole block";
  // Only the first 16 bytes are the known answer; the second block is enciphered padding.
  EXPECT_EQ(Hex(cipher->substr(0, 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(AES, RoundTripsTextsOfEveryPaddingLength) {
  const std::string key = "0123456789abcdef";
  std::string text;
  // The text grows by one byte per pass, so n is its length. Lengths 0 to 40 need every padding
  // from 16 bytes down to 1 and cross the block limits at 16 and 32.
  for (int n = 0; n <= 40; ++n) {
    EXPECT_EQ(game::AES::Decrypt(game::AES::Encrypt(text, key), key), text) << n;
    text += static_cast<char>('a' + n % 26);
  }
  const std::string unicode = "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF";
  EXPECT_EQ(game::AES::Decrypt(game::AES::Encrypt(unicode, key), key), unicode);
  const std::string key256 = "0123456789abcdef0123456789abcdef";
  EXPECT_EQ(game::AES::Decrypt(game::AES::Encrypt("long key", key256), key256), "long key");
}

TEST(AES, DecryptFailsInsteadOfReturningGarbage) {
  const std::string key = "0123456789abcdef";
  const std::string good = game::AES::Encrypt("{\"a\":1}", key);
  // Not UTF-8 once deciphered: "\xFF\xFE" enciphered with the same key.
  const std::string notText = game::AES::Encrypt("\xFF\xFE", key);
  struct Case {
    const char* what;
    std::string text;
    std::string password;
  };
  // Each row fails at its own stage. "short" is valid Base64 but only 5 bytes, not a multiple of
  // 16, and the damaged row swaps the first character for another Base64 letter so that decoding
  // still succeeds.
  const Case cases[] = {
      {"empty", "", key},
      {"not Base64", "not base64!", key},
      {"not whole blocks", Base64Encode("short"), key},
      {"wrong key", good, "fedcba9876543210"},
      {"key of a length AES has not", good, "short"},
      {"damaged cipher text", (good[0] == 'B' ? "C" : "B") + good.substr(1), key},
      {"not UTF-8", notText, key},
  };
  for (const Case& c : cases) EXPECT_EQ(game::AES::Decrypt(c.text, c.password), std::nullopt) << c.what;
}

}  // namespace
