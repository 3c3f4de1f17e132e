// The save command line: export, import of a file, listing with damaged entries, bad usage.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/storage/prefs.h"
#include "game/storage/save_tool.h"
#include "game/storage/store_transfer.h"
#include "tests/game/storage/store_fixture.h"

namespace {

using game::Prefs;
using game::Value;

// The command works on the save file in a folder, while store() is the copy the fixture holds
// open. So the tests save before they run a command, and afterwards read the file again, through a
// new PrefStore or Restart(), to see what an import did.
class SaveToolTest : public storetest::StoreFixture {
 protected:
  // A store made the way the game makes it, saved in the fixture's folder.
  void MakeSave() {
    // Three Set calls leave four entries, because Prefs adds one of its own, _keys; the count in
    // the listing test depends on that.
    Prefs::Set("CurrentMission", Value("Dog"));
    Prefs::Set("Dog", "FridgeUnlock", Value(true));
    Prefs::Set("Unlisted", Value(int32_t{3}));
    ASSERT_TRUE(Prefs::Save());
  }
  // Both streams are emptied first, so a check sees only the last run's output. The braced names
  // are those the command can match to hashed keys. Unlisted is not among them, so it is listed as
  // ? and an import refuses it without --keep-unknown. The result is the exit status: 0 done, 1
  // failed, 2 bad usage.
  int Run(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    out_.str("");
    err_.str("");
    return game::RunSaveCommand(args, dir, {"CurrentMission", "Dog", "_keys"}, out_, err_);
  }
  std::ostringstream out_, err_;
};

TEST_F(SaveToolTest, ListShowsEveryEntryDecodedAndMarksDamagedOnes) {
  MakeSave();
  // Writing under the hashed key goes round Prefs::Set, so the value has no matching digest and
  // must be listed as damaged. The save that follows is needed because the command reads the file.
  store().Set(Prefs::Hash("Unlisted"), "tampered.0123");
  ASSERT_TRUE(store().Save());

  EXPECT_EQ(Run({"list"}, dir_), 1) << "a listing with damaged entries fails";
  const std::string listing = out_.str();
  EXPECT_NE(listing.find(Prefs::Hash("CurrentMission") + "\tCurrentMission\t\"Dog\"\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find(Prefs::Hash("Dog") + "\tDog\t{\"FridgeUnlock\":true}\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find(Prefs::Hash("Unlisted") + "\t?\tDAMAGED\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("\t_keys\t["), std::string::npos) << listing;
  EXPECT_NE(listing.find("# 4 entries, 1 damaged"), std::string::npos) << listing;
  EXPECT_EQ(Prefs::store(), &store()) << "the game's binding is put back";
}

TEST_F(SaveToolTest, ExportThenImportIntoAnotherFolder) {
  MakeSave();
  ASSERT_EQ(Run({"export"}, dir_), 0);
  const std::string exported = out_.str();
  // The two agree only because MakeSave saved everything: the command exports the file,
  // ExportPrefs the store in memory. The import below must also accept the added newline.
  EXPECT_EQ(exported, game::Tools::ExportPrefs() + "\n");

  const std::filesystem::path file = dir_ / "backup.txt";
  std::ofstream(file) << exported;
  const std::filesystem::path other = dir_ / "other";
  // The folder does not exist yet, so the import has to make it. Without --keep-unknown the
  // Unlisted entry would get the whole file refused.
  ASSERT_EQ(Run({"import", "--keep-unknown", file.string()}, other), 0) << err_.str();

  eng::PrefStore imported(other / game::kStoreFileName);
  for (const char* key : {"CurrentMission", "Dog", "Unlisted"}) {
    EXPECT_EQ(imported.Get(Prefs::Hash(key)), store().Get(Prefs::Hash(key))) << key;
  }
}

TEST_F(SaveToolTest, FailuresAndBadUsage) {
  MakeSave();
  const std::filesystem::path junk = dir_ / "junk.txt";
  std::ofstream(junk) << "this is not an export";
  // Taken from the file and not from store(), which would not show what a command changed on disk.
  const eng::PrefStore::Entries before = eng::PrefStore(file()).entries();

  EXPECT_EQ(Run({"import", junk.string()}, dir_), 1);
  EXPECT_NE(err_.str().find("not an exported save"), std::string::npos);
  EXPECT_EQ(eng::PrefStore(file()).entries(), before);

  EXPECT_EQ(Run({"import", (dir_ / "missing.txt").string()}, dir_), 1);
  EXPECT_NE(err_.str().find("cannot open"), std::string::npos);

  // Only the first item spells out its type; the bare brace lists after it take theirs from it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"import"}, {"list", "extra"}, {"erase"},
                                                {"export", "x"}, {"import", "--force", "f"}, {"list", "--merge"}}) {
    EXPECT_EQ(Run(args, dir_), 2);
    EXPECT_NE(err_.str().find("usage"), std::string::npos);
  }
}

// An export made from entries given as raw key -> raw value, the way a hand-edited or foreign
// file would carry them.
std::string ExportOf(const game::JsonNode& entries) { return game::Tools::CompressString(entries.dump()); }

TEST_F(SaveToolTest, ImportRefusesTheWholeFileWhenAnyEntryDoesNotVerify) {
  MakeSave();
  const std::string goodMission = *store().Get(Prefs::Hash("CurrentMission"));
  std::string flipped = goodMission;
  // Picks whichever of the two letters is not there already, so the text really changes: an A
  // becomes B, anything else becomes A.
  flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    game::JsonNode entries;
    const char* message;
  };
  // Each message opens with its own count: the garbage case has two bad entries and so expects "2
  // entries". In the last case the value is copied with its digest intact, which leaves the
  // unknown key as the only reason to refuse.
  const Case cases[] = {
      {"one changed byte", {{Prefs::Hash("CurrentMission"), flipped}}, "1 entry fail their digest"},
      {"a value that is not text", {{Prefs::Hash("CurrentMission"), 7}}, "1 entry not text"},
      {"garbage", {{Prefs::Hash("Dog"), "garbage"}, {Prefs::Hash("CurrentMission"), "x.y"}}, "2 entries fail their digest"},
      {"a key the game does not know", {{Prefs::Hash("Unlisted"), *store().Get(Prefs::Hash("Unlisted"))}},
       "1 entry under keys the game does not know"},
  };
  const std::string before = [&] {
    std::ifstream in(file(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path export_file = dir_ / "edited.txt";
    std::ofstream(export_file, std::ios::trunc) << ExportOf(c.entries);
    EXPECT_EQ(Run({"import", export_file.string()}, dir_), 1);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("the store is unchanged"), std::string::npos);
    std::ifstream in(file(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
  }
  // Asked for, an unknown key is taken.
  const std::filesystem::path export_file = dir_ / "unknown.txt";
  std::ofstream(export_file, std::ios::trunc) << ExportOf({{Prefs::Hash("Unlisted"), *store().Get(Prefs::Hash("Unlisted"))}});
  EXPECT_EQ(Run({"import", "--merge", "--keep-unknown", export_file.string()}, dir_), 0) << err_.str();
}

TEST_F(SaveToolTest, ImportRestoresExactlyAndKeepsThePreviousStoreMergeKeepsTheRest) {
  Prefs::Set("CurrentMission", Value("Fire"));
  ASSERT_TRUE(Prefs::Save());
  ASSERT_EQ(Run({"export"}, dir_), 0);
  const std::filesystem::path saved = dir_ / "fire.txt";
  std::ofstream(saved) << out_.str();

  // Later play adds a mission dictionary the export does not have.
  Prefs::Set("Dog", "FridgeUnlock", Value(true));
  Prefs::Set("CurrentMission", Value("Dog"));
  ASSERT_TRUE(Prefs::Save());
  std::string previous;
  {
    std::ifstream in(file(), std::ios::binary);
    previous.assign(std::istreambuf_iterator<char>(in), {});
  }

  ASSERT_EQ(Run({"import", "--merge", saved.string()}, dir_), 0) << err_.str();
  // The command wrote to the file, so the fixture's open store is out of date until Restart reads
  // it again.
  Restart();
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Fire");
  EXPECT_TRUE(Prefs::Get<bool>("Dog", "FridgeUnlock")) << "a merge keeps what the export lacks";

  ASSERT_EQ(Run({"import", saved.string()}, dir_), 0) << err_.str();
  EXPECT_NE(out_.str().find("Restored"), std::string::npos);
  Restart();
  EXPECT_EQ(Prefs::Get<std::string>("CurrentMission"), "Fire");
  EXPECT_FALSE(Prefs::Exists("Dog")) << "a restore leaves exactly what was exported";
  EXPECT_EQ(Prefs::Keys().size(), 1u);

  // Each import kept the store it replaced, and says where.
  const std::filesystem::path first = dir_ / "casework.prefs.before-import-1";
  // The merge made copy 1 and the restore copy 2, so copy 1 must hold the bytes read before the
  // merge. Copy 2 is looked for in out_, which holds the restore's output.
  ASSERT_TRUE(std::filesystem::exists(first));
  std::ifstream in(first, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), previous);
  EXPECT_NE(out_.str().find("casework.prefs.before-import-2"), std::string::npos) << out_.str();
}

}  // namespace
