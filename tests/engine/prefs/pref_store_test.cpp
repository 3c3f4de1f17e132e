// The preference storage: entries across reopening, the atomic save with its backup, damaged
// files kept aside, and failing saves that keep memory and disk as they were.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"

namespace fs = std::filesystem;

namespace {

// The tests put a store file, its backup or both into a known state, open a PrefStore on them, and
// check what it loads, what it logs and what its next save does to the folder. Raw reads and
// writes of the files go round the store, to damage them or compare their bytes, while a freshly
// opened store shows what a later run would load. Two changed saves in a row are the basic setup,
// because the second one turns the first one's file into the backup. The later fixture adds a
// verifier, so that a file can parse and still count as damaged.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream closes on return, so the bytes are in the file before a store opens it. Binary mode
// keeps torn or invalid text exactly as given.
void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "casework_prefs_XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so dir_ can be taken from pattern
    // only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "casework.prefs";
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have taken away write permission on the folder, and without it the files inside
    // could not be removed. Errors go to ec, so cleaning up does not throw.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  // Two saves, so that the store file holds {a, b} and the backup holds {a}.
  void SaveTwice() {
    // A failed ASSERT_TRUE in here leaves only this helper; the calling test carries on.
    eng::PrefStore store(file_);
    store.Set("a", "1");
    ASSERT_TRUE(store.Save());
    store.Set("b", "2");
    ASSERT_TRUE(store.Save());
  }
  // Finds the files set aside for one name by their start, whatever follows "damaged-". The marker
  // must come directly after the prefix, so "casework.prefs" does not also match the files set
  // aside for "casework.prefs.bak".
  std::vector<fs::path> Aside(const std::string& prefix) const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().rfind(prefix + ".damaged-", 0) == 0) out.push_back(e.path());
    }
    return out;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(PrefStoreTest, EntriesSurviveReopening) {
  {
    eng::PrefStore store(file_);
    EXPECT_EQ(store.size(), 0u);
    store.Set("key", "value");
    store.Set("other", "x");
    store.Set("gone", "y");
    store.Delete("gone");
    // Two-byte and three-byte UTF-8 sequences must come back byte for byte.
    store.Set("unicode", "caf\xC3\xA9 \xE6\xBC\xA2");
    EXPECT_TRUE(store.Has("key"));
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.Get("missing"), std::nullopt);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
  }
  eng::PrefStore reopened(file_);
  EXPECT_EQ(reopened.Get("key"), "value");
  EXPECT_EQ(reopened.Get("unicode"), "caf\xC3\xA9 \xE6\xBC\xA2");
  EXPECT_FALSE(reopened.Has("gone"));
  std::vector<std::string> keys;
  for (const auto& [k, v] : reopened) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"key", "other", "unicode"}));

  reopened.DeleteAll();
  ASSERT_TRUE(reopened.Save());
  // An emptied store is a sound one: it loads as empty and does not fall back to the backup, which
  // still has the earlier entries.
  EXPECT_EQ(eng::PrefStore(file_).size(), 0u);
}

TEST_F(PrefStoreTest, SaveLeavesNoTemporaryFileAndKeepsThePreviousStoreAsBackup) {
  SaveTwice();
  EXPECT_FALSE(fs::exists(dir_ / "casework.prefs.tmp"));
  EXPECT_FALSE(fs::exists(dir_ / "casework.prefs.bak.tmp"));
  std::optional<eng::PrefStore::Entries> backup = eng::PrefStore::Parse(ReadFile(dir_ / "casework.prefs.bak"));
  ASSERT_TRUE(backup);
  EXPECT_EQ(*backup, (eng::PrefStore::Entries{{"a", "1"}}));
}

