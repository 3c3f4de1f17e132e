/*
 * Builds the options and the save folder for the headless scripted run that RunGame falls back on
 * when a window was wanted but HasDisplay finds none. The constructor does all the setup and
 * signals failure by leaving saveDir_ empty, so the caller checks ready() before playing. Finish
 * removes the one folder made here for the run.
 */
#include "app/demo_run.h"

#include <stdlib.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/game_app.h"
#include "engine/core/resources.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// Listed in .gitignore, so a demo run from the checkout leaves it clean.
constexpr const char* kShotsFolder = "casework-demo-shots";

std::string DemoScript(const fs::path& dataRoot) {
  eng::Resources resources(dataRoot);
  if (const nlohmann::json* j = resources.LoadJson("game")) return j->value("demoScript", std::string("demo.script"));
  return "demo.script";
}

// A new folder with a name no one else has (mkdtemp), in the temporary folder.
fs::path MakePrivateFolder(std::string& error) {
  std::error_code ec;
  const fs::path tmp = fs::temp_directory_path(ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  std::string pattern = (tmp / "casework-demo-XXXXXX").string();
  // mkdtemp replaces the X's in place, so on success pattern itself holds the real folder name.
  if (!mkdtemp(pattern.data())) {
    error = std::string("cannot make a folder in ") + tmp.string();
    return {};
  }
  return pattern;
}

}  // namespace

DemoRun::DemoRun(const Options& options, const fs::path& dataRoot) : options_(options) {
  options_.headless = true;
  std::error_code ec;
  options_.shotsDir = fs::absolute(options.shotsDir.value_or(kShotsFolder), ec);
  if (!options_.script) options_.script = dataRoot / DemoScript(dataRoot);
  const char* env = std::getenv("CASEWORK_SAVE_DIR");
  // With neither of these set, FindSaveDir would go on to SDL's preference path, where normal runs
  // save; that case gets a temporary folder instead.
  if (options.saveDir || (env && *env)) {
    saveDir_ = FindSaveDir(options);
  } else {
    std::string error;
    saveDir_ = MakePrivateFolder(error);
    if (saveDir_.empty()) {
      std::cerr << "casework: no display, and no save folder for the demo: " << error << std::endl;
      return;
    }
    removeAtEnd_ = true;
  }
  std::cout << "No display found: playing the demo headless in " << (removeAtEnd_ ? "a fresh save folder " : "")
            << saveDir_.string() << "; screenshots go to " << options_.shotsDir->string() << std::endl;
}

void DemoRun::Finish() {
  if (!removeAtEnd_) return;
  // Cleared first, so the destructor's call after an explicit Finish does nothing.
  removeAtEnd_ = false;
  std::error_code ec;
  fs::remove_all(saveDir_, ec);
}

}  // namespace app
