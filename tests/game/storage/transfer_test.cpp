// Whole-store transfer: the compressed text format, its round trip, and imports that fail
// without touching the store.
#include <gtest/gtest.h>

#include <zlib.h>

#include "engine/core/log.h"
#include "game/storage/encoding.h"
#include "game/storage/prefs.h"
#include "game/storage/store_transfer.h"
#include "tests/game/storage/store_fixture.h"

namespace {

using game::Prefs;
using game::Value;
namespace Tools = game::Tools;

// gzip of `text` made with zlib here, framed like an export: length, then the stream.
std::string Frame(int32_t statedLength, const std::string& stream) {
  std::string bytes(4, '\0');
  const auto u = static_cast<uint32_t>(statedLength);
  // Lowest byte first: 6 becomes 06 00 00 00. The cast to unsigned keeps the shifts well defined
  // for the negative length used below, where -1 becomes four FF bytes.
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(u >> (8 * i));
  return game::encoding::Base64Encode(bytes + stream);
}

std::string Gzip(const std::string& text) {
  z_stream zs{};
  // Window bits of 31 are 15, the largest window, plus 16, which asks zlib for a gzip header and
  // trailer. The output is sized by deflateBound so that a single deflate call with Z_FINISH can
  // complete, and is then cut to the bytes really written.
  deflateInit2(&zs, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, static_cast<uLong>(text.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

TEST(CompressString, RoundTripsAnyText) {
  std::string large;
  // About 300 KB in all, with a three-byte character in each line, so byte and character counts
  // differ.
  for (int i = 0; i < 20000; ++i) large += "entry " + std::to_string(i) + " \xE2\x82\xAC\n";
  for (const std::string& text : {std::string(), std::string("a"), std::string("{\"k\":\"v\"}"),
                                  std::string("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"), large}) {
    EXPECT_EQ(Tools::DecompressString(Tools::CompressString(text)), text) << text.size();
  }
}

TEST(CompressString, IsALittleEndianLengthThenAGzipStream) {
  const std::string text = "h\xC3\xA9llo";  // 6 bytes of UTF-8
  std::optional<std::string> bytes = game::encoding::Base64Decode(Tools::CompressString(text));
  ASSERT_TRUE(bytes);
  ASSERT_GT(bytes->size(), 6u);
  // The size is passed explicitly because a string made from the bare literal would end at its
  // first zero byte.
  EXPECT_EQ(bytes->substr(0, 4), std::string("\x06\x00\x00\x00", 4));
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[4]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>((*bytes)[5]), 0x8b);
  std::optional<std::string> empty = game::encoding::Base64Decode(Tools::CompressString(""));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->substr(0, 4), std::string(4, '\0')) << "the empty text is stored with length 0";
  // A stream made by another gzip writer reads back too.
  EXPECT_EQ(Tools::DecompressString(Frame(6, Gzip(text))), text);
}

TEST(DecompressString, RefusesDamagedInput) {
  // This text is 9 bytes long, so the cases below framed with 9 state the right length and can
  // fail only because of their stream.
  const std::string stream = Gzip("{\"k\":\"v\"}");
  std::string corrupt = stream;
  corrupt[corrupt.size() / 2] ^= 0x55;
  struct Case {
    const char* what;
    std::string text;
  };
  // A stated length above the real one is refused, as with 100 for 9 bytes, while a lower one is
  // accepted and cuts the text, as the check after the loop shows. The last case has a sound
  // stream and the right length, so only its bytes can be the reason.
  const Case cases[] = {
      {"not Base64", "%%%"},
      {"shorter than the length", game::encoding::Base64Encode("\x01\x00")},
      {"negative length", Frame(-1, stream)},
      {"absurd length", Frame(Tools::kMaxDecompressedBytes + 1, stream)},
      {"stream shorter than stated", Frame(100, stream)},
      {"truncated stream", Frame(9, stream.substr(0, stream.size() / 2))},
      {"corrupt stream", Frame(9, corrupt)},
      {"not gzip", Frame(9, "plain text, not compressed")},
      {"not UTF-8", Frame(2, Gzip("\xFF\xFE"))},
  };
  for (const Case& c : cases) EXPECT_EQ(Tools::DecompressString(c.text), std::nullopt) << c.what;
  // Only the stated number of bytes is taken.
  EXPECT_EQ(Tools::DecompressString(Frame(4, stream)), "{\"k\"");
}

class TransferTest : public storetest::StoreFixture {};

TEST_F(TransferTest, ExportImportMovesAWholeSave) {
  Prefs::Set("CurrentMission", Value("OldLady"));
  Prefs::Set("OldLady", "SafeOpen", Value(true));
  const eng::PrefStore::Entries before = store().entries();
  const std::string exported = Tools::ExportPrefs();
  EXPECT_EQ(exported.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);

  store().DeleteAll();
  // Without this, the Get at the end could be answered from values cached before the import and
  // prove nothing about it.
  Prefs::ClearCache();
  Tools::ImportPrefs(exported);
  EXPECT_EQ(store().entries(), before);
  EXPECT_EQ(Prefs::Get<bool>("OldLady", "SafeOpen"), true);
}

TEST_F(TransferTest, FailedImportChangesNothing) {
  Prefs::Set("CurrentMission", Value("Dog"));
  const eng::PrefStore::Entries before = store().entries();
  eng::log::Capture log;
  // Each input fails at a different step: the Base64, the JSON inside a sound stream, JSON that is
  // not an object, and no text at all. ImportPrefs reports no result, so the entries, the value
  // read back and the log are checked after the loop.
  for (const std::string& bad : {std::string("not base64"), Tools::CompressString("not json"),
                                 Tools::CompressString("[\"an\",\"array\"]"), std::string()}) {
    EXPECT_FALSE(Tools::TryImportPrefs(bad));
    Tools::ImportPrefs(bad);
  }
  EXPECT_EQ(store().entries(), before);
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Dog");
  EXPECT_GT(log.Count(eng::log::Level::Warning), 0);
}

}  // namespace
