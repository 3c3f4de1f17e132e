#pragma once
// Small POSIX file operations that report their failure as text, for writing files that must
// survive a crash: write then fsync, rename, hard link, fsync of a folder.
#include <filesystem>
#include <functional>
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

// One file operation as the disk sees it, reported after it succeeded. For the crash-state
// test, which rebuilds every state a power cut could leave from the sequence.
struct Operation {
  enum class Kind { Write, SyncFile, Rename, Link, Unlink, SyncFolder };
  Kind kind;
  std::filesystem::path path;    // the file written, synced, unlinked, or the source
  std::filesystem::path target;  // Rename and Link: the new name
  std::string text;              // Write: everything the file now holds
};
// Receives every operation until reset with an empty function. Tests only: not thread-safe.
void SetOperationObserver(std::function<void(const Operation&)> observer);

}  // namespace eng::durable
