// Power cuts during a save: every disk state a crash could leave loads as the old store or the new one.
//
// The save's file operations are recorded through the durable-file observer, then replayed on a
// model of a POSIX disk: file contents not yet synced may be lost or torn, and folder changes
// (creates, renames, links, unlinks) after the last folder sync may each be lost. Every such
// state is written to a folder and loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/durable_file.h"
#include "engine/prefs/pref_store.h"

namespace fs = std::filesystem;
using eng::durable::Operation;

namespace {

using Entries = eng::PrefStore::Entries;

bool Verify(const Entries& entries, std::string& why) {
  for (const auto& [k, v] : entries) {
    if (v.rfind("ok", 0) != 0) {
      why = k;
      return false;
    }
  }
  return true;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

// A folder of files under the rules above.
class ModelDisk {
 public:
  using Names = std::map<std::string, int>;  // file name -> inode

  explicit ModelDisk(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder)) {
      names_[e.path().filename().string()] = NewInode(ReadFile(e.path()), true);
    }
    durableNames_ = names_;
  }

  void Apply(const Operation& op) {
    const std::string a = op.path.filename().string(), b = op.target.filename().string();
    switch (op.kind) {
      case Operation::Kind::Write:
        if (!names_.contains(a)) {
          const int inode = NewInode("", false);
          Push({Dir::Create, a, "", inode});
        }
        inodes_[static_cast<std::size_t>(names_.at(a))].current = op.text;
        inodes_[static_cast<std::size_t>(names_.at(a))].synced = false;
        break;
      case Operation::Kind::SyncFile: {
        Inode& i = inodes_[static_cast<std::size_t>(names_.at(a))];
        i.durable = i.current;
        i.synced = true;
        break;
      }
      case Operation::Kind::Rename: Push({Dir::Rename, a, b, -1}); break;
      case Operation::Kind::Link: Push({Dir::Link, a, b, -1}); break;
      case Operation::Kind::Unlink: Push({Dir::Unlink, a, "", -1}); break;
      case Operation::Kind::SyncFolder:
        durableNames_ = names_;
        pending_.clear();
        break;
    }
  }

  // Every folder a power cut now could leave: file name -> content.
  std::vector<std::map<std::string, std::string>> CrashStates() const {
    std::set<std::map<std::string, std::string>> out;
    const std::size_t p = pending_.size();
    for (std::size_t mask = 0; mask < (std::size_t{1} << p); ++mask) {
      Names names = durableNames_;
      for (std::size_t k = 0; k < p; ++k) {
        if (mask & (std::size_t{1} << k)) Run(pending_[k], names);
      }
      // Each unsynced file may hold its last synced content, everything written, or half of it.
      std::vector<std::pair<std::string, std::vector<std::string>>> choices;
      for (const auto& [name, inode] : names) {
        const Inode& i = inodes_[static_cast<std::size_t>(inode)];
        std::set<std::string> c = {i.current};
        if (!i.synced) c.insert({i.durable, i.current.substr(0, i.current.size() / 2)});
        choices.emplace_back(name, std::vector<std::string>(c.begin(), c.end()));
      }
      std::vector<std::size_t> pick(choices.size(), 0);
      for (;;) {
        std::map<std::string, std::string> state;
        for (std::size_t i = 0; i < choices.size(); ++i) state[choices[i].first] = choices[i].second[pick[i]];
        out.insert(state);
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == choices[i].second.size()) pick[i++] = 0;
        if (i == pick.size()) break;
      }
    }
    return {out.begin(), out.end()};
  }

 private:
  struct Inode {
    std::string durable, current;
    bool synced = true;
  };
  enum class Dir { Create, Rename, Link, Unlink };
  struct DirOp {
    Dir kind;
    std::string a, b;
    int inode;
  };

  int NewInode(std::string text, bool synced) {
    inodes_.push_back({text, text, synced});
    return static_cast<int>(inodes_.size() - 1);
  }
  void Push(const DirOp& op) {
    pending_.push_back(op);
    Run(op, names_);
  }
  // A change whose source a lost change never made is itself impossible: skipped.
  static void Run(const DirOp& op, Names& names) {
    switch (op.kind) {
      case Dir::Create: names[op.a] = op.inode; break;
      case Dir::Rename:
        if (auto it = names.find(op.a); it != names.end()) {
          const int inode = it->second;
          names.erase(it);
          names[op.b] = inode;
        }
        break;
      case Dir::Link:
        if (names.contains(op.a) && !names.contains(op.b)) names[op.b] = names.at(op.a);
        break;
      case Dir::Unlink: names.erase(op.a); break;
    }
  }

  std::vector<Inode> inodes_;
  Names names_, durableNames_;
  std::vector<DirOp> pending_;
};

class PrefStoreCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_crash_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "save");
  }
  void TearDown() override {
    eng::durable::SetOperationObserver({});
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path save() const { return dir_ / "save"; }
  fs::path file() const { return save() / "casework.prefs"; }

  // Loads the store as it is now (the old state), changes it with `change`, records the save,
  // and loads every crash state of it. Returns the number of states checked.
  std::size_t CheckEveryCrashOf(const std::function<void(eng::PrefStore&)>& change) {
    eng::log::Capture quiet;
    ModelDisk disk(save());
    Entries old, now;
    std::vector<Operation> ops;
    {
      eng::PrefStore store(file(), Verify);
      store.SetBackgroundWrites(background_);
      old = store.entries();
      change(store);
      now = store.entries();
      // With background writes the operations happen on the writer thread; Flush orders them
      // before the observer goes.
      eng::durable::SetOperationObserver([&](const Operation& op) { ops.push_back(op); });
      EXPECT_TRUE(store.Save());
      EXPECT_TRUE(store.Flush());
      eng::durable::SetOperationObserver({});
    }
    EXPECT_NE(old, now) << "the change must change something";
    std::size_t checked = 0;
    for (std::size_t k = 0; k <= ops.size(); ++k) {
      if (k > 0) disk.Apply(ops[k - 1]);
      for (const auto& state : disk.CrashStates()) {
        const fs::path folder = dir_ / ("state-" + std::to_string(checked++));
        fs::create_directories(folder);
        for (const auto& [name, text] : state) WriteFile(folder / name, text);
        const Entries loaded = eng::PrefStore(folder / "casework.prefs", Verify).entries();
        EXPECT_TRUE(loaded == old || loaded == now) << "after " << k << " of " << ops.size() << " operations, state "
                                                     << folder.filename() << " loads neither the old nor the new store";
        fs::remove_all(folder);
      }
    }
    return checked;
  }

  std::size_t CheckEveryCase();

  fs::path dir_;
  bool background_ = false;
};

std::size_t PrefStoreCrashTest::CheckEveryCase() {
  struct Case {
    const char* what;
    std::map<std::string, std::string> before;  // files in the save folder
  };
  const std::string ab = "{\"a\": \"ok1\", \"b\": \"ok2\"}";
  const Case cases[] = {
      {"the first save", {}},
      {"a save over a store and its backup", {{"casework.prefs", ab}, {"casework.prefs.bak", "{\"a\": \"ok1\"}"}}},
      {"a store without a backup", {{"casework.prefs", ab}}},
      {"a torn store set aside", {{"casework.prefs", ab.substr(0, 9)}, {"casework.prefs.bak", ab}}},
      {"a store that fails verification", {{"casework.prefs", "{\"a\": \"bad\"}"}, {"casework.prefs.bak", ab}}},
      {"a staged backup left by a kill", {{"casework.prefs", ab}, {"casework.prefs.bak.tmp", ab}}},
  };
  std::size_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(save());
    fs::create_directories(save());
    for (const auto& [name, text] : c.before) WriteFile(save() / name, text);
    total += CheckEveryCrashOf([](eng::PrefStore& s) { s.Set("c", "ok3"); });
  }
  // Two saves in a row: the second one backs up what the first wrote.
  fs::remove_all(save());
  fs::create_directories(save());
  WriteFile(file(), ab);
  total += CheckEveryCrashOf([](eng::PrefStore& s) { s.Set("c", "ok3"); });
  total += CheckEveryCrashOf([](eng::PrefStore& s) { s.Delete("a"); });
  return total;
}

TEST_F(PrefStoreCrashTest, EveryPowerCutDuringASaveLeavesTheOldOrTheNewStore) {
  const std::size_t total = CheckEveryCase();
  RecordProperty("crash_states", static_cast<int>(total));
  std::cout << "crash states checked: " << total << "\n";
  EXPECT_GT(total, 100u);
}

// The writer thread does the same file steps, so every crash state is as safe.
TEST_F(PrefStoreCrashTest, EveryPowerCutDuringABackgroundSaveLeavesTheOldOrTheNewStore) {
  background_ = true;
  const std::size_t total = CheckEveryCase();
  std::cout << "crash states checked with background writes: " << total << "\n";
  EXPECT_GT(total, 100u);
}

}  // namespace
