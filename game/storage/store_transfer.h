#pragma once
// Whole-store transfer: the save store as one portable text, for backing up or moving a save.
//
// `Tools` is the game's static utility vocabulary. It is a namespace rather than a class so that
// each subsystem declares its own part in its own header (this one: store transfer; the state
// operations are in game/state/tools_state.h) while every caller still writes Tools::Name(...).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/storage/prefs.h"

namespace game::Tools {

// CompressString(Prefs::Export()).
std::string ExportPrefs();
// Prefs::Import(DecompressString(text)), merging. Failures (bad Base64, bad compressed data, bad
// JSON, an entry that does not verify) are logged and otherwise ignored; nothing is written
// then. Does not save.
void ImportPrefs(std::string_view text);
// The same, saying whether the text was imported.
bool TryImportPrefs(std::string_view text);
// The same with the choice of restore or merge and of which keys to accept.
ImportResult TryImportPrefs(std::string_view text, const ImportOptions& options);

// Base64 of: the UTF-8 byte count as a little-endian signed 32-bit integer, then the gzip
// stream (RFC 1952) of the text.
std::string CompressString(std::string_view text);
// The reverse. Nullopt when the text is not Base64, the stream is damaged or shorter than its
// stated length, the length is negative or beyond kMaxDecompressedBytes, or the result is not
// UTF-8.
std::optional<std::string> DecompressString(std::string_view compressedText);

// A save is a few hundred kilobytes at most; a larger stated length is not a save.
inline constexpr int32_t kMaxDecompressedBytes = 64 * 1024 * 1024;

}  // namespace game::Tools