TEST_F(PrefStoreTest, TornStoreFileFallsBackToTheBackupAndIsKeptAside) {
  SaveTwice();
  const std::string whole = ReadFile(file_);
  const std::string torn = whole.substr(0, whole.size() / 2);
  WriteFile(file_, torn);

  eng::log::Capture log;
  eng::PrefStore store(file_);
  // Entry b was added by the second save, so the backup from before that save does not have it.
  EXPECT_EQ(store.entries(), (eng::PrefStore::Entries{{"a", "1"}}));
  EXPECT_TRUE(log.Contains("using the backup"));
  EXPECT_EQ(ReadFile(file_), torn) << "nothing is written before the next save";

  store.Set("c", "3");
  ASSERT_TRUE(store.Save());
  auto aside = Aside("casework.prefs");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), torn);
  EXPECT_EQ(eng::PrefStore(file_).entries(), (eng::PrefStore::Entries{{"a", "1"}, {"c", "3"}}));
  // The backup was the last good store and stays until a good store replaces it.
  EXPECT_EQ(eng::PrefStore::Parse(ReadFile(dir_ / "casework.prefs.bak")), (eng::PrefStore::Entries{{"a", "1"}}));
}

TEST_F(PrefStoreTest, DamagedStoreWithoutBackupStartsEmptyAndIsKeptAside) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text fails in its own way. An empty file counts as damaged too, not as a store without
  // entries.
  const Case cases[] = {
      {"empty file", ""},
      {"truncated object", "{\n\t\"a\": \"1\",\n\t\"b\": \"2"},
      {"not JSON", "this is not a store"},
      {"an array", "[\"a\", \"1\"]"},
      {"a value that is not text", "{\"a\": 1}"},
      {"invalid UTF-8", "{\"a\": \"\xFF\xFE\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting each case with a new folder keeps out the backup and the set-aside file of the case
    // before, so exactly one file can be expected below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteFile(file_, c.text);
    eng::log::Capture log;
    eng::PrefStore store(file_);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.Contains("damaged and there is no backup"));
    store.Set("k", "v");
    ASSERT_TRUE(store.Save());
    auto aside = Aside("casework.prefs");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.text);
    EXPECT_EQ(eng::PrefStore(file_).Get("k"), "v");
  }
}

TEST_F(PrefStoreTest, DamagedStoreAndBackupAreBothKeptAsideBeforeBeingReplaced) {
  SaveTwice();
  WriteFile(file_, "{");
  WriteFile(dir_ / "casework.prefs.bak", "{\"x\":");
  {
    eng::PrefStore store(file_);
    EXPECT_EQ(store.size(), 0u);
    store.Set("k", "1");
    ASSERT_TRUE(store.Save());
    store.Set("k", "2");
    ASSERT_TRUE(store.Save());  // this save replaces the backup
  }
  // One file each: the store written by the first save is good, so the second save backs it up and
  // does not set it aside.
  ASSERT_EQ(Aside("casework.prefs").size(), 1u);
  auto backupAside = Aside("casework.prefs.bak");
  ASSERT_EQ(backupAside.size(), 1u);
  EXPECT_EQ(ReadFile(backupAside[0]), "{\"x\":");
  EXPECT_EQ(eng::PrefStore(file_).Get("k"), "2");
}

TEST_F(PrefStoreTest, MissingStoreFileIsRestoredFromTheBackup) {
  SaveTwice();
  fs::remove(file_);
  eng::log::Capture log;
  eng::PrefStore store(file_);
  EXPECT_EQ(store.Get("a"), "1");
  EXPECT_TRUE(log.Contains("is missing; using the backup"));
  EXPECT_TRUE(store.dirty()) << "the next save writes the store file again";
}

TEST_F(PrefStoreTest, UnchangedStoreIsNotRewritten) {
  SaveTwice();
  // The backup is compared as well as the time. A needless rewrite would turn it from {a} into {a,
  // b}, which shows even if the clock is too coarse to tell two writes apart.
  const auto before = fs::last_write_time(file_);
  const std::string backupBefore = ReadFile(dir_ / "casework.prefs.bak");
  eng::PrefStore store(file_);
  store.Set("a", "1");  // same value
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(fs::last_write_time(file_), before);
  EXPECT_EQ(ReadFile(dir_ / "casework.prefs.bak"), backupBefore);
}

TEST_F(PrefStoreTest, MissingFolderIsCreatedOnSave) {
  // Two levels of folders are missing here, not just the last one.
  const fs::path nested = dir_ / "new" / "folder" / "casework.prefs";
  eng::PrefStore store(nested);
  store.Set("k", "v");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(eng::PrefStore(nested).Get("k"), "v");
}

