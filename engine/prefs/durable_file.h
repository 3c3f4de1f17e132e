#pragma once
// Small POSIX file operations that report their failure as text, for writing files that must
// survive a crash: write then fsync, rename, hard link, fsync of a folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng::durable {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `out`. `error` says why on Failed.
ReadResult ReadWhole(const std::filesystem::path& file, std::string& out, std::string& error);

// Creates or truncates `file`, writes all of `text` and flushes it to the disk.
bool WriteSynced(const std::filesystem::path& file, std::string_view text, std::string& error);

// Flushes a folder's entries (renames, new names) to the disk.
bool SyncFolder(const std::filesystem::path& folder, std::string& error);

// rename(2): atomically replaces `to`.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// link(2): a second name for the same file; fails where the file system has no hard links.
bool HardLink(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// unlink(2), ignoring a missing file.
void RemoveIfPresent(const std::filesystem::path& file);

}  // namespace eng::durable
