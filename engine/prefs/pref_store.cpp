#include "engine/prefs/pref_store.h"

#include <condition_variable>
#include <system_error>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_limits.h"
#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"

namespace eng {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path p = file;
  p += std::string(suffix);
  return p;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path file, Verifier verify) : file_(std::move(file)), verify_(std::move(verify)) {
  if (file_.empty()) return;
  std::string text;
  const FileState main = Load(file_, entries_, text);
  if (main == FileState::Good) {
    mainGood_ = true;
    diskText_ = std::move(text);
    return;
  }
  mainDamaged_ = main != FileState::Missing;
  // The readable entries of a store that failed verification: better than nothing when the
  // backup is no better.
  Entries mainEntries = main == FileState::Unverified ? std::move(entries_) : Entries{};
  entries_.clear();
  const std::filesystem::path backup = backupPath();
  const char* what = main == FileState::Missing ? " is missing" : " is damaged";
  std::string backupText;
  const FileState back = Load(backup, entries_, backupText);
  if (back == FileState::Good) {
    log::Warning("Preference store ", file_.string(), what, "; using the backup ", backup.string());
    // The store file does not match memory: the next save writes it even unchanged.
    dirty_ = true;
    return;
  }
  backupDamaged_ = back != FileState::Missing;
  if (main == FileState::Unverified) {
    entries_ = std::move(mainEntries);
    log::Warning("Preference store ", file_.string(), " is damaged and there is no good backup; keeping what can be read of it");
  } else if (back == FileState::Unverified) {
    dirty_ = true;
    log::Warning("Preference store ", file_.string(), what, " and its backup is damaged; keeping what can be read of the backup");
  } else {
    entries_.clear();
    if (main == FileState::Damaged || back == FileState::Damaged) {
      log::Warning("Preference store ", file_.string(), what, backupDamaged_ ? " and its backup is damaged" : " and there is no backup",
                   "; starting empty");
    }
  }
}

PrefStore::FileState PrefStore::Load(const std::filesystem::path& file, Entries& out, std::string& text) {
  std::string error;
  switch (durable::ReadWhole(file, text, error)) {
    case durable::ReadResult::Missing:
      return FileState::Missing;
    case durable::ReadResult::Failed:
      log::Warning("Preferences: ", error);
      return FileState::Damaged;
    case durable::ReadResult::Ok:
      break;
  }
  std::optional<Entries> parsed = Parse(text);
  if (!parsed) {
    log::Warning("Preferences: ", file.string(), " is not a valid store (", text.size(), " bytes)");
    return FileState::Damaged;
  }
  out = std::move(*parsed);
  std::string why;
  if (verify_ && !verify_(out, why)) {
    log::Warning("Preferences: ", file.string(), " does not verify: ", why);
    return FileState::Unverified;
  }
  return FileState::Good;
}

std::optional<PrefStore::Entries> PrefStore::Parse(std::string_view text) {
  if (!JsonNestingWithinLimit(text)) return std::nullopt;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  Entries entries;
  for (auto& [key, value] : doc.items()) {
    if (!value.is_string()) return std::nullopt;
    entries.emplace(key, value.get_ref<const std::string&>());
  }
  return entries;
}

std::string PrefStore::Serialize(const Entries& entries) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : entries) doc[key] = value;
  return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::filesystem::path PrefStore::backupPath() const { return WithSuffix(file_, ".bak"); }

std::optional<std::string> PrefStore::Get(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

const std::string* PrefStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

bool PrefStore::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PrefStore::Set(std::string_view key, std::string_view value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::string(value));
  } else if (it->second != value) {
    it->second.assign(value);
  } else {
    return;
  }
  dirty_ = true;
}

void PrefStore::Delete(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PrefStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

bool PrefStore::SetAside(const std::filesystem::path& file, std::string& error) {
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = WithSuffix(file, ".damaged-" + std::to_string(n));
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) continue;
    if (!durable::Rename(file, aside, error)) return false;
    log::Warning("Preferences: kept the damaged ", file.string(), " aside as ", aside.string());
    return true;
  }
  error = "no free name to keep " + file.string() + " aside";
  return false;
}

