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

class SaveToolTest : public storetest::StoreFixture {
 protected:
  // A store made the way the game makes it, saved in the fixture's folder.
  void MakeSave() {
    Prefs::Set("CurrentMission", Value("Dog"));
    Prefs::Set("Dog", "FridgeUnlock", Value(true));
    Prefs::Set("Unlisted", Value(int32_t{3}));
    ASSERT_TRUE(Prefs::Save());
  }
  int Run(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    out_.str("");
    err_.str("");
    return game::RunSaveCommand(args, dir, {"CurrentMission", "Dog", "_keys"}, out_, err_);
  }
  std::ostringstream out_, err_;
};

TEST_F(SaveToolTest, ListShowsEveryEntryDecodedAndMarksDamagedOnes) {
  MakeSave();
  store().Set(Prefs::Hash("Unlisted"), "tampered.0123");
  ASSERT_TRUE(store().Save());

  ASSERT_EQ(Run({"list"}, dir_), 0) << err_.str();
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
  EXPECT_EQ(exported, game::Tools::ExportPrefs() + "\n");

  const std::filesystem::path file = dir_ / "backup.txt";
  std::ofstream(file) << exported;
  const std::filesystem::path other = dir_ / "other";
  ASSERT_EQ(Run({"import", file.string()}, other), 0) << err_.str();

  eng::PrefStore imported(other / game::kStoreFileName);
  for (const char* key : {"CurrentMission", "Dog", "Unlisted"}) {
    EXPECT_EQ(imported.Get(Prefs::Hash(key)), store().Get(Prefs::Hash(key))) << key;
  }
}

TEST_F(SaveToolTest, FailuresAndBadUsage) {
  MakeSave();
  const std::filesystem::path junk = dir_ / "junk.txt";
  std::ofstream(junk) << "this is not an export";
  const eng::PrefStore::Entries before = eng::PrefStore(file()).entries();

  EXPECT_EQ(Run({"import", junk.string()}, dir_), 1);
  EXPECT_NE(err_.str().find("not an exported save"), std::string::npos);
  EXPECT_EQ(eng::PrefStore(file()).entries(), before);

  EXPECT_EQ(Run({"import", (dir_ / "missing.txt").string()}, dir_), 1);
  EXPECT_NE(err_.str().find("cannot open"), std::string::npos);

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"import"}, {"list", "extra"}, {"erase"}, {"export", "x"}}) {
    EXPECT_EQ(Run(args, dir_), 2);
    EXPECT_NE(err_.str().find("usage"), std::string::npos);
  }
}

}  // namespace
