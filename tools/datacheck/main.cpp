// datacheck [--allow-missing-translations] [--sources GAME_DIR] DATA_DIR: checks the game's data
// and exits non-zero when it finds errors.
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/datacheck/datacheck.h"

// Returns 0 without errors, 1 with errors and 2 for wrong usage; warnings alone leave it at 0.
int main(int argc, char** argv) {
  datacheck::CheckOptions options;
  std::string dataDir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--allow-missing-translations") {
      options.requireTranslations = false;
    } else if (a == "--sources" && i + 1 < argc) {
      // Takes the next argument as the folder. A "--sources" that comes last has none and ends in
      // the usage message.
      options.sourceRoot = argv[++i];
    } else if (dataDir.empty() && !a.starts_with("--")) {
      dataDir = a;
    } else {
      // An unknown option or a second folder clears the name, which leads to the usage message
      // below.
      dataDir.clear();
      break;
    }
  }
  if (dataDir.empty()) {
    std::cerr << "usage: datacheck [--allow-missing-translations] [--sources GAME_DIR] DATA_DIR\n";
    return 2;
  }
  int errors = 0, warnings = 0;
  for (const auto& f : datacheck::CheckData(dataDir, options)) {
    std::cout << datacheck::Format(f) << '\n';
    (f.severity == datacheck::Severity::Error ? errors : warnings)++;
  }
  std::cout << "datacheck: " << errors << " errors, " << warnings << " warnings\n";
  return errors ? 1 : 0;
}