TEST_F(PrefStoreTest, MemoryOnlyStoreNeverTouchesTheDisk) {
  // An empty path means there is no file behind the store; Save then reports success without
  // writing.
  eng::PrefStore store({});
  store.Set("k", "v");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.Get("k"), "v");
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A failing save: one error, the entries stay in memory, the file on disk stays as it was, and
// a later save succeeds once the disk allows it.
void ExpectFailedSaveKeepsEverything(eng::PrefStore& store, const fs::path& file, const std::string& diskBefore) {
  // The new entry makes the store dirty, so that Save has something to write and can fail.
  store.Set("new", "value");
  eng::log::Capture log;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(eng::log::Level::Error), 1) << log.text();
  EXPECT_EQ(store.Get("new"), "value");
  EXPECT_TRUE(store.dirty());
  // Callers pass an empty text when there is no file to compare with.
  if (!diskBefore.empty()) {
    EXPECT_EQ(ReadFile(file), diskBefore);
  }
  // A failed save must also clean up its staged file, which sits beside the store under the extra
  // ".tmp" ending.
  fs::path staged = file;
  staged += ".tmp";
  EXPECT_FALSE(fs::exists(staged));
}

TEST_F(PrefStoreTest, DiskFullKeepsMemoryAndTheFileOnDisk) {
  SaveTwice();
  const std::string before = ReadFile(file_);
  eng::PrefStore store(file_);
  // The padding alone is far longer than the 64 bytes allowed below, so the write is sure to hit
  // the limit.
  store.Set("padding", std::string(4096, 'x'));

  // The file size limit makes writes fail with EFBIG, as a full disk fails them with ENOSPC.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process. It has to be ignored before the limit drops, so that the
  // write returns an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered; the hard one stays, which lets an unprivileged process raise
  // the soft limit again afterwards.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ExpectFailedSaveKeepsEverything(store, file_, before);
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  // No Set is needed: the failed save left the store dirty, with "new" still in memory.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(eng::PrefStore(file_).Get("new"), "value");
}

TEST_F(PrefStoreTest, FolderThatCannotExistFailsTheSave) {
  WriteFile(dir_ / "plainfile", "x");
  // The parent is a plain file, so no folder can be created there, whoever runs the test.
  const fs::path impossible = dir_ / "plainfile" / "casework.prefs";
  eng::PrefStore store(impossible);
  ExpectFailedSaveKeepsEverything(store, impossible, "");
}

TEST_F(PrefStoreTest, ReadOnlyFolderFailsTheSave) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  SaveTwice();
  const std::string before = ReadFile(file_);
  eng::PrefStore store(file_);
  // This replaces the permissions with read and enter only. Files can still be read, but none can
  // be created or renamed in the folder. The setup saves must therefore come first, and TearDown
  // gives the permission back.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  ExpectFailedSaveKeepsEverything(store, file_, before);
}

TEST(PrefStoreFormat, SerializeAndParseAreInverse) {
  // These cover an empty key, an empty value, and a quote and a line break that need escaping.
  // Parse returns an optional, so a failed parse would not equal the entries either.
  const eng::PrefStore::Entries entries = {{"", "empty key"}, {"quote\"d", "line\nbreak"}, {"k", ""}};
  EXPECT_EQ(eng::PrefStore::Parse(eng::PrefStore::Serialize(entries)), entries);
}

}  // namespace

// A store file that parses but fails its owner's verifier is damaged: the backup is used, the
// file is kept aside, and the good backup is never replaced by it.
class VerifiedStoreTest : public PrefStoreTest {
 protected:
  // Values that start with "ok" are sound.
  static bool Verify(const eng::PrefStore::Entries& entries, std::string& why) {
    // Stops at the first bad entry and names it in why; the store puts that text into its log
    // message.
    for (const auto& [k, v] : entries) {
      if (v.rfind("ok", 0) != 0) {
        why = "entry " + k + " is bad";
        return false;
      }
    }
    return true;
  }
  // The returned store is built directly in the caller's variable, so it is neither copied nor
  // moved.
  eng::PrefStore Open() { return eng::PrefStore(file_, Verify); }
  fs::path backup() const { return dir_ / "casework.prefs.bak"; }
};

