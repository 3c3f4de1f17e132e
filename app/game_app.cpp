#include "app/game_app.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/alsa_quiet.h"
#include "app/demo_run.h"
#include "app/exit_codes.h"
#include "engine/core/log.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"
#include "game/boot/boot.h"
#include "game/scene/room_random.h"
#include "game/state/tools_state.h"
#include "game/storage/prefs.h"
#include "game/storage/save_tool.h"

#ifndef CASEWORK_INSTALL_DATA_DIR
#define CASEWORK_INSTALL_DATA_DIR ""
#endif
#ifndef CASEWORK_SOURCE_DATA_DIR
#define CASEWORK_SOURCE_DATA_DIR ""
#endif
#ifndef CASEWORK_BUILD_BIN_DIR
#define CASEWORK_BUILD_BIN_DIR ""
#endif

namespace app {
namespace fs = std::filesystem;

namespace {

bool LooksLikeDataRoot(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p / "game.json", ec);
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool Set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// A display to try: X11's or Wayland's, or a video driver named on purpose (offscreen smoke
// runs); SDL's dummy driver alone is no display.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || (driver && *driver && SDL_strcasecmp(driver, "dummy") != 0);
}

// With only DISPLAY set, X11 is the one display there is. Asking SDL for it alone keeps SDL
// from trying Wayland (whose library complains on stderr) and from falling back to an
// invisible offscreen window when the X server is gone.
void PreferX11() {
  if (Set("SDL_VIDEODRIVER") || Set("WAYLAND_DISPLAY") || !Set("DISPLAY")) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

std::string Joined(const std::vector<fs::path>& paths) {
  std::string out;
  for (const auto& p : paths) out += (out.empty() ? "" : ", ") + p.string();
  return out;
}

// The script's exit code as the program's.
int FromScript(int result) {
  switch (result) {
    case eng::PlayScript::kPassed: return kExitOk;
    case eng::PlayScript::kUnreadable: return kExitUsage;
    case eng::PlayScript::kStopped: return kExitStopped;
    default: return kExitFailed;
  }
}

int Play(const Options& options, const DataRoot& data, const fs::path& saveDir) {
  std::error_code ec;
  fs::create_directories(saveDir, ec);
  // The terminal shows what needs the player's eye; the log file keeps everything.
  if (!options.verbose) eng::log::SetTerminalLevel(options.headless ? eng::log::Level::Error : eng::log::Level::Warning);
  eng::log::SetFile((saveDir / "casework.log").string());
  eng::log::Info("Data folder ", data.path.string(), ", save folder ", saveDir.string());
  if (!options.headless) {
    SilenceAlsaErrors();
    PreferX11();
  }

  eng::EngineConfig config;
  config.dataRoot = data.path;
  config.dataOverlays = options.dataOverlays;
  config.saveDir = saveDir;
  config.verifyStore = game::Prefs::VerifyEntries;
  config.backgroundSaves = true;  // a save never holds up a frame
  config.headless = options.headless;
  config.renderAll = options.renderAll;
  config.debugDraw = options.debugDraw;
  config.fullScreen = options.fullScreen;
  eng::Engine engine(config);
  if (engine.displayMissing()) {
    std::string where;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      if (Set(variable)) where += std::string(where.empty() ? " at " : ", ") + variable + "=" + std::getenv(variable);
    }
    std::cerr << "casework: no display answers" << where << " (is its server running?); use --headless to play without one"
              << std::endl;
    return kExitNoDisplay;
  }
  if (!options.headless && !engine.windowed()) {
    std::cerr << "casework: could not open a window (" << SDL_GetError() << ")" << std::endl;
    return kExitNoDisplay;
  }
  // A start scene that is not there would play an empty frame and call it a success.
  if (options.scene && !engine.resources().Exists("Scenes/" + *options.scene, ".json")) {
    std::cerr << "casework: there is no scene \"" << *options.scene << "\" (no Scenes/" << *options.scene
              << ".json in " << data.path.string() << ")" << std::endl;
    return kExitNoData;
  }

  game::BootOptions boot;
  boot.lang = options.lang;
  boot.firstScene = options.scene;
  game::Boot(engine, boot);
  // Rooms' idle animations and sparks differ from launch to launch; --seed repeats one run, and
  // headless runs (play scripts, tests) keep the fixed default seed unless told otherwise.
  if (options.seed) {
    game::RoomRandom::Seed(*options.seed);
  } else if (!options.headless) {
    game::RoomRandom::Seed(std::random_device{}());
  }
  eng::log::Info("Room randomness: ", options.seed ? "seed " + std::to_string(*options.seed)
                                                   : std::string(options.headless ? "the fixed seed" : "a fresh seed"));

  int rc = kExitOk;
  if (options.script) {
    eng::PlayScript runner(engine);
    runner.SetRestart([&] { game::Restart(engine, boot); });
    game::AddPlayScriptVerbs(runner);
    if (options.shotsDir) runner.SetShotsDir(*options.shotsDir);
    rc = FromScript(runner.RunFile(*options.script));
  } else if (options.headless || options.framesGiven) {
    for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) {
      engine.Frame(options.headless ? eng::kSimulatedFrame : 1.f / 60);
    }
  } else {
    engine.Run();
  }
  if (rc == kExitOk && options.screenshot && !engine.Screenshot(*options.screenshot)) rc = kExitFailed;
  // Progress that never reached the disk is a failure, however well the play went. Saves still
  // with the writer are waited for; what failed there is tried once more here, in the open.
  engine.prefs().Flush();
  engine.prefs().SetBackgroundWrites(false);
  if (engine.prefs().dirty() && !engine.prefs().Save()) {
    eng::log::Flush();
    std::cerr << "casework: the game could not save its progress in " << saveDir.string() << std::endl;
    if (rc == kExitOk) rc = kExitNotSaved;
  }
  eng::log::Flush();
  return rc;
}

}  // namespace

