#pragma once
// Command-line options of the casework program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool renderAll = false;
  bool debugDraw = false;
  bool fullScreen = false;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;  // written after the script (or first frames)
  std::optional<std::filesystem::path> shotsDir;    // relative screenshot paths of a script
  std::optional<std::filesystem::path> saveDir;
  std::optional<std::filesystem::path> dataDir;
  std::vector<std::filesystem::path> dataOverlays;  // searched before the data folder
  std::optional<std::string> lang;
  std::optional<std::string> scene;
  bool verbose = false;
  std::optional<uint32_t> seed;  // room randomness; unset: a fresh seed each launch (windowed)
  int frames = 30;  // headless without a script: frames to run before exiting
  bool framesGiven = false;  // --frames also bounds a windowed run (smoke tests)
  std::vector<std::string> saveCommand;  // "save export|import FILE|list"
  bool help = false;
  bool version = false;
};

// nullopt and a message in `error` when the arguments do not parse.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();
// "casework 0.1.0 (commit 0123abcd4567)": the version and the commit the build was configured at.
std::string VersionLine();

}  // namespace app
