#pragma once
// Shared set-up for the localization tests: the fixture data root and a stored language and
// system locale the test controls.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/localization/localization_manager.h"

namespace game::testing {

inline std::filesystem::path FixtureRoot(const char* folder) {
  return std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures" / folder;
}

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Configure(FixtureRoot("localization/tables")); }
  void TearDown() override { LocalizationManager::Configure({}); }

  void Configure(std::filesystem::path root) {
    LocalizationSettings s;
    s.dataRoot = std::move(root);
    s.storedLanguage = [this] { return stored; };
    s.systemLocales = [this] { return system; };
    LocalizationManager::Configure(std::move(s));
  }

  std::optional<std::string> stored;
  std::vector<std::string> system{"en_US"};
};

}  // namespace game::testing
