// casework: play in a window, play a script headless, or work on the saved game.
#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "app/exit_codes.h"
#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::cerr << "casework: " << error << " (casework --help lists the options)" << std::endl;
    return app::kExitUsage;
  }
  if (options->help) {
    std::cout << app::Usage();
    return app::kExitOk;
  }
  if (options->version) {
    std::cout << app::VersionLine() << "\n";
    return app::kExitOk;
  }
  return app::RunGame(*options);
}
