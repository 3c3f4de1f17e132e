// The localization folder sits below dialogue and the rest of the game: it includes only the
// engine and the folders under it (storage, state).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(LocalizationLayering, IncludesNoGameFolderAboveIt) {
  const std::filesystem::path folder = std::filesystem::path(CASEWORK_SOURCE_DIR) / "game/localization";
  const std::regex include(R"re(^\s*#\s*include\s*"game/([a-z_]+)/)re");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    ++files;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string to = m[1];
      EXPECT_TRUE(to == "localization" || to == "state" || to == "storage")
          << entry.path().filename().string() << ":" << n << " includes game/" << to;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
