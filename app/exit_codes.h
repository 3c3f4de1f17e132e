#pragma once
// The exit codes of the casework program, one per kind of failure, so scripts (setup.sh, CI)
// can tell them apart. `casework --help` lists them.

namespace app {

enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,         // a play script failed, or the screenshot could not be written
  kExitUsage = 2,          // the command line is wrong, or --script names no readable text file
  kExitNoData = 3,         // no usable data folder, or the start scene is not in it
  kExitNoDisplay = 4,      // a window was wanted but no display answers (e.g. a stale DISPLAY)
  kExitNotSaved = 5,       // the game's progress could not be saved
  kExitStopped = 6,        // a quit request (SIGTERM, SIGINT) ended a play script
};

}  // namespace app
