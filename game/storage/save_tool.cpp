/*
 * Carries out the three save commands on the store file in a given directory. RunSaveCommand
 * checks the words first, then binds a store through BoundStore for as long as the command runs,
 * because Export and Import reach the data through Prefs and Tools rather than through a store
 * they are handed. An import goes through memory: the text is read and checked, the present file
 * is copied aside, and only then does Prefs::Save write. Messages go to the error stream, results
 * to the output stream, and the return values become the exit code.
 */
#include "game/storage/save_tool.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "engine/prefs/durable_file.h"
#include "engine/prefs/pref_store.h"
#include "game/storage/prefs.h"
#include "game/storage/store_transfer.h"

namespace game {
namespace {

// 268,435,456 bytes, compared with the text gathered so far, so endless standard input is stopped
// too.
constexpr std::size_t kMaxImportBytes = 256u * 1024 * 1024;

constexpr const char* kUsage =
    "usage: casework save export | save import [--merge] [--keep-unknown] FILE | save list\n"
    "       (with --save-dir DIR for another store)\n";

// Binds a store for the command and puts the earlier binding back afterwards.
class BoundStore {
 public:
  // Verified, as the game opens it; unverified to show the file as it is, damage and all.
  BoundStore(const std::filesystem::path& file, bool verified)
      : store_(file, verified ? eng::PrefStore::Verifier(Prefs::VerifyEntries) : eng::PrefStore::Verifier()),
        previous_(Prefs::store()) {
    // previous_ was read in the initializer list, before this call replaces the binding.
    Prefs::Bind(&store_);
  }
  // The body runs before store_ is destroyed, so Prefs is never left bound to a dead store.
  ~BoundStore() { Prefs::Bind(previous_); }
  eng::PrefStore& store() { return store_; }

 private:
  eng::PrefStore store_;
  eng::PrefStore* previous_;
};

// Fills text with the whole input, or writes a message to err and returns false; text may then
// hold a part of it.
bool ReadInput(const std::string& name, std::string& text, std::ostream& err) {
  std::istream* in = &std::cin;
  std::ifstream file;
  if (name != "-") {
    file.open(name, std::ios::binary);
    if (!file) {
      err << "casework save import: cannot open " << name << "\n";
      return false;
    }
    in = &file;
  }
  text.clear();
  char buffer[65536];
  // The last, short block makes read fail while gcount is still above zero, so both tests are
  // needed. With 70,000 bytes the rounds take 65,536, then 4,464, then end on a count of 0.
  while (in->read(buffer, sizeof buffer) || in->gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in->gcount()));
    if (text.size() > kMaxImportBytes) {
      err << "casework save import: " << name << " is too large to be a save\n";
      return false;
    }
  }
  if (in->bad()) {
    err << "casework save import: cannot read " << name << "\n";
    return false;
  }
  return true;
}

// Returns a view into the caller's text, which must outlive it; text of nothing but blanks gives
// an empty view. Import needs this because Export ends its output with a newline.
std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n";
  const std::size_t first = s.find_first_not_of(ws);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

int Export(std::ostream& out) {
  out << Tools::ExportPrefs() << "\n";
  return 0;
}

// A durable copy of the store file as it is on disk, under the first free
// "<store>.before-import-N". Nullopt with a message when there is nothing to keep or it failed.
std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (eng::durable::ReadWhole(file, text, error) != eng::durable::ReadResult::Ok) return std::nullopt;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path copy = file;
    copy += ".before-import-" + std::to_string(n);
    std::error_code ec;
    // A name whose existence can't be determined counts as taken, so an unclear case never leads
    // to overwriting an earlier copy.
    if (std::filesystem::exists(copy, ec) || ec) continue;
    if (!eng::durable::WriteSynced(copy, text, error)) return std::nullopt;
    return copy;
  }
  error = "no free name for a copy of " + file.string();
  return std::nullopt;
}

