#include "game/storage/save_tool.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/prefs/pref_store.h"
#include "game/storage/prefs.h"
#include "game/storage/store_transfer.h"

namespace game {
namespace {

constexpr std::size_t kMaxImportBytes = 256u * 1024 * 1024;

constexpr const char* kUsage =
    "usage: casework save export | save import FILE | save list   (with --save-dir DIR for another store)\n";

// Binds a store for the command and puts the earlier binding back afterwards.
class BoundStore {
 public:
  explicit BoundStore(const std::filesystem::path& file) : store_(file), previous_(Prefs::store()) {
    Prefs::Bind(&store_);
  }
  ~BoundStore() { Prefs::Bind(previous_); }
  eng::PrefStore& store() { return store_; }

 private:
  eng::PrefStore store_;
  eng::PrefStore* previous_;
};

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

int Import(const std::string& name, eng::PrefStore& store, std::ostream& out, std::ostream& err) {
  std::string text;
  if (!ReadInput(name, text, err)) return 1;
  if (!Tools::TryImportPrefs(Trim(text))) {
    err << "casework save import: " << name << " is not an exported save; the store is unchanged\n";
    return 1;
  }
  if (!Prefs::Save()) {
    err << "casework save import: cannot write " << store.path().string() << "\n";
    return 1;
  }
  out << "Imported " << name << " into " << store.path().string() << "\n";
  return 0;
}

int List(const eng::PrefStore& store, const std::vector<std::string>& knownKeys, std::ostream& out) {
  std::map<std::string, std::string> logical;  // raw key -> logical key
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
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, const std::filesystem::path& saveDir,
                   const std::vector<std::string>& knownKeys, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? std::string() : args[0];
  const bool import = command == "import";
  if (!(command == "export" || command == "list" || import) || args.size() != (import ? 2u : 1u)) {
    err << kUsage;
    return 2;
  }
  BoundStore bound(saveDir / kStoreFileName);
  if (command == "export") return Export(out);
  if (command == "list") return List(bound.store(), knownKeys, out);
  return Import(args[1], bound.store(), out, err);
}

}  // namespace game