TEST_F(VerifiedStoreTest, AStoreThatFailsVerificationGivesWayToTheBackup) {
  {
    eng::PrefStore store = Open();
    store.Set("a", "ok1");
    ASSERT_TRUE(store.Save());
    store.Set("b", "ok2");
    ASSERT_TRUE(store.Save());
  }
  // One changed byte in one entry, as a bit flip or a hand edit would leave it.
  const std::string bad = "{\n\t\"a\": \"ok1\",\n\t\"b\": \"xk2\"\n}\n";
  // The text is still valid JSON; only the verifier can tell that "xk2" is wrong.
  WriteFile(file_, bad);
  const std::string goodBackup = ReadFile(backup());

  eng::log::Capture log;
  eng::PrefStore store = Open();
  EXPECT_EQ(store.entries(), (eng::PrefStore::Entries{{"a", "ok1"}}));
  EXPECT_TRUE(log.Contains("does not verify: entry b is bad"));
  EXPECT_TRUE(log.Contains("using the backup"));

  // Two saves: the first replaces the bad store (kept aside), the second may back up a store
  // that this process wrote and trusts. The bad file never becomes the backup.
  store.Set("c", "ok3");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadFile(backup()), goodBackup);
  auto aside = Aside("casework.prefs");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), bad);
  store.Set("d", "ok4");
  ASSERT_TRUE(store.Save());
  // The second save backs up what the first one wrote, {a, c}. Entry d is only in the store file.
  EXPECT_EQ(eng::PrefStore::Parse(ReadFile(backup())), (eng::PrefStore::Entries{{"a", "ok1"}, {"c", "ok3"}}));
}

TEST_F(VerifiedStoreTest, WithoutAGoodBackupTheReadableEntriesAreKeptAndNothingIsLost) {
  struct Case {
    const char* what;
    std::optional<std::string> main, backup;
    eng::PrefStore::Entries expected;
  };
  const std::string badMain = "{\"a\": \"ok1\", \"b\": \"bad\"}";
  const std::string badBackup = "{\"a\": \"ok0\", \"z\": \"bad\"}";
  // A file that parses but does not verify is still better than nothing. The store file is
  // preferred, and the backup is used in the last case because the torn store file cannot be
  // parsed at all.
  const Case cases[] = {
      {"no backup", badMain, std::nullopt, {{"a", "ok1"}, {"b", "bad"}}},
      {"an unverified backup: the newer file wins", badMain, badBackup, {{"a", "ok1"}, {"b", "bad"}}},
      {"a torn store and an unverified backup", std::string("{\"a\": \"o"), badBackup, {{"a", "ok0"}, {"z", "bad"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.main) WriteFile(file_, *c.main);
    if (c.backup) WriteFile(backup(), *c.backup);
    eng::PrefStore store = Open();
    EXPECT_EQ(store.entries(), c.expected);
    store.Set("n", "ok9");
    ASSERT_TRUE(store.Save());
    // Nothing changed since the save before, and this call must still succeed. The change after it
    // then leads to a further write, by which time an unverified backup must have been set aside.
    ASSERT_TRUE(store.Save());
    store.Set("m", "ok8");
    ASSERT_TRUE(store.Save());
    // Every file that was not trusted still exists somewhere under a .damaged name.
    std::vector<std::string> kept;
    for (const auto& p : Aside("casework.prefs")) kept.push_back(ReadFile(p));
    for (const auto& p : Aside("casework.prefs.bak")) kept.push_back(ReadFile(p));
    // The search goes by content, because the test does not know the full names of the files set
    // aside.
    if (c.main) {
      EXPECT_NE(std::find(kept.begin(), kept.end(), *c.main), kept.end());
    }
    if (c.backup) {
      EXPECT_NE(std::find(kept.begin(), kept.end(), *c.backup), kept.end());
    }
  }
}

TEST_F(VerifiedStoreTest, AStagedBackupLeftByAKillIsCleanedByTheNextSave) {
  {
    eng::PrefStore store = Open();
    store.Set("a", "ok1");
    ASSERT_TRUE(store.Save());
  }
  // The leftover lies beside a good store. The next save must succeed although this name is taken,
  // and must not leave the file behind.
  WriteFile(dir_ / "casework.prefs.bak.tmp", "{\"a\": \"ok1\"}");
  eng::PrefStore store = Open();
  store.Set("b", "ok2");
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(fs::exists(dir_ / "casework.prefs.bak.tmp"));
}