int Import(const std::string& name, const ImportOptions& options, eng::PrefStore& store, std::ostream& out,
           std::ostream& err) {
  std::string text;
  if (!ReadInput(name, text, err)) return 1;
  // Taken in memory first: the file on disk changes only once every entry has verified.
  const ImportResult result = Tools::TryImportPrefs(Trim(text), options);
  if (!result.ok) {
    err << "casework save import: " << name << ": " << result.error << "; the store is unchanged\n";
    return 1;
  }
  std::string error;
  std::optional<std::filesystem::path> kept;
  std::error_code ec;
  // With no store file yet, as on a first import, there is nothing to keep and the import goes on
  // without a copy.
  if (std::filesystem::exists(store.path(), ec)) {
    kept = KeepCopy(store.path(), error);
    if (!kept) {
      err << "casework save import: cannot keep a copy of the current store (" << error << "); the store is unchanged\n";
      return 1;
    }
  }
  // Must come after KeepCopy, which reads the file from disk and would otherwise copy the imported
  // state.
  if (!Prefs::Save()) {
    err << "casework save import: cannot write " << store.path().string() << "\n";
    return 1;
  }
  out << (options.merge ? "Merged " : "Restored ") << result.entries << (result.entries == 1 ? " entry" : " entries")
      << " from " << name << " into " << store.path().string() << "\n";
  if (kept) out << "The previous store is kept as " << kept->string() << "\n";
  return 0;
}

int List(const eng::PrefStore& store, const std::vector<std::string>& knownKeys, std::ostream& out) {
  std::map<std::string, std::string> logical;  // raw key -> logical key
  // Hashes can't be turned back into logical keys, so the known ones are hashed and looked up by
  // result; other entries are listed with "?".
  for (const std::string& key : knownKeys) logical.emplace(Prefs::Hash(key), key);
  int damaged = 0;
  for (const auto& [rawKey, rawValue] : store) {
    auto known = logical.find(rawKey);
    out << rawKey << '\t' << (known != logical.end() ? known->second : "?") << '\t';
    if (std::optional<std::string> json = Prefs::DecodeRaw(rawKey, rawValue)) {
      out << *json << '\n';
    } else {
      out << "DAMAGED\n";
      ++damaged;
    }
  }
  out << "# " << store.size() << " entries, " << damaged << " damaged, in " << store.path().string() << "\n";
  return damaged == 0 ? 0 : 1;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::filesystem::path& saveDir,
                   const std::vector<std::string>& knownKeys, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? std::string() : args[0];
  ImportOptions options;
  std::vector<std::string> files;
  bool badFlag = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (command == "import" && args[i] == "--merge") {
      options.merge = true;
    } else if (command == "import" && args[i] == "--keep-unknown") {
      // Both flags are accepted for import alone; after export or list they fall to the next
      // branch and lead to the usage text.
      options.keepUnknown = true;
    } else if (args[i].size() > 2 && args[i].rfind("--", 0) == 0) {
      badFlag = true;
    } else {
      // A lone "-" gets here as a file name, which ReadInput takes as standard input.
      files.push_back(args[i]);
    }
  }
  const bool import = command == "import";
  // Import needs exactly one file and the other commands none, so a forgotten or extra name ends
  // here before a store is opened.
  if (!(command == "export" || command == "list" || import) || badFlag || files.size() != (import ? 1u : 0u)) {
    err << kUsage;
    return 2;
  }
  BoundStore bound(saveDir / kStoreFileName, /*verified=*/command != "list");
  if (command == "export") return Export(out);
  if (command == "list") return List(bound.store(), knownKeys, out);
  // With no known keys this set stays empty, which ImportOptions defines as accepting every key.
  for (const std::string& key : knownKeys) options.knownRawKeys.insert(Prefs::Hash(key));
  return Import(files[0], options, bound.store(), out, err);
}

}  // namespace game
