#pragma once
// A save store in a fresh temporary folder, bound to Prefs. Restart() is what quitting and
// starting the game again does: the cache is forgotten and the store is reopened from its file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/prefs/pref_store.h"
#include "game/storage/prefs.h"

namespace storetest {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "casework_store_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Open();
  }
  void TearDown() override {
    game::Prefs::Bind(nullptr);
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Open() {
    game::Prefs::Bind(nullptr);
    store_ = std::make_unique<eng::PrefStore>(file(), game::Prefs::VerifyEntries);
    game::Prefs::Bind(store_.get());
  }
  // Unsaved changes are lost, as they would be in a crash.
  void Restart() { Open(); }
  std::filesystem::path file() const { return dir_ / "casework.prefs"; }
  eng::PrefStore& store() { return *store_; }

  std::filesystem::path dir_;
  std::unique_ptr<eng::PrefStore> store_;
};

}  // namespace storetest
