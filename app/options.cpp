/*
 * Turns the arguments after the program name into an Options and builds the help and version
 * texts. ParseOptions walks the list once, left to right, sharing its index with a helper that
 * steps over a flag's value. A repeated flag overwrites its earlier value, except --data-overlay,
 * which adds up. The first bad argument ends the parse with a message, so main reports it even
 * when --help is also given. Paths and scene names are stored as typed, without a look at the
 * disk.
 */
#include "app/options.h"

#include <utility>

#include "app/build_version.h"
#include "game/localization/languages.h"

namespace app {

std::string VersionLine() {
  return std::string("casework ") + CASEWORK_VERSION + " (commit " + CASEWORK_COMMIT + ")";
}

// The exit codes listed here repeat app/exit_codes.h by hand, so a change there needs one here.
// The language list is filled in at run time.
std::string Usage() {
  return std::string("Usage: casework [options]\n")+
         "       casework save export | save import FILE | save list   [--save-dir DIR]\n"
         "       casework save export | save import FILE | save list   [--save-dir DIR]\n"
         "Options:\n"
         "  --headless          no window: dummy video and audio, simulated clock\n"
         "  --script FILE       play a script of player actions (implies --headless)\n"
         "  --scene NAME        start at this scene\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --shots-dir DIR     folder for a script's relative screenshot paths\n"
         "  --save-dir DIR      where the saved game lives (also CASEWORK_SAVE_DIR)\n"
         "  --data DIR          the data folder\n"
         "  --data-overlay DIR  a folder searched before the data folder (test rooms)\n"
         "  --lang CODE         play in this language: " + game::LanguageCodeList() + "\n"
         "                      (or an ISO code such as ja, ko, zh-CN, pt-BR)\n"
         "  --frames N          headless without a script: run N frames, then exit\n"
         "  --seed N            room randomness from seed N (play scripts and tests repeat exactly)\n"
         "  --render-all        headless: draw every frame\n"
         "  --debug-draw        outline colliders and label objects\n"
         "  --fullscreen        start in full screen\n"
         "  --verbose           show information messages on the terminal too\n"
         "  --version           print the version and the build's commit\n"
         "  --help              this text\n"
         "Keys:\n"
         "  S                   show the hotspots\n"
         "  H                   ask the pager for a hint\n"
         "  I                   open the briefcase\n"
         "  V / C               view or use the selected item\n"
         "  Escape              close the top panel, or pause\n"
         "  F11, Alt+Enter      full screen on or off\n"
         "Exit codes:\n"
         "  0 done   1 a play script failed   2 wrong command line or script file\n"
         "  3 no game data or no such scene   4 no display   5 progress could not be saved\n"
         "  6 a quit request stopped the script\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  // Takes i by reference and leaves it on the value, so the loop's own ++i moves on to the next
  // flag. The value is taken whatever it looks like: "--scene --headless" names a scene
  // "--headless".
  auto value = [&](size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "save" && o.saveCommand.empty()) {
      // Everything after "save" belongs to the subcommand, and only --save-dir with a value is
      // lifted out. "save import a.json --save-dir d" gives the command {import, a.json} and
      // saveDir d; other flags stay in the command as plain words.
      o.saveCommand.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      // Flags after the subcommand still apply (e.g. --save-dir).
      std::vector<std::string> rest;
      std::vector<std::string> command;
      for (size_t j = 0; j < o.saveCommand.size(); ++j) {
        if (o.saveCommand[j] == "--save-dir" && j + 1 < o.saveCommand.size()) {
          o.saveDir = o.saveCommand[++j];
        } else {
          command.push_back(o.saveCommand[j]);
        }
      }
      o.saveCommand = command;
      // An empty list means no save command at all, so a bare "save" is marked with one empty
      // string. RunGame sees it, takes the save branch and clears the list again.
      if (o.saveCommand.empty()) o.saveCommand.push_back("");
      break;
    }
    // Flags that take a path or a name.
    const std::pair<const char*, std::optional<std::filesystem::path> Options::*> paths[] = {
        {"--script", &Options::script}, {"--screenshot", &Options::screenshot},
        {"--shots-dir", &Options::shotsDir}, {"--save-dir", &Options::saveDir}, {"--data", &Options::dataDir}};
    const std::pair<const char*, std::optional<std::string> Options::*> names[] = {
        {"--lang", &Options::lang}, {"--scene", &Options::scene}};
    bool taken = false;
    for (const auto& [flag, member] : paths) {
      if (a != flag) continue;
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.*member = *v;
      taken = true;
    }
    for (const auto& [flag, member] : names) {
      if (a != flag) continue;
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.*member = *v;
      taken = true;
    }
    // The reference a still names the flag here, although i has moved on to its value.
    if (taken) {
      if (a == "--script") o.headless = true;
      if (a == "--lang") {
        // The typed code is replaced by the one the lookup returns, so the rest of the program
        // gets the game's own code and not, say, an ISO alias.
        auto code = game::LanguageForUserCode(*o.lang);
        if (!code) {
          error = "--lang " + *o.lang + ": not a language the game has; use one of " + game::LanguageCodeList() +
                  " (or an ISO code such as ja, ko, zh-CN, pt-BR)";
          return std::nullopt;
        }
        o.lang = *code;
      }
      continue;
    }
    if (a == "--data-overlay") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.dataOverlays.emplace_back(*v);
      continue;
    }
    if (a == "--headless") o.headless = true;
    else if (a == "--render-all") o.renderAll = true;
    else if (a == "--debug-draw") o.debugDraw = true;
    else if (a == "--fullscreen") o.fullScreen = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--seed") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      try {
        size_t used = 0;
        const unsigned long n = std::stoul(*v, &used);
        // stoul stops at the first character that is not a digit, so used catches "12x". It also
        // accepts a minus sign and wraps the result, hence the '-' test, and a 64-bit unsigned
        // long can hold 4294967296, hence the range test. The throw lands in the catch below,
        // which gives one message for every bad seed.
        if (used != v->size() || n > 0xFFFFFFFFul || (*v)[0] == '-') throw std::out_of_range("seed");
        o.seed = static_cast<uint32_t>(n);
      } catch (...) {
        error = "--seed needs a whole number from 0 to 4294967295";
        return std::nullopt;
      }
    } else if (a == "--frames") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      try {
        // stoi throws on text without a leading number and on values too big for an int. Zero or a
        // negative count is accepted and makes the frame loop in Play run no frames.
        o.frames = std::stoi(*v);
        o.framesGiven = true;
      } catch (...) {
        error = "--frames needs a number";
        return std::nullopt;
      }
    } else {
      // Stray words end up here too, since no positional argument but "save" is accepted.
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
