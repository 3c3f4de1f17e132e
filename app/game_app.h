#pragma once
#include "app/options.h"

namespace app {

// Sets up the engine and the game, then plays (window), runs a script (headless) or the
// save tools. Returns the process exit code.
int RunGame(const Options& options);

// The data folder: --data, else beside the executable, else the install prefix's share folder,
// else the source tree's (development builds).
std::filesystem::path FindDataRoot(const Options& options);
std::filesystem::path FindSaveDir(const Options& options);

}  // namespace app
