#include "app/game_app.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/core/log.h"
#include "engine/playscript/play_script.h"
#include "engine/runtime/engine.h"
#include "game/boot/boot.h"
#include "game/scene/room_random.h"
#include "game/state/tools_state.h"
#include "game/storage/save_tool.h"

#ifndef CASEWORK_INSTALL_DATA_DIR
#define CASEWORK_INSTALL_DATA_DIR ""
#endif
#ifndef CASEWORK_SOURCE_DATA_DIR
#define CASEWORK_SOURCE_DATA_DIR ""
#endif

namespace app {
namespace fs = std::filesystem;

namespace {

bool LooksLikeDataRoot(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p / "game.json", ec);
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::string DemoScript(const fs::path& dataRoot) {
  eng::Resources resources(dataRoot);
  if (const nlohmann::json* j = resources.LoadJson("game")) return j->value("demoScript", std::string("demo.script"));
  return "demo.script";
}

}  // namespace

fs::path FindDataRoot(const Options& options) {
  if (options.dataDir) return *options.dataDir;
  std::vector<fs::path> candidates;
  if (char* base = SDL_GetBasePath()) {
    candidates.push_back(fs::path(base) / "data");
    candidates.push_back(fs::path(base) / ".." / "share" / "casework" / "data");
    SDL_free(base);
  }
  if (*CASEWORK_INSTALL_DATA_DIR) candidates.emplace_back(CASEWORK_INSTALL_DATA_DIR);
  if (*CASEWORK_SOURCE_DATA_DIR) candidates.emplace_back(CASEWORK_SOURCE_DATA_DIR);
  for (const auto& c : candidates) {
    if (LooksLikeDataRoot(c)) return fs::weakly_canonical(c);
  }
  return candidates.empty() ? fs::path("data") : candidates.front();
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
  const fs::path dataRoot = FindDataRoot(options);
  fs::path saveDir = FindSaveDir(options);

  if (!options.saveCommand.empty()) {
    std::vector<std::string> command = options.saveCommand;
    if (command.size() == 1 && command[0].empty()) command.clear();
    const auto known = game::Tools::KnownKeys();
    return game::RunSaveCommand(command, saveDir, std::vector<std::string>(known.begin(), known.end()));
  }

  if (!options.headless && !HasDisplay()) {
    const fs::path shots = fs::absolute(options.shotsDir.value_or("casework-demo-shots"));
    std::cout << "No display found: playing the demo headless; screenshots go to " << shots.string() << std::endl;
    options.headless = true;
    options.shotsDir = shots;
    // The demo starts from a fresh game and must never touch the player's saved one.
    if (!options.saveDir && !std::getenv("CASEWORK_SAVE_DIR")) {
      saveDir = fs::temp_directory_path() / ("casework-demo-save-" + std::to_string(SDL_GetTicks64()));
      std::error_code ec;
      fs::remove_all(saveDir, ec);
    }
    if (!options.script) options.script = dataRoot / DemoScript(dataRoot);
  }

  std::error_code ec;
  fs::create_directories(saveDir, ec);
  eng::log::SetQuiet(options.headless && !options.verbose);
  eng::log::SetFile((saveDir / "casework.log").string());
  eng::log::Info("Data folder ", dataRoot.string(), ", save folder ", saveDir.string());

  eng::EngineConfig config;
  config.dataRoot = dataRoot;
  config.dataOverlays = options.dataOverlays;
  config.saveDir = saveDir;
  config.headless = options.headless;
  config.renderAll = options.renderAll;
  config.debugDraw = options.debugDraw;
  config.fullScreen = options.fullScreen;
  eng::Engine engine(config);
  if (!options.headless && !engine.windowed()) {
    std::cerr << "casework: could not open a window (" << SDL_GetError() << ")" << std::endl;
    return 1;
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
  eng::log::Info("Room randomness: ", options.seed ? "seed " + std::to_string(*options.seed) : std::string(options.headless ? "the fixed seed" : "a fresh seed"));

  int rc = 0;
  if (options.script) {
    eng::PlayScript runner(engine);
    runner.SetRestart([&] { game::Restart(engine, boot); });
    game::AddPlayScriptVerbs(runner);
    if (options.shotsDir) runner.SetShotsDir(*options.shotsDir);
    rc = runner.RunFile(*options.script);
  } else if (options.headless) {
    for (int i = 0; i < options.frames; ++i) engine.Frame(eng::kSimulatedFrame);
  } else {
    engine.Run();
  }
  if (options.screenshot && !engine.Screenshot(*options.screenshot)) rc = rc ? rc : 1;
  return rc;
}

}  // namespace app
