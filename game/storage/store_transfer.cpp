/*
 * Turns the save store into one portable text and back. Export passes the store's JSON through a
 * length prefix, a gzip stream and Base64; import undoes these layers in reverse and hands the
 * JSON to Prefs only once they have decoded. The shorter import forms end in the one that takes
 * options, so decoding and its logging have a single path. No state is kept between calls.
 */
#include "game/storage/store_transfer.h"

#include <cstdint>
#include <cstring>

#include <zlib.h>

#include "engine/core/log.h"
#include "game/storage/encoding.h"
#include "game/storage/prefs.h"

namespace game::Tools {
namespace {

constexpr int kGzipWindow = 15 + 16;  // zlib: 32 KB window, gzip wrapper

}  // namespace

std::string CompressString(std::string_view text) {
  std::string out(4, '\0');
  const auto n = static_cast<uint32_t>(text.size());
  // Low byte first, whatever the machine's own order: a size of 300 (0x12C) is stored as 2C 01 00
  // 00.
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);

  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    eng::log::Error("CompressString: zlib would not start");
    return {};
  }
  const std::size_t header = out.size();
  // deflateBound gives the worst-case size for the parameters set above, so a single deflate call
  // with Z_FINISH has room to end the stream.
  out.resize(header + deflateBound(&zs, static_cast<uLong>(text.size())));
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data() + header);
  zs.avail_out = static_cast<uInt>(out.size() - header);
  const int rc = deflate(&zs, Z_FINISH);
  const std::size_t produced = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) {
    eng::log::Error("CompressString: compression failed");
    return {};
  }
  // total_out counts the stream alone, because writing began after the prefix; the four prefix
  // bytes are added back here.
  out.resize(header + produced);
  return encoding::Base64Encode(out);
}

std::optional<std::string> DecompressString(std::string_view compressedText) {
  std::optional<std::string> bytes = encoding::Base64Decode(compressedText);
  if (!bytes || bytes->size() < 4) return std::nullopt;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>((*bytes)[static_cast<std::size_t>(i)])) << (8 * i);
  int32_t length;
  std::memcpy(&length, &u, sizeof length);
  // Checked before the buffer is allocated, so a damaged prefix cannot ask for more than the
  // limit.
  if (length < 0 || length > kMaxDecompressedBytes) return std::nullopt;

  z_stream zs{};
  if (inflateInit2(&zs, kGzipWindow) != Z_OK) return std::nullopt;
  std::string out(static_cast<std::size_t>(length), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(bytes->data() + 4);
  zs.avail_in = static_cast<uInt>(bytes->size() - 4);
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  // Only the first `length` bytes are wanted: inflating stops once they are there.
  int rc = Z_OK;
  while (rc == Z_OK && zs.avail_out > 0) rc = inflate(&zs, Z_NO_FLUSH);
  // A stated length of 0 skips the loop and gives an empty text. A cut-off stream ends it with
  // Z_BUF_ERROR and room left in the output, which the checks below refuse.
  const bool complete = zs.avail_out == 0 || rc == Z_STREAM_END;
  const std::size_t produced = zs.total_out;
  inflateEnd(&zs);
  if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return std::nullopt;
  if (!complete || produced < out.size()) return std::nullopt;
  if (!encoding::IsValidUtf8(out)) return std::nullopt;
  return out;
}

std::string ExportPrefs() { return CompressString(Prefs::Export()); }

ImportResult TryImportPrefs(std::string_view text, const ImportOptions& options) {
  std::optional<std::string> json = DecompressString(text);
  if (!json) {
    eng::log::Warning("Save import: the text is not an exported save (bad Base64 or compressed data)");
    return ImportResult{.ok = false, .error = "not an exported save"};
  }
  return Prefs::Import(*json, options);
}

bool TryImportPrefs(std::string_view text) { return TryImportPrefs(text, ImportOptions{.merge = true}).ok; }

void ImportPrefs(std::string_view text) { TryImportPrefs(text); }

}  // namespace game::Tools
