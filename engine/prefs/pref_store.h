#pragma once
// The engine's preference storage: a persistent map of text keys to text values.
//
// On disk the store is one JSON object of keys to values. Saving never edits the file in place:
//   1. the new text goes to "<file>.tmp" beside the store, which is flushed to the disk (fsync);
//   2. the current file, when it is a good store, becomes the backup "<file>.bak" (a hard link,
//      so no data is copied; a copy where the file system has no links);
//   3. the temporary file is renamed over the store and the folder is flushed.
// A crash or power cut at any point leaves either the old or the new store, never a torn one.
//
// Loading: a store file that is missing, cannot be read or parsed, or parses but fails the
// owner's verifier (for the game: an entry whose digest does not match) is not trusted. The
// backup is used instead, with a warning. When the backup is no better, the readable entries of
// the newest file are kept (an empty store when there are none: a new game). A file that was not
// trusted is renamed aside ("<file>.damaged-N") before anything overwrites it, and a backup is
// only ever replaced by a store that was trusted, so one bad write never costs the good copy.
// To start from nothing, remove the store and its backup.
//
// A failed save (disk full, read-only folder) logs one error and returns false; the entries in
// memory stay and the file on disk stays as it was, so the next save tries again.
//
// Background writes (SetBackgroundWrites): Save() only copies the entries' text and returns; a
// thread of the store's own does the steps above, so a frame never waits for the disk. While
// one text is written the newest waits, and any older waiting one is dropped (only the newest
// state matters). The file on disk is at every moment a whole old or new store, as above.
// TakeWriteResult() tells the caller's thread how the writes went; a failed one marks the store
// dirty again so the next save retries. Flush() waits for the disk (at exit, before a restart).
//
// Text is UTF-8; invalid sequences are saved as U+FFFD.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class PrefStore {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  // Whether parsed entries are sound; `why` says what is wrong when they are not.
  using Verifier = std::function<bool(const Entries& entries, std::string& why)>;

  // Loads `file` (see above). An empty path makes a store that lives in memory only. Without a
  // verifier every file that parses is trusted.
  explicit PrefStore(std::filesystem::path file, Verifier verify = {});
  ~PrefStore();  // writes what a background save still holds
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  std::optional<std::string> Get(std::string_view key) const;
  // The stored value without a copy; nullptr when missing. Valid until the entry changes.
  const std::string* Find(std::string_view key) const;
  bool Has(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Writes the store to disk when it changed since the last save. True when the file holds
  // the entries in memory afterwards; with background writes, true when the text was handed
  // to the writer (its outcome comes from TakeWriteResult or Flush).
  bool Save();

  void SetBackgroundWrites(bool on);  // off: waits for the writer and stops it
  bool backgroundWrites() const { return writer_ != nullptr; }
  // Waits until every handed-over text is on disk. False when the last write failed (the
  // store is then dirty again); TakeWriteResult still reports that outcome.
  bool Flush();
  // How the background writes finished since the last call: the newest outcome, or nullopt
  // when none finished. A failure marks the store dirty again.
  std::optional<bool> TakeWriteResult();

  const Entries& entries() const { return entries_; }
  Entries::const_iterator begin() const { return entries_.begin(); }
  Entries::const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }

  const std::filesystem::path& path() const { return file_; }
  std::filesystem::path backupPath() const;
  bool dirty() const { return dirty_; }

  // The parser of store files, for the fuzz target and the loader. Nullopt when `text` is not
  // a JSON object whose values are all strings.
  static std::optional<Entries> Parse(std::string_view text);
  static std::string Serialize(const Entries& entries);

 private:
  // Unverified: parsed, so `out` holds its entries, but the verifier refused them.
  enum class FileState { Missing, Good, Damaged, Unverified };
  FileState Load(const std::filesystem::path& file, Entries& out, std::string& text);
  bool SetAside(const std::filesystem::path& file, std::string& error);
  bool KeepBackup();
  // The file steps of a save; the caller holds diskMutex_.
  bool WriteText(const std::string& text);

  class Writer;
  friend class Writer;
  std::unique_ptr<Writer> writer_;
  // Guards the on-disk state below, which the writer thread and a plain Save() both change.
  std::mutex diskMutex_;

  std::filesystem::path file_;
  Verifier verify_;
  Entries entries_;
  bool dirty_ = false;
  bool mainGood_ = false;       // the store file on disk is a good store we may back up
  bool mainDamaged_ = false;    // must be set aside before the first save
  bool backupDamaged_ = false;  // must be set aside before it is replaced
  std::string diskText_;        // what the store file holds, for the copy fallback
};

}  // namespace eng
