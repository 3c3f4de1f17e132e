#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// Sets up the engine and the game, then plays (window), runs a script (headless) or the
// save tools. Returns the process exit code (app/exit_codes.h).
int RunGame(const Options& options);

// Where the game data is, and whether the program was told (--data) rather than finding it.
struct DataRoot {
  std::filesystem::path path;  // empty when no candidate holds the game's data
  std::vector<std::filesystem::path> searched;
  bool given = false;
  bool installed = false;  // the program runs from an install, not from its build folder
};
// --data, else the install's share folder (beside the executable first). Only a binary run
// from its build folder falls back to the source tree's data.
DataRoot FindDataRoot(const Options& options);
std::filesystem::path FindSaveDir(const Options& options);

}  // namespace app