bool PrefStore::KeepBackup() {
  const std::filesystem::path backup = backupPath();
  std::string error;
  if (backupDamaged_) {
    if (!SetAside(backup, error)) {
      log::Warning("Preferences: no backup kept: ", error);
      return false;
    }
    backupDamaged_ = false;
  }
  const std::filesystem::path staged = WithSuffix(backup, ".tmp");
  durable::RemoveIfPresent(staged);
  // A hard link costs no data write; the copy is for file systems without links.
  bool ok = durable::HardLink(file_, staged, error) || durable::WriteSynced(staged, diskText_, error);
  ok = ok && durable::Rename(staged, backup, error);
  if (!ok) {
    durable::RemoveIfPresent(staged);
    log::Warning("Preferences: no backup kept: ", error);
  }
  return ok;
}


// The store's own writer thread: takes the newest text handed over and writes it.
class PrefStore::Writer {
 public:
  explicit Writer(PrefStore& store) : store_(store), thread_([this] { Run(); }) {}
  ~Writer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();  // Run writes what is still waiting before it ends
  }

  void Submit(std::string text) {
    {
      std::lock_guard lock(mutex_);
      pending_ = std::move(text);  // an older text still waiting is not worth writing
    }
    wake_.notify_all();
  }

  // Blocks until nothing waits and nothing is being written; the newest unread outcome, left
  // for Take as well (whoever polls still hears of it).
  std::optional<bool> Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
    return result_;
  }

  std::optional<bool> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return pending_ || stop_; });
      if (!pending_) return;  // stopping with nothing left to write
      std::string text = std::move(*pending_);
      pending_.reset();
      busy_ = true;
      lock.unlock();
      bool ok;
      {
        std::lock_guard disk(store_.diskMutex_);
        ok = store_.WriteText(text);
      }
      lock.lock();
      busy_ = false;
      // A failure is kept until read even if a later write succeeds before the read: the
      // newest outcome wins, and that later success is what is on disk.
      result_ = ok;
      idle_.notify_all();
    }
  }

  PrefStore& store_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::string> pending_;
  std::optional<bool> result_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

PrefStore::~PrefStore() { writer_.reset(); }

bool PrefStore::Save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  if (!dirty_) return true;
  std::string text = Serialize(entries_);
  if (writer_) {
    writer_->Submit(std::move(text));
    dirty_ = false;  // until the writer says otherwise
    return true;
  }
  std::lock_guard disk(diskMutex_);
  if (!WriteText(text)) return false;
  dirty_ = false;
  return true;
}

void PrefStore::SetBackgroundWrites(bool on) {
  if (on == (writer_ != nullptr) || file_.empty()) return;
  if (on) {
    writer_ = std::make_unique<Writer>(*this);
    return;
  }
  Flush();
  writer_.reset();
}

bool PrefStore::Flush() {
  if (!writer_) return true;
  const std::optional<bool> result = writer_->Drain();
  if (result == false) dirty_ = true;
  return result.value_or(true);
}

std::optional<bool> PrefStore::TakeWriteResult() {
  if (!writer_) return std::nullopt;
  const std::optional<bool> result = writer_->Take();
  if (result == false) dirty_ = true;
  return result;
}

bool PrefStore::WriteText(const std::string& text) {
  const std::filesystem::path folder = FolderOf(file_);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a failure shows up as the write's error

  // A kill between staging the backup and renaming it leaves this behind.
  durable::RemoveIfPresent(WithSuffix(backupPath(), ".tmp"));

  const std::filesystem::path staged = WithSuffix(file_, ".tmp");
  std::string error;
  if (!durable::WriteSynced(staged, text, error)) {
    durable::RemoveIfPresent(staged);
    log::Error("Cannot save preferences: ", error);
    return false;
  }
  if (mainDamaged_) {
    // Never overwrite a store we could not read before it is kept aside.
    if (!SetAside(file_, error)) {
      durable::RemoveIfPresent(staged);
      log::Error("Cannot save preferences: the damaged store cannot be kept aside: ", error);
      return false;
    }
    mainDamaged_ = false;
    mainGood_ = false;
  }
  if (mainGood_) KeepBackup();  // a missing backup is not worth losing the save for
  if (!durable::Rename(staged, file_, error)) {
    durable::RemoveIfPresent(staged);
    log::Error("Cannot save preferences: ", error);
    return false;
  }
  mainGood_ = true;
  diskText_ = text;
  if (!durable::SyncFolder(folder, error)) {
    // The new store is in place but may not survive a power cut; try again on the next save.
    log::Error("Cannot save preferences durably: ", error);
    return false;
  }
  return true;
}

}  // namespace eng