DataRoot FindDataRoot(const Options& options) {
  DataRoot found;
  fs::path base;
  if (char* b = SDL_GetBasePath()) {
    base = b;
    SDL_free(b);
  }
  found.installed = base.empty() || !*CASEWORK_BUILD_BIN_DIR || !SameFolder(base, CASEWORK_BUILD_BIN_DIR);
  if (options.dataDir) {
    found.given = true;
    found.searched.push_back(*options.dataDir);
    if (LooksLikeDataRoot(*options.dataDir)) found.path = fs::weakly_canonical(*options.dataDir);
    return found;
  }
  if (!base.empty()) found.searched.push_back(base / ".." / "share" / "casework" / "data");
  if (*CASEWORK_INSTALL_DATA_DIR) found.searched.emplace_back(CASEWORK_INSTALL_DATA_DIR);
  if (!found.installed && *CASEWORK_SOURCE_DATA_DIR) found.searched.emplace_back(CASEWORK_SOURCE_DATA_DIR);
  for (const auto& c : found.searched) {
    if (LooksLikeDataRoot(c)) {
      found.path = fs::weakly_canonical(c);
      break;
    }
  }
  return found;
}

fs::path FindSaveDir(const Options& options) {
  if (options.saveDir) return *options.saveDir;
  if (const char* env = std::getenv("CASEWORK_SAVE_DIR"); env && *env) return env;
  if (char* pref = SDL_GetPrefPath("Casework", "Casework")) {
    fs::path p = pref;
    SDL_free(pref);
    return p;
  }
  return fs::current_path() / "casework-save";
}

int RunGame(const Options& given) {
  Options options = given;
  fs::path saveDir = FindSaveDir(options);

  if (!options.saveCommand.empty()) {
    std::vector<std::string> command = options.saveCommand;
    if (command.size() == 1 && command[0].empty()) command.clear();
    const auto known = game::Tools::KnownKeys();
    return game::RunSaveCommand(command, saveDir, std::vector<std::string>(known.begin(), known.end()));
  }

  const DataRoot data = FindDataRoot(options);
  if (data.path.empty()) {
    if (data.given) {
      std::cerr << "casework: " << data.searched.front().string() << " is not a data folder of this game (no game.json)"
                << std::endl;
    } else {
      std::cerr << "casework: no game data found (looked in " << Joined(data.searched) << "); use --data DIR"
                << std::endl;
    }
    return kExitNoData;
  }
  if (data.installed && data.given) std::cerr << "casework: using the data folder " << data.path.string() << std::endl;

  if (!options.headless && !HasDisplay()) {
    DemoRun demo(options, data.path);
    if (!demo.ready()) return kExitNotSaved;
    const int rc = Play(demo.options(), data, demo.saveDir());
    demo.Finish();
    return rc;
  }
  return Play(options, data, saveDir);
}

}  // namespace app
